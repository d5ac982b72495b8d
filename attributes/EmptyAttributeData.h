#pragma once

#include "attributes/AttributeData.h"

/// The value kind meaning "no value" (data type 0). Lookups that find no
/// attribute answer one, so callers can always ask its typed getters, which
/// give the base defaults. Sites keep their own shared instances: compare
/// values, never addresses.
class EmptyAttributeData : public AttributeData {
public:
    EmptyAttributeData() = default;
    EmptyAttributeData(const EmptyAttributeData&) = default;
    ~EmptyAttributeData() override;

    int GetDataType() const override;
    /// True exactly for another value of data type 0.
    bool IsEqual(const AttributeData& other) const override;
    bool IsValid() const override;
    bool IsEmpty() const override;
    unsigned GetElementCount() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& source) override;
    /// Both succeed without touching the group.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;
};
