#pragma once

// The trip a query follows: a named trip object by identifier (kind 0) or a
// trip of its own (kind 1). Only the reference part exists so far; the
// owned trip and the XML form come with the trips themselves.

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

    /// The trip reference of a trip value (null when that value is empty);
    /// for a value of any other class one shared default reference.
    static const std::unique_ptr<TripReference>& GetDefault(const AttributeData& value);

    /// A deep copy, owned by the caller.
    virtual std::unique_ptr<TripReference> Clone() const;
    /// Same kind and same named trip.
    virtual bool Equals(const TripReference& other) const;
    /// Appends the named trip's identifier when it is not nil.
    virtual void CollectReferences(std::vector<qx::GlobalID>& ids) const;
    /// Forgets the named trip when it is `id`; true when it did.
    virtual bool RemoveReference(const qx::GlobalID& id);
    /// Not built yet: writes nothing and answers false.
    virtual bool WriteXml(xml::Group* group) const;

    int GetKind() const { return kind_; }
    const qx::GlobalID& GetReferencedID() const { return referencedID_; }

private:
    int kind_ = S_KindOwned;
    qx::GlobalID referencedID_;
};

/// The trip reference a group describes; none until the trips' XML form is
/// built.
std::unique_ptr<TripReference> ReadTripReferenceXml(const xml::Group* group);

}  // namespace query
