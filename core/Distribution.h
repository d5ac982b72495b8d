#pragma once

// A random distribution: a small polymorphic value describing how a random
// number is drawn (a constant, a bounded continuous law, a weighted list of
// values, a weighted choice among consecutive integers, or the integer-valued
// twin of a bounded law). Project objects hold distributions as attribute
// values; the simulation draws from them with the caller's RandomGenerator.
//
// The kinds live in model/scene/ (ConstantDistribution ... ChoiceDistribution)
// with CreateDistribution and the conversions between a law and its twin
// (model/scene/DistributionFactory.h).

#include <memory>
#include <string>
#include <vector>

#include "core/DistributionEnums.h"

class RandomGenerator;

namespace xml {
class Group;
}

class Distribution : public qx::DistributionEnums {
public:
    /// Releases whatever lists the kind owns.
    virtual ~Distribution() = default;

    /// A new, independent copy of the same kind.
    virtual std::unique_ptr<Distribution> Clone() const = 0;
    /// Same kind number and the same parameters (a law and its twin differ).
    virtual bool Equals(const Distribution& other) const = 0;
    /// Whether the parameters describe a usable law.
    virtual bool IsValid() const = 0;
    /// Whether every draw is (within 1e-7 of) zero.
    virtual bool IsZero() const = 0;
    virtual DistributionType GetDistributionType() const = 0;
    virtual double GetMin() const = 0;
    virtual double GetMax() const = 0;
    virtual double GetMean() const = 0;
    /// Sets every parameter from the kind's parameter list; too short a list
    /// gives the kind's reset parameters.
    virtual void SetValues(const std::vector<double>& values) = 0;
    /// Fills `values` with the kind's parameter list.
    virtual void GetValues(std::vector<double>& values) const = 0;
    /// Sets the kind's reset parameters.
    virtual void Reset() = 0;
    /// One draw; changes only the generator, which belongs to the caller.
    virtual double Sample(RandomGenerator& generator) const = 0;
    /// Whether every draw is a whole number.
    virtual bool IsIntegerValued() const = 0;
    /// Writes a reminder comment, "Type" (the kind identifier) and "Values"
    /// (the parameter list, six decimals) into `group`; false for a null
    /// group. One form serves every kind; ReadDistributionXml
    /// (model/scene/DistributionAttributeData.h) reads it back.
    virtual bool WriteXml(xml::Group* group) const;
    /// The one-line text form, such as [Normal:min=0:max=2:mean=1:std=0.1]
    /// (labels translated in "ctxStatistics").
    virtual std::string ToString() const;

protected:
    Distribution() = default;
    Distribution(const Distribution&) = default;
    Distribution& operator=(const Distribution&) = default;
};
