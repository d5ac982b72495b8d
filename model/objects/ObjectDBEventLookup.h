#pragma once

// How time references find events in a project: through its object
// database. Make one where a time reference is resolved or checked against
// the project; it holds the database by reference and must not outlive it.

#include <string>

#include "attributes/TimeReferenceEventLookup.h"

class ObjectDB;

class ObjectDBEventLookup : public TimeReferenceEventLookup {
public:
    explicit ObjectDBEventLookup(const ObjectDB& db);

    /// The event with the identifier; null when no object has it or the
    /// object is not an event.
    const TimeReferenceEvent* FindEvent(const qx::GlobalID& id) const override;
    bool HasObject(const qx::GlobalID& id) const override;
    bool FindObjectName(const qx::GlobalID& id, std::string& name) const override;

private:
    const ObjectDB& db_;
};
