#pragma once

// Collection: a named stand-in for a weighted list of other project objects.
// Wherever a reference accepts an object or a group of objects, a collection
// can be named instead; whoever reads the reference expands it into its
// members (GroupObject::ForEachMember) and, where weights matter, takes the
// members' weights (GroupObject::ForEachMemberWithWeight).
//
// Unlike the two-way groups a collection does not tell its members that they
// belong to it, and it keeps one weight per member. Weights are automatic
// ("WeightedNone": each of n stored members counts 1/n) or manual
// ("WeightedChoiceManual": each counts with its stored weight); any other
// weighting kind read from a file is honoured like manual weights.
//
// Everything a collection holds lives in its members attribute
// (CollectionAttr::BaseMembers); it has no data members of its own.

#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/scene/GroupObject.h"

class Collection : public GroupObject {
public:
    /// No members, automatic weights.
    explicit Collection(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                        std::string name = std::string());
    ~Collection() override;

    SimObject* CreateBlank() const override;
    /// Files the collection in the collection table and the group table.
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;

    /// GroupKindCollection (4).
    int GetGroupType() const override;
    int GetMembersAttributeId() const override;

    /// A copy of the members value.
    WeightedGlobalIDVector GetBaseMembers() const;
    using GroupObject::SetBaseMembers;
    /// Stores the value through the members attribute (compare, approve,
    /// notify); nothing without the attribute.
    void SetBaseMembers(const WeightedGlobalIDVector& members);

    /// True when the weighting kind is "WeightedChoiceManual".
    bool UsesManualWeights() const;
    /// Switches to "WeightedNone"; identifiers and stored weights stay, so a
    /// later switch back to manual weights could still see them.
    void SetAutomaticWeights();
    /// Switches to "WeightedChoiceManual" with every member weighted `weight`
    /// (an empty value of that kind without members).
    void SetManualWeights(double weight);
};
