#pragma once

// The transition base as far as attribute values need it. The concrete
// transitions and their counting against results belong to the query
// filters and transitions.

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"

class ObjectDB;

namespace xml {
class Group;
}

namespace query {

class Transition {
public:
    virtual ~Transition();

    /// A new transition of the same class, owned by the caller.
    virtual std::unique_ptr<Transition> Clone() const = 0;
    /// The kind code in GetTransitionKindNameTable.
    virtual int GetType() const = 0;
    virtual bool Equals(const Transition& other) const = 0;
    /// Empties `message` and checks the transition; without a database only
    /// its own settings are checked.
    virtual bool Validate(const ObjectDB* db, std::string& message) const;
    /// Appends the identifiers of the objects the transition names; none here.
    virtual void CollectReferences(std::vector<qx::GlobalID>& ids) const;
    /// Drops every reference to `id`; true when one was dropped.
    virtual bool RemoveReference(const qx::GlobalID& id);
    /// False for a null group; true only when its "TransitionType" names
    /// this transition's kind.
    virtual bool ReadXml(const xml::Group* group);
    /// False for a null group; else adds "TransitionType" with the kind's
    /// identifier.
    virtual bool WriteXml(xml::Group* group) const;

    const std::string& GetTypeIdentifier() const;

protected:
    Transition() = default;
    Transition(const Transition&) = default;
    Transition& operator=(const Transition&) = default;
};

}  // namespace query
