#pragma once

#include "attributes/SingleConvertableElementAttributeData.h"

/// A flag (data type 1). Text "true"/"false" (translated), XML "1"/"0".
class BoolAttributeData : public SingleConvertableElementAttributeData<bool> {
public:
    BoolAttributeData() = default;
    explicit BoolAttributeData(bool value);
    BoolAttributeData(const BoolAttributeData&) = default;
    ~BoolAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetBool().
    void Copy(const AttributeData& source) override;

    bool GetBool() const override;
    void SetBool(bool value) override;
    /// 1 or 0.
    int GetInt() const override;
    /// Any non-zero is true.
    void SetInt(int value) override;
    /// 1.0 or 0.0.
    double GetDouble() const override;
    /// True when |value| > 1e-4.
    void SetDouble(double value) override;
};
