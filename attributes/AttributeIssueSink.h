#pragma once

// What an attribute set reports while it reads or validates itself. The set
// only says what went wrong with which attribute; the receiver (the model's
// issue set) turns that into issues with their codes, texts and context.

#include <string>

class Attribute;

class AttributeIssueSink {
public:
    virtual ~AttributeIssueSink() = default;

    /// A saved attribute key that the set does not have.
    virtual void ReportUnknownProperty(const std::string& xmlName) = 0;
    /// A saved value that the attribute could not read.
    virtual void ReportUnreadableData(const Attribute* attribute, const std::string& xmlName) = 0;
    /// A required value that is empty.
    virtual void ReportMissingValue(const Attribute* attribute) = 0;
    /// A value that its attribute does not accept.
    virtual void ReportInvalidValue(const Attribute* attribute) = 0;
};
