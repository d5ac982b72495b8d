#include "model/scene/GroupObject.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/EnumNameTable.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/scene/GroupKindNames.h"
#include "model/scene/GroupObjectAttr.h"

GroupObject::GroupObject(const qx::GlobalID& globalId, int index, std::string name)
    : SimObject(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
    AddAttribute(std::make_unique<SimObjectAttr::Visible>());
    AddInternalAttribute(std::make_unique<GroupObjectAttr::BaseMembersDirtyCount>());
}

int GroupObject::GetTypeId() const
{
    return SimObjectGroup;
}

std::string GroupObject::GetSubTypeName() const
{
    return GetGroupKindNameTable().IdentifierFromValue(GetGroupType());
}

std::string GroupObject::GetTypeDisplayName() const
{
    return TranslateEnumName(GetGroupKindNameTable(), GetGroupType());
}

bool GroupObject::Init(const Settings& settings)
{
    const bool result = SimObject::Init(settings);
    UpdateVisible();
    return result;
}

void GroupObject::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    SimObject::HandleAttributeChange(attribute, previous);
    if (attribute.GetTypeId() != GetMembersAttributeId())
        return;
    UpdateVisible();
    if (!IsInternalUpdate()) {
        if (Attribute* dirty = FindAttributeForUpdate(GroupObjectAttr::BaseMembersDirtyCount::TypeId()))
            dirty->SetValue<int>(dirty->GetInt() + 1);
    }
}

void GroupObject::OnEndChange()
{
    SimObject::OnEndChange();
    if (visibilityPending_ && IsInObjectDB())
        UpdateVisible();
}

void GroupObject::AppendBaseMemberGlobalIDs(std::vector<qx::GlobalID>& ids) const
{
    if (const Attribute* members = FindAttribute(GetMembersAttributeId())) {
        std::vector<qx::GlobalID> stored;
        members->GetData().GetVectorGlobalID(stored);
        ids.insert(ids.end(), stored.begin(), stored.end());
    }
}

std::vector<qx::GlobalID> GroupObject::GetBaseMemberGlobalIDs() const
{
    std::vector<qx::GlobalID> ids;
    AppendBaseMemberGlobalIDs(ids);
    return ids;
}

bool GroupObject::HasBaseMemberGlobalID(const qx::GlobalID& id) const
{
    for (const qx::GlobalID& member : GetBaseMemberGlobalIDs())
        if (member == id)
            return true;
    return false;
}

void GroupObject::SetBaseMembers(const std::vector<qx::GlobalID>& ids)
{
    Attribute* members = FindAttributeForUpdate(GetMembersAttributeId());
    if (members == nullptr)
        return;
    // The value's own kind decides what becomes of weights it keeps.
    std::unique_ptr<AttributeData> value = members->GetData().Clone();
    value->SetVectorGlobalID(ids);
    members->SetData(*value);
}

void GroupObject::ForEachMember(const std::function<void(SimObject*)>& visit) const
{
    const ObjectDB* db = GetObjectDB();
    if (db == nullptr)
        return;
    for (const qx::GlobalID& id : GetBaseMemberGlobalIDs())
        if (SimObject* member = db->GetObjectById(id))
            visit(member);
}

void GroupObject::ForEachMemberWithWeight(const std::function<void(SimObject*, double)>& visit) const
{
    const ObjectDB* db = GetObjectDB();
    const Attribute* members = FindAttribute(GetMembersAttributeId());
    if (db == nullptr || members == nullptr)
        return;
    const WeightedGlobalIDVector weighted = members->GetData().GetWeightedGlobalIDVector();
    const std::vector<qx::GlobalID> ids = GetBaseMemberGlobalIDs();
    // Automatic weights count the unresolved identifiers too, so the weights
    // of a group with missing members add up to less than 1.
    const bool automatic = weighted.GetWeightingType() == 0 || weighted.GetWeights().size() != ids.size();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SimObject* member = db->GetObjectById(ids[i]);
        if (member == nullptr)
            continue;
        visit(member, automatic ? 1.0 / static_cast<double>(ids.size()) : weighted.GetWeights()[i]);
    }
}

void GroupObject::UpdateVisible()
{
    if (IsChanged()) {
        visibilityPending_ = true;
        return;
    }
    visibilityPending_ = false;
    const std::vector<qx::GlobalID> ids = GetBaseMemberGlobalIDs();
    bool visible = ids.empty();
    if (!visible) {
        bool anyHasVisible = false;
        ForEachMember([&](SimObject* member) {
            if (member->HasAttribute(SimObjectAttr::Visible::TypeId())) {
                anyHasVisible = true;
                visible = visible || member->IsVisible();
            }
        });
        visible = visible || !anyHasVisible;
    }
    SetVisible(visible);
}

int GroupObject::GetBaseMembersDirtyCount() const
{
    const Attribute* dirty = FindAttribute(GroupObjectAttr::BaseMembersDirtyCount::TypeId());
    return dirty ? dirty->GetInt() : 0;
}
