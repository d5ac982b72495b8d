#pragma once

#include "attributes/VectorAttributeData.h"

/// A list of reals (data type 18); elements equal within 1e-4. Text "[0.5,2]"
/// (six significant digits), XML "[0.500000,2.000000]".
class DoubleVectorAttributeData : public VectorAttributeData<double> {
public:
    DoubleVectorAttributeData() = default;
    explicit DoubleVectorAttributeData(std::vector<double> values);
    DoubleVectorAttributeData(const DoubleVectorAttributeData&) = default;
    ~DoubleVectorAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetVectorDoubleCopy().
    void Copy(const AttributeData& source) override;
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    std::string GetString() const override;
    /// Empties the list, then reads "[...]" items (unreadable items give 0.0).
    void SetString(const std::string& value) override;

    const std::vector<double>& GetVectorDoubleRef() const override;
    void GetVectorDouble(std::vector<double>& out) const override;
    std::vector<double> GetVectorDoubleCopy() const override;
    void SetVectorDouble(const std::vector<double>& value) override;

protected:
    bool ElementsEqual(const double& a, const double& b) const override;
};
