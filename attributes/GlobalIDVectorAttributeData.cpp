#include "attributes/GlobalIDVectorAttributeData.h"

#include <algorithm>
#include <utility>

#include "app/IdentifierText.h"
#include "attributes/ListXml.h"
#include "core/GlobalIDText.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "attributes/WeightedGlobalIDVector.h"

GlobalIDVectorAttributeData::GlobalIDVectorAttributeData(std::vector<qx::GlobalID> values)
    : VectorAttributeData<qx::GlobalID>(std::move(values))
{
}

GlobalIDVectorAttributeData::~GlobalIDVectorAttributeData() = default;

int GlobalIDVectorAttributeData::GetDataType() const { return DataTypeVectorGlobalID; }

std::unique_ptr<AttributeData> GlobalIDVectorAttributeData::Clone() const
{
    return std::make_unique<GlobalIDVectorAttributeData>(*this);
}

void GlobalIDVectorAttributeData::Copy(const AttributeData& source)
{
    list_ = source.GetVectorGlobalIDCopy();
}

bool GlobalIDVectorAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    std::string text;
    if (!attributes_detail::FindListText(group, tag, text)) {
        return false;
    }
    SetString(text);
    return true;
}

bool GlobalIDVectorAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    group->AddElement(xml::Element::FromValueText(tag, GetString(), xml::Element::S_KindText));
    return true;
}

bool GlobalIDVectorAttributeData::HoldsObjectReferences() const { return true; }

void GlobalIDVectorAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    for (std::size_t i = 0; i < list_.size(); ++i) {
        references.push_back({list_[i], static_cast<int>(i)});
    }
}

namespace {

bool HoldsAt(const std::vector<qx::GlobalID>& list, int position, const qx::GlobalID& id)
{
    return position >= 0 && static_cast<std::size_t>(position) < list.size() && list[position] == id;
}

void ClearMatches(std::vector<qx::GlobalID>& list, const qx::GlobalID& id, const std::vector<int>& positions)
{
    for (int position : positions) {
        if (HoldsAt(list, position, id)) {
            list[position] = qx::GlobalID::Nil();
        }
    }
}

void EraseNil(std::vector<qx::GlobalID>& list)
{
    std::erase(list, qx::GlobalID::Nil());
}

}  // namespace

void GlobalIDVectorAttributeData::RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions)
{
    if (positions.size() == 1) {
        if (HoldsAt(list_, positions.front(), id)) {
            list_.erase(list_.begin() + positions.front());
        }
        return;
    }
    if (positions.empty()) {
        return;
    }
    ClearMatches(list_, id, positions);
    EraseNil(list_);
}

void GlobalIDVectorAttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                                         const std::vector<std::vector<int>>& positions)
{
    if (ids.empty()) {
        return;
    }
    // A position list missing for an identifier counts as empty.
    for (std::size_t i = 0; i < ids.size() && i < positions.size(); ++i) {
        ClearMatches(list_, ids[i], positions[i]);
    }
    EraseNil(list_);
}

std::string GlobalIDVectorAttributeData::GetString() const { return FormatGlobalIDVector(list_, ',', 6); }

void GlobalIDVectorAttributeData::SetString(const std::string& value)
{
    list_.clear();
    ParseGlobalIDList(value, ',', qx::GlobalID::Nil(), list_);
}

const std::vector<qx::GlobalID>& GlobalIDVectorAttributeData::GetVectorGlobalIDRef() const { return list_; }
void GlobalIDVectorAttributeData::GetVectorGlobalID(std::vector<qx::GlobalID>& out) const
{
    out.insert(out.end(), list_.begin(), list_.end());
}
std::vector<qx::GlobalID> GlobalIDVectorAttributeData::GetVectorGlobalIDCopy() const { return list_; }
void GlobalIDVectorAttributeData::SetVectorGlobalID(const std::vector<qx::GlobalID>& value) { list_ = value; }

WeightedGlobalIDVector GlobalIDVectorAttributeData::GetWeightedGlobalIDVector() const
{
    if (list_.empty()) {
        return {};
    }
    const double weight = 1.0 / static_cast<double>(list_.size());
    return WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, list_,
                                  std::vector<double>(list_.size(), weight));
}

void GlobalIDVectorAttributeData::SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value)
{
    list_ = value.GetGlobalIDs();
}
