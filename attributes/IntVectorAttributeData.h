#pragma once

#include "attributes/VectorAttributeData.h"

/// A list of integers (data type 17). Text and XML "[1,2,3]".
class IntVectorAttributeData : public VectorAttributeData<int> {
public:
    IntVectorAttributeData() = default;
    explicit IntVectorAttributeData(std::vector<int> values);
    IntVectorAttributeData(const IntVectorAttributeData&) = default;
    ~IntVectorAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetVectorIntCopy().
    void Copy(const AttributeData& source) override;
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    std::string GetString() const override;
    /// Empties the list, then reads "[...]" items (unreadable items give 0).
    void SetString(const std::string& value) override;

    const std::vector<int>& GetVectorIntRef() const override;
    void GetVectorInt(std::vector<int>& out) const override;
    std::vector<int> GetVectorIntCopy() const override;
    void SetVectorInt(const std::vector<int>& value) override;
};
