#pragma once

// The attribute value of every distribution-typed attribute (an event's
// arrival duration, a profile's speed, ...), and the reader of the stored
// form that Distribution::WriteXml writes.

#include <memory>
#include <string>

#include "attributes/AttributeData.h"

class Attribute;
class Distribution;

namespace xml {
class Group;
}

/// A new distribution from a group holding "Type" and "Values"; null for a
/// null group, a missing or unusable element, or an empty parameter list of
/// any kind but "Invalid". A "Type" that is blank reads as "Constant"; one no
/// kind has reads as an invalid distribution. Never throws.
std::shared_ptr<Distribution> ReadDistributionXml(const xml::Group* group);

/// Owns at most one distribution (data type 14). Copies are deep: two values
/// never share a distribution.
class DistributionAttributeData : public AttributeData {
public:
    DistributionAttributeData();
    /// Holds a copy of `distribution` (nothing for null).
    explicit DistributionAttributeData(const Distribution* distribution);
    explicit DistributionAttributeData(const Distribution& distribution);
    DistributionAttributeData(const DistributionAttributeData& other);
    ~DistributionAttributeData() override;

    int GetDataType() const override;
    /// Both empty, or both holding equal distributions.
    bool IsEqual(const AttributeData& other) const override;
    /// Holds a distribution, and it is valid.
    bool IsValid() const override;
    bool IsEmpty() const override;
    unsigned GetElementCount() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes a copy of another distribution value's distribution (or becomes
    /// empty); values of other kinds change nothing.
    void Copy(const AttributeData& source) override;
    bool IsSingleElement() const override;

    /// Empties the value, then reads the child group `tag`; true when a
    /// distribution is held afterwards.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Replaces the child group `tag`; an empty value writes nothing and
    /// answers false.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// The distribution's text form, or "<none>" translated.
    std::string GetString() const override;
    std::string GetDisplayString() const override;

    /// The held distribution; null when empty. Valid while the value lives.
    const std::shared_ptr<Distribution>& GetDistribution() const override;
    /// Holds a copy of `value` (nothing for null).
    void SetDistribution(const std::shared_ptr<Distribution>& value) override;
    void SetDistribution(std::shared_ptr<Distribution>&& value) override;

private:
    std::shared_ptr<Distribution> distribution_;
};

/// The held distribution of a distribution value; for any other value (or an
/// empty one) a shared constant 0 made once.
const Distribution& GetDistributionOrZero(const AttributeData& data);

/// Stores a copy of `distribution` (nothing for null) through the
/// attribute's setter; true when the value was taken and differed.
bool SetDistributionValue(Attribute& attribute, const Distribution* distribution);
