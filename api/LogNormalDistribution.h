#pragma once

#include <memory>
#include <vector>

#include "api/Distribution.h"
#include "api/Export.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

/// exp(X) + shift for a normal X with mean mu and standard deviation sigma,
/// cut at max; valid when max >= shift and sigma > 0. The shift is the
/// minimum.
class QX_API LogNormalDistribution : public UniquePImpl<LogNormalDistribution>, public Distribution {
public:
    LogNormalDistribution(double shift, double max, double mu, double sigma);
    ~LogNormalDistribution() override;

    double GetMu() const;
    double GetShift() const;
    double GetSigma() const;
    void SetMax(double dMax);
    void SetMu(double dMu);
    void SetShift(double dShift);
    void SetSigma(double dSigma);
    bool IsValid() const override;
    DistributionType GetDistributionType() const override;
};

}  // namespace Quorvix
