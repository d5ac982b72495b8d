#pragma once

#include <memory>
#include <vector>

#include "api/Distribution.h"
#include "api/Export.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

/// An exponential law with mean shift + scale, cut at max; the scale
/// (lambdaInv) is the inverse of the rate. Valid when max > shift and
/// scale > 0.
class QX_API ExponentialDistribution : public UniquePImpl<ExponentialDistribution>, public Distribution {
public:
    ExponentialDistribution(double shift, double max, double lambdaInv);
    ~ExponentialDistribution() override;

    double GetShift() const;
    double GetScale() const;
    /// 1 / scale; 0.0 when the scale is 0.
    double GetRate() const;
    void SetShift(double dShift);
    void SetMax(double dMax);
    /// Throws for 0.0 and changes nothing.
    void SetScale(double dScale);
    /// The scale becomes 1 / dRate. Throws for 0.0 and changes nothing.
    void SetRate(double dRate);
    bool IsValid() const override;
    DistributionType GetDistributionType() const override;
};

}  // namespace Quorvix
