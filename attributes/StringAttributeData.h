#pragma once

#include <string>

#include "attributes/SingleElementAttributeData.h"

/// A text (data type 4); empty when the text is empty. Converts to the scalars
/// by parsing. XML keeps the text as written; reading trims blanks at both ends.
class StringAttributeData : public SingleElementAttributeData<std::string> {
public:
    StringAttributeData() = default;
    explicit StringAttributeData(std::string value);
    StringAttributeData(const StringAttributeData&) = default;
    ~StringAttributeData() override;

    int GetDataType() const override;
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetString().
    void Copy(const AttributeData& source) override;
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// The text read as bool (default false).
    bool GetBool() const override;
    /// "1" or "0".
    void SetBool(bool value) override;
    /// The text read as int (default 0).
    int GetInt() const override;
    void SetInt(int value) override;
    /// The text read as double (default 0.0).
    double GetDouble() const override;
    /// Six significant digits.
    void SetDouble(double value) override;
    const std::string& GetStringRef() const override;
    std::string GetString() const override;
    void SetString(const std::string& value) override;
};
