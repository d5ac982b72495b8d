#pragma once

#include "attributes/SingleConvertableElementAttributeData.h"

/// A real number (data type 3). Two values are equal when they differ by less
/// than 1e-4 (absolute). Text with six significant digits; XML in fixed
/// notation with six decimals.
class DoubleAttributeData : public SingleConvertableElementAttributeData<double> {
public:
    /// The tolerance of comparisons and of the conversion to bool.
    static constexpr double S_Tolerance = 1e-4;

    DoubleAttributeData() = default;
    explicit DoubleAttributeData(double value);
    DoubleAttributeData(const DoubleAttributeData&) = default;
    ~DoubleAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetDouble().
    void Copy(const AttributeData& source) override;

    /// True unless |value| < 1e-4.
    bool GetBool() const override;
    /// 1.0 or 0.0.
    void SetBool(bool value) override;
    /// Truncated toward zero; out-of-range values and NaN clamp (NaN to 0).
    int GetInt() const override;
    void SetInt(int value) override;
    double GetDouble() const override;
    void SetDouble(double value) override;

protected:
    bool ElementsEqual(const double& a, const double& b) const override;
};
