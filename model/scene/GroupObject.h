#pragma once

// GroupObject: the base of the group kinds (zones, perimeters, route banks,
// elevator banks, collections, transform groups). A group keeps its members
// as identifiers in one attribute of its kind (GetMembersAttributeId), a plain
// or a weighted identifier list, and derives its own visibility from them.
// Members are resolved through the group's database on every walk, so an
// identifier whose object is gone is simply skipped.

#include <functional>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "model/objects/SimObject.h"

class TwoWayGroupObject;

class GroupObject : public SimObject {
public:
    /// Adds Enabled, Visible and the internal BaseMembersDirtyCount.
    GroupObject(const qx::GlobalID& globalId, int index, std::string name);

    /// The group kind (GroupKind).
    virtual int GetGroupType() const = 0;
    /// The attribute type id of the kind's members attribute.
    virtual int GetMembersAttributeId() const = 0;

    int GetTypeId() const override;
    int GetSubTypeId() const override { return GetGroupType(); }
    std::string GetSubTypeName() const override;
    std::string GetTypeDisplayName() const override;
    GroupObject* AsGroupObject() override { return this; }
    const GroupObject* AsGroupObject() const override { return this; }
    virtual TwoWayGroupObject* AsTwoWayGroupObject() { return nullptr; }
    virtual const TwoWayGroupObject* AsTwoWayGroupObject() const { return nullptr; }

    /// The object's Init, then the visibility update.
    bool Init(const Settings& settings) override;
    /// For the members attribute: the visibility update and, unless the
    /// change came from a member, BaseMembersDirtyCount + 1.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// A visibility update held back during the change batch is done now.
    void OnEndChange() override;

    /// The stored identifiers in order (duplicates and unresolved ones included).
    void AppendBaseMemberGlobalIDs(std::vector<qx::GlobalID>& ids) const;
    std::vector<qx::GlobalID> GetBaseMemberGlobalIDs() const;
    bool HasBaseMemberGlobalID(const qx::GlobalID& id) const;
    /// Stores the list through the members attribute (weights of a weighted
    /// list are the value's business); nothing without the attribute.
    virtual void SetBaseMembers(const std::vector<qx::GlobalID>& ids);

    /// Each stored identifier that resolves, in stored order; nothing outside
    /// a database.
    virtual void ForEachMember(const std::function<void(SimObject*)>& visit) const;
    /// As ForEachMember with a weight: 1/n (n stored identifiers) for a plain
    /// list or automatic weights, else the stored weight.
    void ForEachMemberWithWeight(const std::function<void(SimObject*, double)>& visit) const;

    /// Visible becomes true without members, else true when a resolved member
    /// is visible or none has a Visible attribute. Only marked while the
    /// group is in a change batch.
    void UpdateVisible();
    int GetBaseMembersDirtyCount() const;

private:
    bool visibilityPending_ = false;
};
