#include "model/scene/TwoWayGroupObject.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "model/objects/ObjectDB.h"

bool TwoWayGroupObject::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    if (!GroupObject::Init(settings))
        return false;
    const std::vector<qx::GlobalID> ids = GetBaseMemberGlobalIDs();
    if (!ids.empty()) {
        NotifyMembersLeft(ids);
        NotifyMembersJoined(ids);
    }
    return true;
}

void TwoWayGroupObject::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    GroupObject::HandleAttributeChange(attribute, previous);
    if (IsInternalUpdate() || attribute.GetTypeId() != GetMembersAttributeId())
        return;
    std::vector<qx::GlobalID> before;
    previous.GetVectorGlobalID(before);
    std::vector<qx::GlobalID> after;
    attribute.GetData().GetVectorGlobalID(after);
    NotifyMembershipChange(before, after);
}

void TwoWayGroupObject::OnEndChange()
{
    // The batch flag is already clear here, so the requests take effect at once.
    ApplyPending();
    GroupObject::OnEndChange();
}

void TwoWayGroupObject::NotifyMembersJoined(const std::vector<qx::GlobalID>& ids)
{
    if (!IsInObjectDB())
        return;
    for (const qx::GlobalID& id : ids)
        OnMemberJoined(id);
}

void TwoWayGroupObject::NotifyMembersLeft(const std::vector<qx::GlobalID>& ids)
{
    if (!IsInObjectDB())
        return;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
        OnMemberLeft(*id);
}

void TwoWayGroupObject::NotifyMembershipChange(const std::vector<qx::GlobalID>& before,
                                               const std::vector<qx::GlobalID>& after)
{
    if (before.empty()) {
        NotifyMembersJoined(after);
        return;
    }
    if (after.empty()) {
        NotifyMembersLeft(before);
        return;
    }
    const std::unordered_set<qx::GlobalID, GlobalIDHash> oldSet(before.begin(), before.end());
    const std::unordered_set<qx::GlobalID, GlobalIDHash> newSet(after.begin(), after.end());
    std::vector<qx::GlobalID> joined;
    for (const qx::GlobalID& id : after)
        if (!oldSet.contains(id))
            joined.push_back(id);
    std::vector<qx::GlobalID> left;
    for (const qx::GlobalID& id : before)
        if (!newSet.contains(id))
            left.push_back(id);
    if (!joined.empty())
        NotifyMembersJoined(joined);
    if (!left.empty())
        NotifyMembersLeft(left);
}

void TwoWayGroupObject::StoreFromMemberSide(const std::vector<qx::GlobalID>& ids)
{
    const bool was = IsInternalUpdate();
    SetInternalUpdate(true);
    try {
        SetBaseMembers(ids);
    } catch (...) {
        SetInternalUpdate(was);
        throw;
    }
    SetInternalUpdate(was);
}

void TwoWayGroupObject::AddMember(const qx::GlobalID& member)
{
    if (IsChanged()) {
        pending_.push_back({member, false});
        return;
    }
    std::vector<qx::GlobalID> ids = GetBaseMemberGlobalIDs();
    if (std::find(ids.begin(), ids.end(), member) != ids.end())
        return;
    ids.push_back(member);
    StoreFromMemberSide(ids);
}

void TwoWayGroupObject::RemoveMember(const qx::GlobalID& member)
{
    if (IsChanged()) {
        pending_.push_back({member, true});
        return;
    }
    std::vector<qx::GlobalID> ids = GetBaseMemberGlobalIDs();
    const auto end = std::remove(ids.begin(), ids.end(), member);
    if (end == ids.end())
        return;
    ids.erase(end, ids.end());
    StoreFromMemberSide(ids);
}

void TwoWayGroupObject::ApplyPending()
{
    if (pending_.empty())
        return;
    std::vector<PendingMembershipChange> requests;
    requests.swap(pending_);
    if (requests.size() == 1) {
        if (requests.front().leave)
            RemoveMember(requests.front().member);
        else
            AddMember(requests.front().member);
        return;
    }
    std::vector<qx::GlobalID> working = GetBaseMemberGlobalIDs();
    std::unordered_map<qx::GlobalID, std::size_t, GlobalIDHash> positions;
    for (std::size_t i = 0; i < working.size(); ++i)
        positions.emplace(working[i], i);
    for (const PendingMembershipChange& request : requests) {
        const auto found = positions.find(request.member);
        if (request.leave) {
            if (found != positions.end()) {
                working[found->second] = qx::GlobalID::Nil();
                positions.erase(found);
            }
        } else if (found == positions.end()) {
            positions.emplace(request.member, working.size());
            working.push_back(request.member);
        }
    }
    std::vector<qx::GlobalID> members;
    for (const qx::GlobalID& id : working)
        if (id != qx::GlobalID::Nil())
            members.push_back(id);
    StoreFromMemberSide(members);
}
