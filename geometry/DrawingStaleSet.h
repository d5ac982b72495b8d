#pragma once

#include <memory>
#include <vector>

namespace geometry {

/// The stale entries of a drawing's per-entry cache: a set of entry indices
/// kept as closed integer intervals, so that marking a long run of appended
/// entries, or a whole cache, costs a handful of intervals.
///
/// The interval container lives behind a pointer so that the drawing's header
/// does not pull it in; an empty set holds no allocation. Copies are deep.
class DrawingStaleSet {
public:
    DrawingStaleSet();
    DrawingStaleSet(const DrawingStaleSet& other);
    DrawingStaleSet(DrawingStaleSet&& other) noexcept;
    DrawingStaleSet& operator=(const DrawingStaleSet& other);
    DrawingStaleSet& operator=(DrawingStaleSet&& other) noexcept;
    ~DrawingStaleSet();

    /// Adds the single index i.
    void Insert(int i);
    /// Adds every index of the right-open range [first, last); nothing when
    /// last <= first.
    void InsertRange(int first, int last);
    /// Takes the single index i out.
    void Erase(int i);
    bool Contains(int i) const;
    bool IsEmpty() const;
    void Clear();
    /// Every index in the set, ascending.
    std::vector<int> ToVector() const;

    /// After entry i of the cache was removed: drops i and moves every larger
    /// index down by one, so a stale entry that survives stays stale at its new
    /// position.
    void RemoveEntry(int i);
    /// After the listed entries (distinct, any order) were removed: drops the
    /// listed indices and moves every other index s down by the number of
    /// listed indices below s.
    void RemoveEntries(std::vector<int> removed);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace geometry
