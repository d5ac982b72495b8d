#pragma once

// A trigger of a kind whose behaviour this build does not have yet
// (composites, transition counts, gate and server states, named and
// event-active triggers, tallies), kept exactly as the project file held
// it, so that opening and saving a project never loses it. It cannot say
// when it fires: nothing is certain, anything is possible, and an event it
// starts has no start time that can be planned. A run that would use it
// refuses when it initialises or updates it.

#include <memory>

#include "model/triggers/Trigger.h"

namespace xml {
class Group;
}

class StoredTrigger : public Trigger {
public:
    explicit StoredTrigger(Type type);
    StoredTrigger(const StoredTrigger& other);
    ~StoredTrigger() override;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return type_; }
    /// Same kind and the same stored content.
    bool Equals(const Trigger& other) const override;

    /// Its references cannot be followed: false.
    bool FindReferenceCycle(const TimeReferenceEventLookup& db, std::vector<int>& path) const override;
    /// Unknown, so it may depend on the live simulation.
    unsigned GetFiringFlags() const override { return FiringLiveState; }
    /// Throws: the kind cannot run in this build.
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    /// Throws: the kind cannot run in this build.
    void Update(const Clock& clock) override;
    /// Empty: nothing is certain.
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    /// All time.
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// All time.
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;

    /// The base's cooldown, and a copy of every child of `group`.
    bool ReadXml(const xml::Group* group) override;
    /// The stored children as read ("TriggerType" and "CooldownSeconds"
    /// included).
    bool WriteXml(xml::Group* group) const override;

private:
    Type type_;
    std::unique_ptr<xml::Group> stored_;
};
