#pragma once

#include <memory>
#include <vector>

#include "api/Distribution.h"
#include "api/Export.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

/// Uniform between min and max; valid when max >= min.
class QX_API UniformDistribution : public UniquePImpl<UniformDistribution>, public Distribution {
public:
    UniformDistribution(double min, double max);
    ~UniformDistribution() override;

    void SetMin(double dMin);
    void SetMax(double dMax);
    bool IsValid() const override;
    DistributionType GetDistributionType() const override;
};

}  // namespace Quorvix
