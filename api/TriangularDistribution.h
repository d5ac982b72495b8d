#pragma once

#include <memory>
#include <vector>

#include "api/Distribution.h"
#include "api/Export.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

/// Triangular between min and max with its peak at the mode; valid when
/// min <= mode <= max.
class QX_API TriangularDistribution : public UniquePImpl<TriangularDistribution>, public Distribution {
public:
    TriangularDistribution(double min, double max, double mode);
    ~TriangularDistribution() override;

    double GetMode() const;
    void SetMin(double dMin);
    void SetMax(double dMax);
    void SetMode(double dMode);
    bool IsValid() const override;
    DistributionType GetDistributionType() const override;
};

}  // namespace Quorvix
