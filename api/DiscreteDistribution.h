#pragma once

#include <memory>
#include <vector>

#include "api/Distribution.h"
#include "api/Export.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

/// A weighted list of values: value i is drawn with weight i. Valid when
/// both lists are non-empty, of equal length, and no weight is negative; the
/// lengths are not checked when the lists are given.
class QX_API DiscreteDistribution : public UniquePImpl<DiscreteDistribution>, public Distribution {
public:
    DiscreteDistribution(const std::vector<double>& weights, const std::vector<double>& values);
    ~DiscreteDistribution() override;

    std::vector<double> GetWeights() const;
    std::vector<double> GetValues() const;
    /// Note the order: the FIRST list becomes the weights and the second the
    /// values, as in the constructor. Throws when the lengths differ and
    /// changes nothing.
    void SetValuesAndWeights(const std::vector<double>& adValues, const std::vector<double>& adWeights);
    bool IsValid() const override;
    DistributionType GetDistributionType() const override;
};

}  // namespace Quorvix
