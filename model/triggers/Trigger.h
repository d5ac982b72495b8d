#pragma once

// A trigger decides on which simulation frames something happens. Events,
// trigger ranges, named trigger objects and composite triggers hold triggers
// (always their own copies). Before a run the owner initialises the trigger;
// then, once per frame, it calls Update with the simulation clock and asks
// HasFiredThisFrame; after the run it uninitialises it.
//
// Each trigger keeps its own copy of the last clock it has seen, so a trigger
// reached several times in one frame (a child updated by its parent and by
// another owner) evaluates once. A firing latches the frame; the cooldown
// keeps the trigger from firing again for a number of seconds.
//
// Outside a run a trigger answers planning questions in whole seconds of
// simulated time: when it is certain to fire, when it may fire, and when its
// decision depends on the live state of the simulation.
//
// References to other objects (events) are resolved through the project's
// event lookup, passed as `db`; it may be null outside a project.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/GlobalID.h"
#include "core/TimeRangeSet.h"
#include "model/objects/CircularlyReferenceable.h"

class EnumNameTable;
class IssueSet;
class Settings;
class TimeRange;
class TimeReferenceEventLookup;
class TimeTrigger;

namespace xml {
class Group;
}

class Trigger : public CircularlyReferenceable {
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

    /// How a trigger fires (GetFiringFlags).
    enum FiringFlag : unsigned {
        FiringInstant = 0x2,    ///< on single frames
        FiringInterval = 0x4,   ///< on every frame of an interval
        FiringComposite = 0x8,  ///< combines several child triggers
        FiringLiveState = 0x10, ///< depends on the live simulation, not on the schedule
    };

    ~Trigger() override;

    /// Follows the references through the project's events
    /// (FindReferenceCycle); false without a database.
    bool FindCircularReference(const std::shared_ptr<ObjectDB>& db, std::vector<int>& path) const final;
    /// True when following the trigger's references leads back to an object
    /// index in `path` (which then holds the cycle).
    virtual bool FindReferenceCycle(const TimeReferenceEventLookup& db, std::vector<int>& path) const = 0;

    /// A deep copy of the same class, owned by the caller: fresh clock, no
    /// latch, not initialised.
    virtual std::unique_ptr<Trigger> Clone() const = 0;
    /// Checks the objects the trigger names; problems go to `issues` when
    /// given. True here.
    virtual bool Validate(const TimeReferenceEventLookup* db, IssueSet* issues = nullptr) const;
    /// Same kind and cooldown; names, clocks and latches are not compared.
    virtual bool Equals(const Trigger& other) const;

    /// FiringFlag bits with references resolved; the database-free answer here.
    virtual unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const;
    virtual unsigned GetFiringFlags() const = 0;

    /// Prepares for a run: clock back to frame 0 (frame length kept), latch
    /// cleared. Kinds that prepare more do nothing when already initialised.
    virtual bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings);
    /// The same resets, and no longer initialised.
    virtual bool Uninitialize();

    virtual TimeTrigger* AsTimeTrigger();
    virtual const TimeTrigger* AsTimeTrigger() const;

    /// The start of the one range in which the trigger is certain to fire
    /// (the start of `range` for a range without a start); false, with 0,
    /// when there is no such single range.
    bool GetSingleFiringStart(const TimeReferenceEventLookup* db, const TimeRange& range, int32_t& start) const;
    /// The earliest second at which the trigger is certain to fire; here the
    /// start of `range`, false.
    virtual bool GetEarliestGuaranteedFiringTime(const TimeReferenceEventLookup* db, const TimeRange& range,
                                                 int32_t& time) const;
    /// Seconds in which the trigger is certain to fire.
    virtual TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                      const TimeRange& range) const = 0;
    /// Seconds in which it may fire.
    virtual TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                    const TimeRange& range) const = 0;
    /// Seconds during which its decision depends on the live simulation.
    virtual TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const = 0;

    virtual void SetName(const std::string& name);
    const std::string& GetName() const { return name_; }

    virtual int GetType() const = 0;
    /// The translated display text of the kind.
    std::string GetTypeText() const;

    /// Reads "CooldownSeconds" (0 when missing or no number; negative raised
    /// to 0). A null group logs that the definition is corrupt: false.
    virtual bool ReadXml(const xml::Group* group);
    /// Adds "TriggerType" (the kind's identifier) and "CooldownSeconds";
    /// false for a null group.
    virtual bool WriteXml(xml::Group* group) const;

    /// Appends the identifiers of the objects the trigger names; none here.
    virtual void CollectReferences(std::vector<qx::GlobalID>& ids) const;
    /// Forgets every reference to `id`; true when one was forgotten.
    virtual bool RemoveReference(const qx::GlobalID& id);

    /// The frame step: brings the own clock up to date; kinds then evaluate
    /// their condition for the current frame and Fire when it holds.
    virtual void Update(const Clock& clock);
    /// Not fired in this frame and, after an earlier firing, the cooldown
    /// has elapsed.
    virtual bool CanFire() const;
    virtual bool HasFiredThisFrame() const;
    /// Latches the current frame when CanFire; otherwise nothing.
    virtual void Fire();

    /// The own clock has been set from a simulation clock since the last
    /// reset and is not behind `clock`.
    bool IsUpToDate(const Clock& clock) const;

    /// Whole seconds after a firing in which the trigger cannot fire again.
    int32_t GetCooldownSeconds() const { return cooldownSeconds_; }
    /// Negative values become 0.
    void SetCooldownSeconds(int32_t seconds);

    bool IsInitialized() const { return initialised_; }
    /// The last simulation clock seen.
    const Clock& GetClock() const { return clock_; }
    /// The frame of the last firing since the reset; -1 when none.
    int32_t GetFiredFrame() const { return firedFrame_; }

protected:
    Trigger() = default;
    /// Name and cooldown; a fresh clock, no latch, not initialised.
    Trigger(const Trigger& other);
    Trigger& operator=(const Trigger&) = delete;

private:
    void ResetRunState();

    bool initialised_ = false;
    std::string name_;
    int32_t cooldownSeconds_ = 0;
    Clock clock_;
    int32_t firedFrame_ = -1;
    bool fired_ = false;
};

/// The kind table (context "ctxTriggerType"): default -1, "<unknown>",
/// "Undefined".
const EnumNameTable& GetTriggerTypeNameTable();
