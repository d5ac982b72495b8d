#pragma once

#include <cstdint>
#include <vector>

#include "results/IdFrameSpan.h"

namespace resultdb {

/// Agent or object identifiers, sorted ascending without repeats.
class IdSet {
public:
    IdSet() = default;
    IdSet(const IdSet&) = default;
    IdSet(IdSet&&) noexcept = default;
    IdSet& operator=(const IdSet&) = default;
    IdSet& operator=(IdSet&&) noexcept = default;

    /// Takes over the vector, then sorts it and drops repeats.
    static IdSet IdSetFromVector(std::vector<std::int32_t>&& ids);
    static IdSet FromVector(const std::vector<std::int32_t>& ids);
    static IdSet IdSetFromSpans(const std::vector<IdFrameSpan>& spans);

    void CopyAssign(const IdSet& other) { ids_ = other.ids_; }
    void MoveAssign(IdSet&& other) { ids_ = std::move(other.ids_); }
    void Clear() { ids_.clear(); }

    bool Contains(std::int32_t id) const;
    int Size() const { return static_cast<int>(ids_.size()); }
    std::int32_t Get(int position) const { return ids_[static_cast<std::size_t>(position)]; }
    std::vector<std::int32_t>::const_iterator begin() const { return ids_.begin(); }
    std::vector<std::int32_t>::const_iterator end() const { return ids_.end(); }
    const std::vector<std::int32_t>& GetIds() const { return ids_; }

    IdSet Difference(const IdSet& other) const;
    IdSet Intersection(const IdSet& other) const;
    IdSet Union(const IdSet& other) const;
    IdSet SymmetricDifference(const IdSet& other) const;

    friend bool operator==(const IdSet&, const IdSet&) = default;

private:
    std::vector<std::int32_t> ids_;
};

}  // namespace resultdb
