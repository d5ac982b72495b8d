#pragma once

#include <memory>
#include <vector>

#include "api/Distribution.h"
#include "api/Export.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

/// A normal law with mean mu and standard deviation sigma, cut to [min, max];
/// valid when min <= mu <= max and sigma > 0.
class QX_API NormalDistribution : public UniquePImpl<NormalDistribution>, public Distribution {
public:
    NormalDistribution(double min, double max, double mu, double sigma);
    ~NormalDistribution() override;

    double GetMu() const;
    double GetSigma() const;
    void SetMin(double dMin);
    void SetMax(double dMax);
    void SetMu(double dMu);
    void SetSigma(double dSigma);
    bool IsValid() const override;
    DistributionType GetDistributionType() const override;
};

}  // namespace Quorvix
