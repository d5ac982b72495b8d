#pragma once

// How a time reference finds objects by identifier; a project answers it
// through model/events/ObjectDBEventLookup.

#include <string>

#include "core/GlobalID.h"

class TimeReferenceEvent;

class TimeReferenceEventLookup {
public:
    virtual ~TimeReferenceEventLookup() = default;

    /// The event with the identifier; null when no object has it or the
    /// object is not an event.
    virtual const TimeReferenceEvent* FindEvent(const qx::GlobalID& id) const = 0;

    /// Whether some object, event or not, has the identifier.
    virtual bool HasObject(const qx::GlobalID& id) const = 0;

    /// The name of the object with the identifier; false when none has it.
    virtual bool FindObjectName(const qx::GlobalID& id, std::string& name) const = 0;
};
