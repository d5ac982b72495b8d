#pragma once

#include <memory>
#include <vector>

#include "api/DistributionType.h"
#include "api/Export.h"
#include "api/PImpl.h"

namespace Quorvix {

class ConstantDistribution;
class UniformDistribution;
class NormalDistribution;
class TriangularDistribution;
class LogNormalDistribution;
class ExponentialDistribution;
class DiscreteDistribution;

/// A random draw, such as an agent's speed or a dwell time, one class per
/// kind. A handle owns its parameters: objects that take a distribution store
/// a copy, and getters return a new handle. Parameters are never checked when
/// set; IsValid() tells whether they describe a usable law. Handles are held
/// by shared pointers and cannot be copied.
class QX_API Distribution : public PImpl<Distribution> {
public:
    virtual ~Distribution();
    /// The smallest value a draw can give.
    virtual double GetMin() const;
    /// The largest value a draw can give.
    virtual double GetMax() const;
    virtual double GetMean() const;
    virtual bool IsValid() const = 0;
    virtual DistributionType GetDistributionType() const = 0;

    static std::shared_ptr<ConstantDistribution> CreateConstant(double value);
    static std::shared_ptr<UniformDistribution> CreateUniform(double min, double max);
    static std::shared_ptr<NormalDistribution> CreateNormal(double min, double max, double mu, double sigma);
    static std::shared_ptr<TriangularDistribution> CreateTriangular(double min, double max, double mode);
    static std::shared_ptr<LogNormalDistribution> CreateLogNormal(double shift, double max, double mu, double sigma);
    /// `lambdaInv` is the scale, the inverse of the rate.
    static std::shared_ptr<ExponentialDistribution> CreateExponential(double shift, double max, double lambdaInv);
    /// Value i is drawn with weight i.
    static std::shared_ptr<DiscreteDistribution> CreateDiscrete(const std::vector<double>& weights,
                                                                const std::vector<double>& values);

    Distribution(const Distribution&) = delete;
    Distribution& operator=(const Distribution&) = delete;

protected:
    Distribution();
};

using DistributionPtr = std::shared_ptr<Distribution>;
using ConstantDistributionPtr = std::shared_ptr<ConstantDistribution>;
using UniformDistributionPtr = std::shared_ptr<UniformDistribution>;
using NormalDistributionPtr = std::shared_ptr<NormalDistribution>;
using TriangularDistributionPtr = std::shared_ptr<TriangularDistribution>;
using LogNormalDistributionPtr = std::shared_ptr<LogNormalDistribution>;
using ExponentialDistributionPtr = std::shared_ptr<ExponentialDistribution>;
using DiscreteDistributionPtr = std::shared_ptr<DiscreteDistribution>;

}  // namespace Quorvix
