#pragma once

// The trigger as far as the project objects need it: the condition that
// starts an event, held as an attribute value, copied, compared, stored in a
// project file and asked when it fires within the simulated period.
//
// Running triggers frame by frame (initialise, update with the clock, fire,
// cooldown) belongs to the simulation and the trigger family built with it;
// those kinds extend this base. Until then the time triggers (TimeTrigger)
// are the only kinds with behaviour, and a stored trigger of any other kind
// is kept exactly as the file holds it (StoredTrigger).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GlobalID.h"

class EnumNameTable;
class TimeRange;
class TimeReferenceEventLookup;
class TimeTrigger;

namespace xml {
class Group;
}

class Trigger {
public:
    /// Kind numbers; project files store their identifiers under "TriggerType".
    enum Type : int32_t {
        TriggerInvalid = -1,
        TriggerNever = 0,
        TriggerObjectReference = 1,
        TriggerRepeat = 2,
        TriggerNot = 3,
        TriggerAllOf = 4,
        TriggerAnyOf = 5,
        TriggerNoneOf = 6,
        TriggerBegin = 7,
        TriggerEnd = 8,
        TriggerWhile = 9,
        TriggerTimeAbsolute = 10,
        TriggerTimeSimulationStart = 11,
        TriggerTimeSimulationEnd = 12,
        TriggerTimeEventStart = 13,
        TriggerTransition = 14,
        TriggerDuration = 15,
        TriggerFrameDelay = 16,
        TriggerSecondsDelayBefore = 17,
        TriggerSecondsDelayAfter = 18,
        TriggerEventLive = 19,
        TriggerTimeRange = 20,
        TriggerGateState = 21,
        TriggerServerState = 22,
        TriggerScheduled = 23,
        TriggerTally = 24,
    };

    virtual ~Trigger();

    /// A deep copy of the same class, owned by the caller.
    virtual std::unique_ptr<Trigger> Clone() const = 0;
    virtual int GetType() const = 0;
    /// Same kind and cooldown.
    virtual bool Equals(const Trigger& other) const;

    /// Checks the objects the trigger names; true here.
    virtual bool Validate(const TimeReferenceEventLookup* events) const;
    /// True when following the trigger's references leads back to an object
    /// index in `chain`; false here.
    virtual bool FindCircularReference(const TimeReferenceEventLookup& events, std::vector<int>& chain) const;
    /// The seconds of `range` in which the trigger is certain to fire, into
    /// `ranges` (emptied first); an empty list means it never does. False
    /// when the kind cannot tell without running (every kind but the time
    /// triggers today).
    virtual bool GetGuaranteedFiringTimeRanges(const TimeReferenceEventLookup* events, const TimeRange& range,
                                               std::vector<TimeRange>& ranges) const;
    /// The start of the one range in which the trigger is certain to fire
    /// (the start of `range` for a range without a start); false, with 0,
    /// when there is no such single range or the kind cannot tell.
    bool GetSingleFiringStart(const TimeReferenceEventLookup* events, const TimeRange& range, int32_t& start) const;

    virtual TimeTrigger* AsTimeTrigger();
    virtual const TimeTrigger* AsTimeTrigger() const;

    /// Appends the identifiers of the objects the trigger names; none here.
    virtual void CollectReferences(std::vector<qx::GlobalID>& ids) const;
    /// Forgets every reference to `id`; true when one was forgotten.
    virtual bool RemoveReference(const qx::GlobalID& id);

    /// Reads "CooldownSeconds" (0 when missing or no number; negative raised
    /// to 0). A null group logs that the definition is corrupt: false.
    virtual bool ReadXml(const xml::Group* group);
    /// Adds "TriggerType" (the kind's identifier) and "CooldownSeconds";
    /// false for a null group.
    virtual bool WriteXml(xml::Group* group) const;

    /// Whole seconds after a firing in which the trigger cannot fire again.
    int32_t GetCooldownSeconds() const { return cooldownSeconds_; }
    /// Negative values become 0.
    void SetCooldownSeconds(int32_t seconds);

protected:
    Trigger() = default;
    Trigger(const Trigger&) = default;
    Trigger& operator=(const Trigger&) = default;

private:
    int32_t cooldownSeconds_ = 0;
};

/// The kind table (context "ctxTriggerType"): default -1, "<unknown>",
/// "Undefined".
const EnumNameTable& GetTriggerTypeNameTable();

/// A new trigger of the kind that the group's "TriggerType" names, after it
/// has read the group: a time trigger for the time kinds, a StoredTrigger
/// holding the group for every other listed kind. Null for a null group, an
/// unlisted kind or a trigger that fails to read itself.
std::unique_ptr<Trigger> ReadTriggerXml(const xml::Group* group);
