#pragma once

// The trip a query follows: a named trip object by identifier (kind 0) or a
// trip of its own (kind 1); a stored kind outside these stays as it is and
// names no trip. Only what attribute values need exists so far: the owned
// trip itself (its nodes and node types) comes with the trips of the query
// framework, so a kind-1 reference here never holds a trip.

#include <memory>
#include <vector>

#include "core/GlobalID.h"

class AttributeData;

namespace xml {
class Group;
}

namespace query {

class TripReference {
public:
    static constexpr int S_KindNamed = 0;
    static constexpr int S_KindOwned = 1;

    /// Kind 1 (a trip of its own), no trip, nil identifier: the default of
    /// the trip attributes.
    TripReference() = default;
    /// A reference to the named trip `id`.
    explicit TripReference(const qx::GlobalID& id);
    TripReference(const TripReference&) = default;
    virtual ~TripReference();

    /// The trip reference of a value whose class is exactly TripAttributeData
    /// (null when that value is empty); for any other value one shared
    /// default reference, built on first use. The caller gets no ownership.
    static const std::unique_ptr<TripReference>& GetDefault(const AttributeData& value);

    /// Forgets the named trip when it is `id`; true when it did.
    virtual bool RemoveReference(const qx::GlobalID& id);

    /// A deep copy, owned by the caller.
    std::unique_ptr<TripReference> Clone() const;
    /// Different kinds differ; two kind-1 references without a trip are
    /// equal; otherwise the named trip identifiers decide.
    bool Equals(const TripReference& other) const;
    /// Kind 0 appends the named trip's identifier when it is not nil; other
    /// kinds name no object here.
    void CollectReferences(std::vector<qx::GlobalID>& ids) const;
    /// Writes "Type" (integer), then "TripID" for kind 0 or the group "Trip"
    /// for kind 1 (the empty default trip, since none is held). False only
    /// for a null group.
    bool WriteXml(xml::Group* group) const;

    int GetKind() const { return kind_; }
    const qx::GlobalID& GetReferencedID() const { return referencedID_; }

private:
    friend std::unique_ptr<TripReference> ReadTripReferenceXml(const xml::Group* group);
    TripReference(int kind, const qx::GlobalID& id);

    int kind_ = S_KindOwned;
    qx::GlobalID referencedID_;
};

/// The trip reference a group describes, or none: none for a null group, a
/// missing or unreadable "Type", or a kind-1 reference whose "Trip" group is
/// missing, is no group, or lists nodes (an owned trip cannot be held yet, and
/// dropping its nodes would lose them). A malformed "TripID" reads as nil.
std::unique_ptr<TripReference> ReadTripReferenceXml(const xml::Group* group);

}  // namespace query
