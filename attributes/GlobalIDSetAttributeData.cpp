#include "attributes/GlobalIDSetAttributeData.h"

#include <algorithm>

#include "app/IdentifierText.h"
#include "attributes/AttributeObjectReference.h"
#include "attributes/ListXml.h"
#include "core/GlobalIDText.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

GlobalIDSetAttributeData::GlobalIDSetAttributeData(const std::vector<qx::GlobalID>& ids)
{
    SetVectorGlobalID(ids);
}

GlobalIDSetAttributeData::~GlobalIDSetAttributeData() = default;

int GlobalIDSetAttributeData::GetDataType() const { return DataTypeSetGlobalID; }

bool GlobalIDSetAttributeData::IsEqual(const AttributeData& other) const
{
    if (other.GetDataType() != DataTypeSetGlobalID)
        return false;
    const auto* set = dynamic_cast<const GlobalIDSetAttributeData*>(&other);
    if (set == nullptr || set->ids_.size() != ids_.size())
        return false;
    return std::all_of(ids_.begin(), ids_.end(), [set](const qx::GlobalID& id) { return set->Contains(id); });
}

bool GlobalIDSetAttributeData::IsValid() const
{
    return std::none_of(ids_.begin(), ids_.end(), [](const qx::GlobalID& id) { return id == qx::GlobalID::Nil(); });
}

bool GlobalIDSetAttributeData::IsEmpty() const { return ids_.empty(); }

unsigned GlobalIDSetAttributeData::GetElementCount() const { return static_cast<unsigned>(ids_.size()); }

std::unique_ptr<AttributeData> GlobalIDSetAttributeData::Clone() const
{
    return std::make_unique<GlobalIDSetAttributeData>(*this);
}

void GlobalIDSetAttributeData::Copy(const AttributeData& source)
{
    const auto* set = dynamic_cast<const GlobalIDSetAttributeData*>(&source);
    if (set == this)
        return;
    ids_.clear();
    if (set != nullptr)
        ids_ = set->ids_;
}

bool GlobalIDSetAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    std::string text;
    if (!attributes_detail::FindListText(group, tag, text))
        return false;
    SetString(text);
    return true;
}

bool GlobalIDSetAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty())
        return false;
    group->AddElement(xml::Element::FromValueText(tag, GetString(), xml::Element::S_KindText));
    return true;
}

bool GlobalIDSetAttributeData::HoldsObjectReferences() const { return true; }

void GlobalIDSetAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    for (const qx::GlobalID& id : ids_) {
        if (id != qx::GlobalID::Nil())
            references.push_back({id, -1});
    }
}

void GlobalIDSetAttributeData::RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& /*positions*/)
{
    Remove(id);
}

void GlobalIDSetAttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                                      const std::vector<std::vector<int>>& /*positions*/)
{
    for (const qx::GlobalID& id : ids)
        Remove(id);
}

std::string GlobalIDSetAttributeData::GetString() const { return FormatGlobalIDVector(ids_, ',', 6); }

void GlobalIDSetAttributeData::SetString(const std::string& value)
{
    std::vector<qx::GlobalID> parsed;
    ParseGlobalIDList(value, ',', qx::GlobalID::Nil(), parsed);
    SetVectorGlobalID(parsed);
}

void GlobalIDSetAttributeData::GetVectorGlobalID(std::vector<qx::GlobalID>& out) const
{
    out.insert(out.end(), ids_.begin(), ids_.end());
}

std::vector<qx::GlobalID> GlobalIDSetAttributeData::GetVectorGlobalIDCopy() const { return ids_; }

void GlobalIDSetAttributeData::SetVectorGlobalID(const std::vector<qx::GlobalID>& value)
{
    ids_.clear();
    for (const qx::GlobalID& id : value)
        Insert(id);
}

int GlobalIDSetAttributeData::GetSize() const { return static_cast<int>(ids_.size()); }

void GlobalIDSetAttributeData::Clear() { ids_.clear(); }

bool GlobalIDSetAttributeData::Contains(const qx::GlobalID& id) const
{
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

bool GlobalIDSetAttributeData::Insert(const qx::GlobalID& id)
{
    if (Contains(id))
        return false;
    ids_.push_back(id);
    return true;
}

bool GlobalIDSetAttributeData::Remove(const qx::GlobalID& id)
{
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    if (found == ids_.end())
        return false;
    ids_.erase(found);
    return true;
}
