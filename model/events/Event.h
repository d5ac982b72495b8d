#pragma once

// Event: the base of every project object that creates agents or acts on
// the scene while a simulation runs (journeys, circulations, evacuations,
// vehicle arrivals, broadcasts, gate and server access, tally changes,
// reference times). It is object kind 2; its event type is its sub-kind.
//
//   start        from the first of its StartTime (a time reference),
//                StartTrigger (a trigger) attributes that it has: the
//                trigger, time reference and start second that stand for it
//   validation   circular start references (6010), a start trigger that can
//                never fire (6029), a population count below 1 (6006)
//   schedule     with arrival type "Weighted curve", editing the schedule
//                sets the count to the sum of its positive pairs, and
//                editing the count scales those pairs to it
//   compiled     its own random generator, seeded from the project seed and
//                its name, and the drivers of the bases MultiDriverEvent ...
//
// Events also answer time references that name them (TimeReferenceEvent):
// a reference "30 s after the start of event E" resolves through E's start.
//
// The trigger-range start (ActiveRange) of the driven event kinds, the
// event recorder, the run-time calls and the agent colour schemes belong to
// kinds and subsystems not built yet; ActiveRange is not consulted.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/objects/SimObject.h"
#include "attributes/TimeReference.h"
#include "attributes/TimeReferenceEvent.h"
#include "model/events/EventEnums.h"

class EventDriver;
class RandomGenerator;
class TimeRange;
class TimeReferenceEventLookup;
class Trigger;

class Event : public SimObject, public TimeReferenceEvent, public qx::EventEnums {
public:
    Event(const qx::GlobalID& globalId, int index, std::string name);
    /// Uninitialises first.
    ~Event() override;

    /// SimObjectEvent (2).
    int GetTypeId() const override;
    /// The event type.
    int GetSubTypeId() const override;
    /// The event type's identifier ("EventJourney").
    std::string GetSubTypeName() const override;
    /// The event type's translated display name ("Journey").
    std::string GetTypeDisplayName() const override;

    virtual int GetEventType() const = 0;

    // ---- Start -------------------------------------------------------------
    /// A copy of the StartTrigger value; else the time trigger standing for
    /// the StartTime value; else null.
    virtual std::unique_ptr<Trigger> GetStartTrigger() const;
    /// The StartTime value; else the time reference of a time start trigger;
    /// else an unset reference.
    virtual TimeReference GetStartTimeReference() const;
    /// The start in whole seconds within `range`, from the first start
    /// attribute the event has; false with 0 when it has none or it yields
    /// no single start.
    bool ResolveStartTime(const TimeReferenceEventLookup& events, const TimeRange& range, int32_t& seconds) const;
    /// Whether following the event's start references leads back into
    /// `chain` (object indices visited so far).
    bool FindStartCircularReference(const TimeReferenceEventLookup& events, std::vector<int>& chain) const;

    // TimeReferenceEvent
    int GetObjectIndex() const override;
    bool GetEventStartTime(const TimeReferenceEventLookup& events, const TimeRange& range,
                           int32_t& seconds) const override;
    bool FindEventCircularReference(const TimeReferenceEventLookup& events, std::vector<int>& chain) const override;

    // ---- Validation ----------------------------------------------------------
    /// True.
    bool IsValid(std::string& reason) const override;
    /// The attribute checks, then the start checks (see the file comment).
    bool Validate(IssueSet& issues) override;
    /// PopulationCount below 1: 6006 with minimum 1.
    bool ValidateAttribute(const Attribute* attribute, IssueSet& issues) override;
    /// PopulationCount and DurationDistribution only for arrival types 1 and
    /// 2, PopulationScheduleData only for 3, ColorScheme only for colour
    /// type 4.
    bool IsAttributeInUse(const Attribute& attribute) const override;

    // ---- Changes ---------------------------------------------------------------
    /// The schedule-and-count rule of the file comment.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;

    // ---- Compiling ---------------------------------------------------------------
    /// The object-model step, then a new generator seeded with
    /// GetRandomSeed(project seed).
    bool CompileForSimulation(const Settings& settings) override;
    /// Names an unnamed driver after the event, gives an ownerless one the
    /// event's index and a generator of its own seeded from the event's
    /// generator, then compiles it. False, and nothing changed, when the
    /// event is in no database or not initialised, or without a driver.
    bool CompileDriver(const Settings& settings, const std::shared_ptr<EventDriver>& driver);
    /// The event's generator; null until compiled.
    const std::shared_ptr<RandomGenerator>& GetRandomGenerator() const { return randomGenerator_; }

    // ---- Gathering -----------------------------------------------------------------
    /// The objects a (weighted) identifier list attribute names, groups
    /// replaced by their members, with weights: 1/n each for a list without
    /// hand-set weights, else the listed weights (spread over a group's
    /// members by their own weights). Unknown identifiers are skipped.
    void ResolveWeightedObjects(int attributeId, std::vector<SimObject*>& objects,
                                std::vector<double>& weights) const;

private:
    std::shared_ptr<RandomGenerator> randomGenerator_;
};
