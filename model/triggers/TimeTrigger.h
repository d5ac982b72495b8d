#pragma once

// Triggers that fire by the simulation clock alone: at a second, from a
// second on, or before it. The second is a TimeReference (absolute, after
// the simulation start, before its end, or after another event's start);
// the comparison says how the clock meets it. One class serves the five
// time kinds, which differ only in their kind number and in the reference
// their makers build:
//
//   TriggerTimeAbsolute         absolute, offset seconds      (at)
//   TriggerTimeSimulationStart  after simulation start        (at)
//   TriggerTimeSimulationEnd    from simulation end           (at)
//   TriggerTimeEventStart       after an event's start        (at)
//   TriggerTimeRange            any reference, any comparison

#include <cstdint>

#include "attributes/TimeReference.h"
#include "model/triggers/Trigger.h"

class TimeTrigger : public Trigger {
public:
    /// How the clock is compared with the referenced second; project files
    /// store the identifiers of GetCompareTypeNameTable under "CompareType".
    enum CompareType : int32_t {
        CompareEqual = 0,
        CompareEqualOrGreater = 1,
        CompareGreater = 2,
        CompareEqualOrLess = 3,
        CompareLess = 4,
    };

    /// Of the kind, with the reference its maker would build at offset 0
    /// (unset for the range kind) and the comparison "at".
    explicit TimeTrigger(Type type);
    TimeTrigger(Type type, const TimeReference& reference, int32_t compare = CompareEqual);

    /// Fires when the simulation starts, offset seconds later.
    static std::unique_ptr<TimeTrigger> SimulationStart(int32_t offset = 0);
    static std::unique_ptr<TimeTrigger> Absolute(int32_t seconds);
    static std::unique_ptr<TimeTrigger> SimulationEnd(int32_t offset);
    static std::unique_ptr<TimeTrigger> EventStart(const qx::GlobalID& event, int32_t offset);

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return type_; }
    /// Same kind, cooldown, comparison and time reference.
    bool Equals(const Trigger& other) const override;

    /// The time reference's check; an unset reference fails.
    bool Validate(const TimeReferenceEventLookup* db, IssueSet* issues = nullptr) const override;
    bool FindReferenceCycle(const TimeReferenceEventLookup& db, std::vector<int>& path) const override;
    /// Instant for "at", interval for every other comparison.
    unsigned GetFiringFlags() const override;
    /// The target frame: frame rate x the resolved second (negative when the
    /// reference does not resolve, so "at", "at or under" and "under" never
    /// fire and the others always do).
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    bool GetEarliestGuaranteedFiringTime(const TimeReferenceEventLookup* db, const TimeRange& range,
                                         int32_t& time) const override;
    /// One range by the comparison around the resolved second t: [t, t+1),
    /// from t, from t+1, before t+1, before t (unbounded for a comparison
    /// outside the table); empty when the reference does not resolve. Not
    /// clipped to `range`.
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    /// The same as the guaranteed set: the clock alone decides.
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// Empty: no live state is needed.
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// Compares the current frame with the target frame and fires.
    void Update(const Clock& clock) override;
    /// The target frame in whole seconds; 0 before Initialize.
    int GetFiringTimeInSeconds() const;
    int32_t GetTargetFrame() const { return targetFrame_; }

    TimeTrigger* AsTimeTrigger() override { return this; }
    const TimeTrigger* AsTimeTrigger() const override { return this; }

    /// The referenced event, when there is one.
    void CollectReferences(std::vector<qx::GlobalID>& ids) const override;
    /// Forgets the referenced event (kind and offset stay).
    bool RemoveReference(const qx::GlobalID& id) override;

    /// The base, then "CompareType" (missing: "at"; unknown: -1, which never
    /// fires) and the group "TimeReference", which must be there.
    bool ReadXml(const xml::Group* group) override;
    /// The base, then the group "TimeReference" and "CompareType".
    bool WriteXml(xml::Group* group) const override;

    const TimeReference& GetTimeReference() const { return reference_; }
    void SetTimeReference(const TimeReference& reference) { reference_ = reference; }
    int32_t GetCompareType() const { return compare_; }
    void SetCompareType(int32_t compare) { compare_ = compare; }

private:
    Type type_;
    TimeReference reference_;
    int32_t compare_ = CompareEqual;
    int32_t targetFrame_ = -1;
};

/// The comparison table (context "ctxCompareType"): default -1, "<unknown>".
const EnumNameTable& GetCompareTypeNameTable();

/// The time trigger that stands for a time reference: absolute, simulation
/// start, simulation end or event start by the reference's kind, with its
/// offset (and event); null for any other kind.
std::unique_ptr<Trigger> CreateTimeTrigger(const TimeReference& reference);
