#include "model/scene/DistributionAttributeData.h"

#include "attributes/AttributeDataEnums.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"
#include "model/Distribution.h"
#include "model/scene/DistributionXml.h"

namespace {

std::shared_ptr<Distribution> CopyOf(const Distribution* distribution)
{
    return distribution != nullptr ? std::shared_ptr<Distribution>(distribution->Clone()) : nullptr;
}

}  // namespace

DistributionAttributeData::DistributionAttributeData(const Distribution* distribution)
    : distribution_(CopyOf(distribution))
{
}

DistributionAttributeData::DistributionAttributeData(const DistributionAttributeData& other)
    : AttributeData(other), distribution_(CopyOf(other.distribution_.get()))
{
}

DistributionAttributeData::~DistributionAttributeData() = default;

int DistributionAttributeData::GetDataType() const
{
    return AttributeDataEnums::DataTypeDistribution;
}

bool DistributionAttributeData::IsEqual(const AttributeData& other) const
{
    if (other.GetDataType() != GetDataType())
        return false;
    const std::shared_ptr<Distribution>& theirs = other.GetDistribution();
    if (!distribution_ || !theirs)
        return !distribution_ && !theirs;
    return distribution_->Equals(*theirs);
}

bool DistributionAttributeData::IsValid() const
{
    return distribution_ && distribution_->IsValid();
}

bool DistributionAttributeData::IsEmpty() const
{
    return !distribution_;
}

unsigned DistributionAttributeData::GetElementCount() const
{
    return distribution_ ? 1u : 0u;
}

bool DistributionAttributeData::IsSingleElement() const
{
    return true;
}

std::unique_ptr<AttributeData> DistributionAttributeData::Clone() const
{
    return std::make_unique<DistributionAttributeData>(*this);
}

void DistributionAttributeData::Copy(const AttributeData& source)
{
    if (source.GetDataType() != GetDataType())
        return;
    distribution_ = CopyOf(source.GetDistribution().get());
}

bool DistributionAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    const xml::Group* child = group != nullptr ? group->GetGroup(tag, false) : nullptr;
    std::shared_ptr<Distribution> read = ReadDistributionXml(child);
    if (!read)
        return false;
    distribution_ = std::move(read);
    return true;
}

bool DistributionAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (!distribution_ || group == nullptr)
        return false;
    return distribution_->WriteXml(group->AddGroupNode(std::make_unique<xml::Group>(tag)));
}

std::string DistributionAttributeData::GetString() const
{
    return distribution_ ? distribution_->ToString() : TranslateString("ctxDefault", "<none>");
}

std::string DistributionAttributeData::GetDisplayString() const
{
    return GetString();
}

const std::shared_ptr<Distribution>& DistributionAttributeData::GetDistribution() const
{
    return distribution_;
}

void DistributionAttributeData::SetDistribution(const std::shared_ptr<Distribution>& value)
{
    distribution_ = CopyOf(value.get());
}

void DistributionAttributeData::SetDistribution(std::shared_ptr<Distribution>&& value)
{
    distribution_ = CopyOf(value.get());
    value.reset();
}
