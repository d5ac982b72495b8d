#pragma once

// TwoWayGroupObject: a group whose membership is recorded on both sides. The
// group lists its members in its members attribute; each member lists its
// groups in an attribute of its own. A change on either side is carried to
// the other, and the carrying-over never echoes back: the side that applies
// a change made by the other side does it with its internal-update flag set
// (SimObject::SetInternalUpdate), which its change handling checks first.
//
//   group side   members attribute changed -> NotifyMembershipChange
//                -> OnMemberJoined / OnMemberLeft (kinds update the member)
//   member side  the member's handling calls AddMember / RemoveMember; during
//                the database's change batch these are queued and applied,
//                in arrival order, when the batch ends

#include <vector>

#include "core/GlobalID.h"
#include "model/scene/GroupObject.h"

class TwoWayGroupObject : public GroupObject {
public:
    using GroupObject::GroupObject;

    TwoWayGroupObject* AsTwoWayGroupObject() override { return this; }
    const TwoWayGroupObject* AsTwoWayGroupObject() const override { return this; }

    /// Once: the group's Init, then every member is told that it left and
    /// joined, so that its own list matches the group's. False outside a
    /// database (nobody is told).
    bool Init(const Settings& settings) override;
    /// The group handling, then, unless the change came from a member, the
    /// members that joined and left are told.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// Applies the queued member-side requests, then the group's own update.
    void OnEndChange() override;

    /// Whether the object may join (the kind's member filter).
    virtual bool AcceptsMember(const SimObject* object) const = 0;
    /// In a database: OnMemberJoined for each identifier in order.
    virtual void NotifyMembersJoined(const std::vector<qx::GlobalID>& ids);
    /// In a database: OnMemberLeft for each identifier, last first.
    virtual void NotifyMembersLeft(const std::vector<qx::GlobalID>& ids);
    /// Tells the members that joined (new order) and then those that left
    /// (old order).
    virtual void NotifyMembershipChange(const std::vector<qx::GlobalID>& before,
                                        const std::vector<qx::GlobalID>& after);
    /// The kind adds this group to the member's own list, with the member's
    /// internal-update flag set.
    virtual void OnMemberJoined(const qx::GlobalID& member) = 0;
    virtual void OnMemberLeft(const qx::GlobalID& member) = 0;

    /// Member-side join: appended when absent (never a duplicate); queued
    /// during the change batch.
    void AddMember(const qx::GlobalID& member);
    /// Member-side leave: every occurrence removed; queued during the batch.
    void RemoveMember(const qx::GlobalID& member);

    /// Number of queued member-side requests.
    std::size_t GetPendingCount() const { return pending_.size(); }

private:
    struct PendingMembershipChange {
        qx::GlobalID member;
        bool leave = false;
    };

    void StoreFromMemberSide(const std::vector<qx::GlobalID>& ids);
    void ApplyPending();

    std::vector<PendingMembershipChange> pending_;
};
