#pragma once

// The drivers of an event filed by the time range in which each can be active
// (whole seconds), so that a frame visits only the drivers whose range holds
// the current time. Four buckets: closed ranges (instant, bounded) in an
// interval tree, ranges open at the end in a map by start, ranges open at the
// start in a map by end, and the rest (unbounded) in a list visited always.
//
// The index holds shared references; the event owns its drivers.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/DriverIntervalTree.h"
#include "core/TimeRange.h"

template <class Driver>
class DriverTimeIndex {
public:
    using Entry = std::pair<TimeRange, std::shared_ptr<Driver>>;

    /// Files every entry by the kind of its range, replacing what was filed.
    void Build(const std::vector<Entry>& entries)
    {
        Clear();
        std::vector<Entry> closed;
        for (const Entry& entry : entries) {
            const TimeRange& range = entry.first;
            switch (range.GetType()) {
            case TimeRangeInstant:
            case TimeRangeBounded:
                closed.push_back(entry);
                break;
            case TimeRangeBoundedStart:
                byStart_.emplace(static_cast<double>(range.GetStart()), entry.second);
                break;
            case TimeRangeBoundedEnd:
                byEnd_.emplace(static_cast<double>(range.GetEnd()), entry.second);
                break;
            default:
                always_.push_back(entry.second);
                break;
            }
        }
        tree_ = std::make_shared<DriverIntervalTree<Driver>>(std::move(closed));
    }

    void Clear()
    {
        tree_.reset();
        byStart_.clear();
        byEnd_.clear();
        always_.clear();
    }

    /// Calls `f` with every driver whose range holds the time x (seconds):
    /// the tree's, then those open at the end, then those open at the start,
    /// then the unbounded ones.
    template <class F>
    void ForEachActiveAt(double x, F&& f) const
    {
        if (tree_)
            tree_->ForEachContaining(x, f);
        for (auto it = byStart_.begin(); it != byStart_.end() && x >= it->first; ++it)
            f(it->second);
        for (auto it = byEnd_.rbegin(); it != byEnd_.rend() && it->first > x; ++it)
            f(it->second);
        for (const auto& driver : always_)
            f(driver);
    }

    template <class F>
    void ForEachActiveAtSecond(int second, F&& f) const
    {
        ForEachActiveAt(static_cast<double>(second), std::forward<F>(f));
    }

private:
    std::shared_ptr<DriverIntervalTree<Driver>> tree_;
    std::multimap<double, std::shared_ptr<Driver>> byStart_;
    std::multimap<double, std::shared_ptr<Driver>> byEnd_;
    std::vector<std::shared_ptr<Driver>> always_;
};
