#pragma once

#include "attributes/SingleConvertableElementAttributeData.h"

/// A 32-bit signed integer (data type 2). Enumerated kinds derive from it.
class IntAttributeData : public SingleConvertableElementAttributeData<int> {
public:
    IntAttributeData() = default;
    explicit IntAttributeData(int value);
    IntAttributeData(const IntAttributeData&) = default;
    ~IntAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetInt().
    void Copy(const AttributeData& source) override;

    /// value != 0.
    bool GetBool() const override;
    /// 1 or 0.
    void SetBool(bool value) override;
    int GetInt() const override;
    void SetInt(int value) override;
    double GetDouble() const override;
    /// Truncated toward zero; values outside the int range and NaN clamp
    /// (NaN to 0) instead of being undefined.
    void SetDouble(double value) override;
};
