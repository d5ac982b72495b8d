#pragma once

// The base of every trigger that wraps exactly one other trigger, its
// target, and derives its own firing from the target's. It owns a private
// copy of the target, names it after itself (its own name followed by the
// kind's path label, so names spell the path down a nested tree), passes the
// life cycle, validation, references and planning down to it, and updates it
// before its own evaluation in each frame, so the target's firing in a frame
// is visible to its owner in the same frame.

#include <memory>
#include <string>

#include "model/triggers/Trigger.h"

class SingleTrigger : public Trigger {
public:
    ~SingleTrigger() override;

    bool FindReferenceCycle(const TimeReferenceEventLookup& db, std::vector<int>& path) const override;
    /// The target's.
    bool Validate(const TimeReferenceEventLookup* db, IssueSet* issues = nullptr) const override;
    /// Kind, cooldown and an equal target.
    bool Equals(const Trigger& other) const override;
    /// The target's flags; kinds edit them.
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    bool GetEarliestGuaranteedFiringTime(const TimeReferenceEventLookup* db, const TimeRange& range,
                                         int32_t& time) const override;
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// Renames the target too.
    void SetName(const std::string& name) override;
    /// The base, then the child group "TargetTrigger" (a NeverTrigger when
    /// it is missing or unreadable; that does not fail the reading).
    bool ReadXml(const xml::Group* group) override;
    /// The base, then the child group "TargetTrigger".
    bool WriteXml(xml::Group* group) const override;
    void CollectReferences(std::vector<qx::GlobalID>& ids) const override;
    bool RemoveReference(const qx::GlobalID& id) override;
    /// The common frame step; kinds run it first and evaluate when it
    /// returns true (UpdateTarget).
    void Update(const Clock& clock) override;

    /// Whether the kind passes its target's timing through unchanged (no
    /// timers, counters or schedules of its own).
    virtual bool PreservesChildTiming() const { return true; }

    /// A copy of `target`, or a NeverTrigger for null.
    void SetTargetTrigger(const Trigger* target);
    void SetTargetTrigger(const std::shared_ptr<Trigger>& target);
    /// Never null.
    const std::shared_ptr<Trigger>& GetTargetTrigger() const { return target_; }
    /// Gives the target this trigger's name followed by the label.
    void RenameTarget();
    const std::string& GetPathLabel() const { return label_; }

protected:
    /// A NeverTrigger target.
    explicit SingleTrigger(const std::string& label);
    /// A copy of `target`, which must exist.
    SingleTrigger(const std::shared_ptr<Trigger>& target, const std::string& label);
    SingleTrigger(const Trigger& target, const std::string& label);
    SingleTrigger(const SingleTrigger& other);

    /// The target's guaranteed or possible firing seconds moved later by
    /// `seconds`; a set holding an unusable range is passed on as it is.
    TimeRangeSet DelayedGuaranteedRange(const TimeReferenceEventLookup* db, const TimeRange& range,
                                        int seconds) const;
    TimeRangeSet DelayedPossibleRange(const TimeReferenceEventLookup* db, const TimeRange& range, int seconds) const;

    /// The common frame step: false when already up to date for `clock`;
    /// otherwise synchronises the own clock, updates the target and returns
    /// true, after which the kind evaluates its rule.
    bool UpdateTarget(const Clock& clock);
    /// The target fired in the current frame.
    bool TargetFired() const { return target_->HasFiredThisFrame(); }

private:
    std::shared_ptr<Trigger> target_;
    std::string label_;
};

/// `flags` as an instant trigger's: without the interval bit, with the instant bit.
unsigned AsInstantFlags(unsigned flags);
/// `flags` as an interval trigger's.
unsigned AsIntervalFlags(unsigned flags);
