#pragma once

#include <memory>
#include <string>

#include "attributes/AttributeData.h"

/// An attribute value holding one distribution, or none (data type 14).
/// Stored in a project file as a sub-group named by the attribute's key with
/// the distribution's "Type" and "Values" elements. The distribution is owned
/// by the value alone: setting, copying and cloning take deep copies, so two
/// values never share one.
class DistributionAttributeData : public AttributeData {
public:
    DistributionAttributeData() = default;
    /// Holds a copy of `distribution` (none for null).
    explicit DistributionAttributeData(const Distribution* distribution);
    DistributionAttributeData(const DistributionAttributeData& other);
    DistributionAttributeData& operator=(const DistributionAttributeData&) = delete;
    ~DistributionAttributeData() override;

    int GetDataType() const override;
    /// Same data type; both empty, or equal distributions.
    bool IsEqual(const AttributeData& other) const override;
    /// A distribution is held and it is valid.
    bool IsValid() const override;
    bool IsEmpty() const override;
    unsigned GetElementCount() const override;
    bool IsSingleElement() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// A copy of another distribution value's distribution; other kinds
    /// change nothing.
    void Copy(const AttributeData& source) override;

    /// Reads the child group `tag`. False when it is absent or holds no
    /// readable distribution: the held distribution then stays.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Replaces the child group `tag`; false, nothing written, when empty.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// The distribution's text form, or "<none>" translated in "ctxDefault".
    std::string GetString() const override;
    std::string GetDisplayString() const override;

    /// The held distribution (empty when none); valid while the value lives.
    const std::shared_ptr<Distribution>& GetDistribution() const override;
    /// Holds a copy of `value` (none for null).
    void SetDistribution(const std::shared_ptr<Distribution>& value) override;
    void SetDistribution(std::shared_ptr<Distribution>&& value) override;

private:
    std::shared_ptr<Distribution> distribution_;
};
