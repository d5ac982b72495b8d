#include "model/scene/DistributionAttributeData.h"

#include <vector>

#include "attributes/Attribute.h"
#include "attributes/AttributeDataEnums.h"
#include "core/EnumNameTable.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "core/Distribution.h"
#include "core/DistributionNames.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/DistributionFactory.h"

namespace {

std::shared_ptr<Distribution> CopyOf(const Distribution* distribution)
{
    return distribution != nullptr ? std::shared_ptr<Distribution>(distribution->Clone()) : nullptr;
}

}  // namespace

std::shared_ptr<Distribution> ReadDistributionXml(const xml::Group* group)
{
    if (group == nullptr)
        return nullptr;
    int kind = Distribution::UNKNOWN;
    std::vector<double> values;
    try {
        std::string identifier = TrimSpaces(group->GetElement("Type", true)->GetValue());
        if (identifier.empty())
            identifier = "Constant";
        const EnumNameTable& table = GetDistributionTypeNameTable();
        kind = table.HasIdentifier(identifier) ? table.ValueFromIdentifier(identifier) : Distribution::UNKNOWN;
        ParseDoubleList(group->GetElement("Values", true)->GetValue(), ',', 0.0, values);
    } catch (const zr::Exception&) {
        return nullptr;
    }
    if (kind != Distribution::INVALID && values.empty())
        return nullptr;
    std::shared_ptr<Distribution> distribution = CreateDistribution(kind);
    distribution->SetValues(values);
    return distribution;
}

DistributionAttributeData::DistributionAttributeData() = default;

DistributionAttributeData::DistributionAttributeData(const Distribution* distribution)
    : distribution_(CopyOf(distribution))
{
}

DistributionAttributeData::DistributionAttributeData(const Distribution& distribution)
    : distribution_(CopyOf(&distribution))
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
    const auto* same = dynamic_cast<const DistributionAttributeData*>(&other);
    if (same == nullptr || other.GetDataType() != GetDataType())
        return false;
    if (!distribution_ || !same->distribution_)
        return !distribution_ && !same->distribution_;
    return distribution_->Equals(*same->distribution_);
}

bool DistributionAttributeData::IsValid() const
{
    return distribution_ != nullptr && distribution_->IsValid();
}

bool DistributionAttributeData::IsEmpty() const
{
    return distribution_ == nullptr;
}

unsigned DistributionAttributeData::GetElementCount() const
{
    return distribution_ ? 1u : 0u;
}

std::unique_ptr<AttributeData> DistributionAttributeData::Clone() const
{
    return std::make_unique<DistributionAttributeData>(*this);
}

void DistributionAttributeData::Copy(const AttributeData& source)
{
    const auto* same = dynamic_cast<const DistributionAttributeData*>(&source);
    if (same == nullptr || source.GetDataType() != GetDataType())
        return;
    distribution_ = CopyOf(same->distribution_.get());
}

bool DistributionAttributeData::IsSingleElement() const
{
    return true;
}

bool DistributionAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    distribution_.reset();
    if (group == nullptr)
        return false;
    const xml::Group* child = group->GetGroup(tag, false);
    if (child == nullptr)
        return false;
    distribution_ = ReadDistributionXml(child);
    return distribution_ != nullptr;
}

bool DistributionAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (!distribution_ || group == nullptr || tag.empty())
        return false;
    xml::Group* child = group->AddGroupNode(std::make_unique<xml::Group>(tag));
    return child != nullptr && distribution_->WriteXml(child);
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
    // A shared distribution could be changed through another owner, so even
    // a moved-in pointer is copied.
    distribution_ = CopyOf(value.get());
    value.reset();
}

const Distribution& GetDistributionOrZero(const AttributeData& data)
{
    static const ConstantDistribution S_zero(0.0);
    const auto* value = dynamic_cast<const DistributionAttributeData*>(&data);
    if (value != nullptr && value->GetDistribution())
        return *value->GetDistribution();
    return S_zero;
}

bool SetDistributionValue(Attribute& attribute, const Distribution* distribution)
{
    return attribute.SetData(DistributionAttributeData(distribution));
}
