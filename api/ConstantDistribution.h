#pragma once

#include <memory>
#include <vector>

#include "api/Distribution.h"
#include "api/Export.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

/// Every draw gives the value.
class QX_API ConstantDistribution : public UniquePImpl<ConstantDistribution>, public Distribution {
public:
    explicit ConstantDistribution(double value);
    ~ConstantDistribution() override;

    double GetValue() const;
    void SetValue(double dVal);
    bool IsValid() const override;
    DistributionType GetDistributionType() const override;
};

}  // namespace Quorvix
