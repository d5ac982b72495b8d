#include "geometry/DrawingStaleSet.h"

#include <algorithm>
#include <boost/icl/interval_set.hpp>

namespace geometry {

struct DrawingStaleSet::Impl {
    boost::icl::interval_set<int> set;
};

namespace {

using Interval = boost::icl::discrete_interval<int>;

}  // namespace

DrawingStaleSet::DrawingStaleSet() = default;

DrawingStaleSet::DrawingStaleSet(const DrawingStaleSet& other)
    : impl_(other.impl_ != nullptr ? std::make_unique<Impl>(*other.impl_) : nullptr)
{
}

DrawingStaleSet::DrawingStaleSet(DrawingStaleSet&& other) noexcept = default;

DrawingStaleSet& DrawingStaleSet::operator=(const DrawingStaleSet& other)
{
    if (this != &other) {
        impl_ = other.impl_ != nullptr ? std::make_unique<Impl>(*other.impl_) : nullptr;
    }
    return *this;
}

DrawingStaleSet& DrawingStaleSet::operator=(DrawingStaleSet&& other) noexcept = default;

DrawingStaleSet::~DrawingStaleSet() = default;

void DrawingStaleSet::Insert(int i)
{
    if (impl_ == nullptr) impl_ = std::make_unique<Impl>();
    impl_->set.add(Interval::closed(i, i));
}

void DrawingStaleSet::InsertRange(int first, int last)
{
    if (last <= first) return;
    if (impl_ == nullptr) impl_ = std::make_unique<Impl>();
    impl_->set.add(Interval::right_open(first, last));
}

void DrawingStaleSet::Erase(int i)
{
    if (impl_ == nullptr) return;
    impl_->set.subtract(Interval::closed(i, i));
    if (impl_->set.empty()) impl_.reset();
}

bool DrawingStaleSet::Contains(int i) const
{
    return impl_ != nullptr && boost::icl::contains(impl_->set, i);
}

bool DrawingStaleSet::IsEmpty() const
{
    return impl_ == nullptr || impl_->set.empty();
}

void DrawingStaleSet::Clear()
{
    impl_.reset();
}

std::vector<int> DrawingStaleSet::ToVector() const
{
    std::vector<int> indices;
    if (impl_ == nullptr) return indices;
    for (const Interval& interval : impl_->set) {
        for (int i = boost::icl::first(interval); i <= boost::icl::last(interval); ++i) {
            indices.push_back(i);
        }
    }
    return indices;
}

void DrawingStaleSet::RemoveEntry(int i)
{
    if (impl_ == nullptr) return;
    impl_->set.subtract(Interval::closed(i, i));
    // Every interval above i moves down by one; intervals below stay.
    boost::icl::interval_set<int> renumbered;
    for (const Interval& interval : impl_->set) {
        int first = boost::icl::first(interval);
        int last = boost::icl::last(interval);
        if (first > i) --first;
        if (last > i) --last;
        renumbered.add(Interval::closed(first, last));
    }
    impl_->set.swap(renumbered);
    if (impl_->set.empty()) impl_.reset();
}

void DrawingStaleSet::RemoveEntries(std::vector<int> removed)
{
    if (impl_ == nullptr || removed.empty()) return;
    std::sort(removed.begin(), removed.end());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());

    boost::icl::interval_set<int> renumbered;
    std::size_t below = 0;  // listed indices smaller than the current one
    for (const int s : ToVector()) {
        while (below < removed.size() && removed[below] < s) ++below;
        if (below < removed.size() && removed[below] == s) continue;
        renumbered.add(Interval::closed(s - static_cast<int>(below), s - static_cast<int>(below)));
    }
    impl_->set.swap(renumbered);
    if (impl_->set.empty()) impl_.reset();
}

}  // namespace geometry
