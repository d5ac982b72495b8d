#pragma once

#include <string>

#include "attributes/VectorAttributeData.h"

/// A list of texts (data type 19). Text and XML "[a,b]"; an item holding a
/// separator, a bracket, a leading quote or blanks at its ends, or an empty
/// item, is written in double quotes (inner quotes doubled) so that it reads
/// back as it was. Unquoted items read trimmed, as they always have.
class StringVectorAttributeData : public VectorAttributeData<std::string> {
public:
    StringVectorAttributeData() = default;
    explicit StringVectorAttributeData(std::vector<std::string> values);
    StringVectorAttributeData(const StringVectorAttributeData&) = default;
    ~StringVectorAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetVectorStringCopy().
    void Copy(const AttributeData& source) override;
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    std::string GetString() const override;
    /// Empties the list, then reads the items of the list text.
    void SetString(const std::string& value) override;

    const std::vector<std::string>& GetVectorStringRef() const override;
    void GetVectorString(std::vector<std::string>& out) const override;
    std::vector<std::string> GetVectorStringCopy() const override;
    void SetVectorString(const std::vector<std::string>& value) override;
};
