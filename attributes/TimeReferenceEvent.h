#pragma once

// What a time reference needs of the event it names; model/events/Event
// implements it.

#include <cstdint>
#include <vector>

class TimeRange;
class TimeReferenceEventLookup;

class TimeReferenceEvent {
public:
    virtual ~TimeReferenceEvent() = default;

    /// The event's index in the object database: the links of a reference chain.
    virtual int GetObjectIndex() const = 0;

    /// The event's start in whole seconds within `range`, taken from the
    /// event's own time reference, trigger or trigger range (which may name
    /// further events through `events`); false when it yields none.
    virtual bool GetEventStartTime(const TimeReferenceEventLookup& events, const TimeRange& range,
                                   int32_t& seconds) const = 0;

    /// Follows the event's own time references, triggers and trigger ranges
    /// with the same chain of visited object indices; true when one leads
    /// back into the chain.
    virtual bool FindEventCircularReference(const TimeReferenceEventLookup& events,
                                            std::vector<int>& chain) const = 0;
};
