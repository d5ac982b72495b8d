#include "model/scene/WeightedGlobalIDVectorAttributeData.h"

#include <algorithm>

#include "app/IdentifierText.h"
#include "attributes/AttributeDataEnums.h"
#include "core/Exception.h"
#include "core/GlobalIDText.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Group.h"

WeightedGlobalIDVectorAttributeData::WeightedGlobalIDVectorAttributeData(const WeightedGlobalIDVector& value)
    : SingleElementAttributeData<WeightedGlobalIDVector>(value)
{
}

WeightedGlobalIDVectorAttributeData::~WeightedGlobalIDVectorAttributeData() = default;

int WeightedGlobalIDVectorAttributeData::GetDataType() const { return AttributeDataEnums::DataTypeVectorWeightedGlobalID; }
bool WeightedGlobalIDVectorAttributeData::IsValid() const { return element_.HasPositiveWeights(); }
bool WeightedGlobalIDVectorAttributeData::IsEmpty() const { return element_.IsEmpty(); }
unsigned WeightedGlobalIDVectorAttributeData::GetElementCount() const { return static_cast<unsigned>(element_.Size()); }

std::unique_ptr<AttributeData> WeightedGlobalIDVectorAttributeData::Clone() const
{
    return std::make_unique<WeightedGlobalIDVectorAttributeData>(*this);
}

void WeightedGlobalIDVectorAttributeData::Copy(const AttributeData& source)
{
    element_.CopyFrom(source.GetWeightedGlobalIDVector());
}

bool WeightedGlobalIDVectorAttributeData::IsList() const { return true; }
bool WeightedGlobalIDVectorAttributeData::HoldsObjectReferences() const { return true; }

void WeightedGlobalIDVectorAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    const std::vector<qx::GlobalID>& ids = element_.GetGlobalIDs();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        references.push_back({ids[i], static_cast<int>(i)});
    }
}

void WeightedGlobalIDVectorAttributeData::RemoveObjectReference(const qx::GlobalID& /*id*/,
                                                                const std::vector<int>& positions)
{
    // The positions came from GetObjectReferences, so they name the entries.
    element_.RemoveItems(positions);
}

void WeightedGlobalIDVectorAttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>& /*ids*/,
                                                                 const std::vector<std::vector<int>>& positions)
{
    std::vector<int> all;
    for (const std::vector<int>& list : positions) {
        all.insert(all.end(), list.begin(), list.end());
    }
    element_.RemoveItems(all);
}

bool WeightedGlobalIDVectorAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    element_.SetKindIdsAndWeights(element_.GetWeightingType(), {}, {});
    if (group == nullptr || tag.empty()) {
        return false;
    }
    const xml::Node* child = group->FindNode(tag, false);
    if (child == nullptr) {
        throw zr::Exception("Unable to find group " + tag + " in group " + group->GetName());
    }
    const xml::Group* childGroup = child->AsGroup();
    return childGroup != nullptr && element_.ReadXml(childGroup);
}

bool WeightedGlobalIDVectorAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    return element_.WriteXml(group->AddGroup(tag));
}

std::string WeightedGlobalIDVectorAttributeData::GetString() const
{
    std::string text = "[";
    const std::vector<WeightedGlobalIDVector::Pair> pairs = element_.ToPairs();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += "[" + qx::GlobalIDToString(pairs[i].first) + "," + DoubleToString(pairs[i].second) + "]";
    }
    return text + "]";
}

void WeightedGlobalIDVectorAttributeData::SetString(const std::string& value)
{
    std::vector<qx::GlobalID> ids;
    std::vector<double> weights;
    const std::string trimmed = TrimSpaces(value);
    if (!trimmed.empty()) {
        for (std::string_view item : SplitListItems(trimmed, ',')) {
            const std::string entry = TrimSpaces(item);
            const std::vector<std::string_view> parts =
                entry.empty() ? std::vector<std::string_view>() : SplitListItems(entry, ',');
            if (parts.size() == 2) {
                ids.push_back(ParseGlobalID(parts[0], qx::GlobalID::Nil()));
                weights.push_back(ParseDouble(parts[1], 0.0));
            } else {
                ids.push_back(qx::GlobalID::Nil());
                weights.push_back(0.0);
            }
        }
    }
    element_ = WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, std::move(ids), std::move(weights));
}

const std::vector<double>& WeightedGlobalIDVectorAttributeData::GetVectorDoubleRef() const
{
    return element_.GetWeights();
}
std::vector<double> WeightedGlobalIDVectorAttributeData::GetVectorDoubleCopy() const { return element_.GetWeights(); }
const std::vector<qx::GlobalID>& WeightedGlobalIDVectorAttributeData::GetVectorGlobalIDRef() const
{
    return element_.GetGlobalIDs();
}
void WeightedGlobalIDVectorAttributeData::GetVectorGlobalID(std::vector<qx::GlobalID>& out) const
{
    out.insert(out.end(), element_.GetGlobalIDs().begin(), element_.GetGlobalIDs().end());
}
std::vector<qx::GlobalID> WeightedGlobalIDVectorAttributeData::GetVectorGlobalIDCopy() const
{
    return element_.GetGlobalIDs();
}
void WeightedGlobalIDVectorAttributeData::SetVectorGlobalID(const std::vector<qx::GlobalID>& value)
{
    element_.Assign(WeightedGlobalIDVector::WeightedNone, value);
}
const WeightedGlobalIDVector& WeightedGlobalIDVectorAttributeData::GetWeightedGlobalIDVectorRef() const
{
    return element_;
}
WeightedGlobalIDVector WeightedGlobalIDVectorAttributeData::GetWeightedGlobalIDVector() const { return element_; }
void WeightedGlobalIDVectorAttributeData::SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value)
{
    element_.CopyFrom(value);
}
