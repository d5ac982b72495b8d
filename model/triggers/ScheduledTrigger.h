#pragma once

// After its target fires, fires at a list of offsets in whole seconds from
// the second of that firing. Scheduled trigger ranges build it. While a
// series is pending the target is ignored.

#include <memory>
#include <unordered_set>
#include <vector>

#include "model/triggers/SingleTrigger.h"

class ScheduledTrigger : public SingleTrigger {
public:
    ScheduledTrigger();
    ScheduledTrigger(const std::shared_ptr<Trigger>& target, std::vector<int32_t> offsets);
    /// Everything, a pending series included.
    ScheduledTrigger(const ScheduledTrigger& other) = default;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerScheduled; }
    /// The SingleTrigger test and the same offsets in the same order.
    bool Equals(const Trigger& other) const override;
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    /// One series of the offsets at the earliest start of the target's set,
    /// then at its earliest start after that series, and so on within
    /// `range`.
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// The target's part, then "TimesInSeconds"; false when no offset was
    /// read.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    void Update(const Clock& clock) override;
    bool PreservesChildTiming() const override { return false; }

    const std::vector<int32_t>& GetOffsets() const { return offsets_; }
    void SetOffsets(std::vector<int32_t> offsets) { offsets_ = std::move(offsets); }

private:
    TimeRangeSet Scheduled(TimeRangeSet target, const TimeRange& range) const;

    std::vector<int32_t> offsets_;
    bool armed_ = false;
    std::unordered_set<int32_t> pendingSeconds_;
};
