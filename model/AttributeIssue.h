#pragma once

#include <string>

#include "model/Issue.h"

/// An issue about one attribute value (severity 3). Codes used by the
/// attribute core: 6001 invalid value, 6002 missing value, 6007 unknown
/// property in a file (data "AttributeXmlName"), 6008 unreadable data.
class AttributeIssue : public Issue {
public:
    static constexpr int S_InvalidValue = 6001;
    static constexpr int S_MissingValue = 6002;
    static constexpr int S_UnknownProperty = 6007;
    static constexpr int S_UnreadableData = 6008;

    /// Binds the attribute when given; for 6001 and 6002 its own title text,
    /// when not empty, is stored as "AttributeTitle".
    explicit AttributeIssue(int code, const Attribute* attribute = nullptr);

    std::string GetMessage() const override;
};
