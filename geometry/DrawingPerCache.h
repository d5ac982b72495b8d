#pragma once

#include "core/Exception.h"

// Per-entry caches of a drawing: one value per point or per shape, computed
// when first asked for and kept until an edit marks it stale.
//
//   not built ── Get(i) ──────────> built, every entry but i stale
//             └─ UpdateAll ───────> built, nothing stale
//   built ── MarkStale/Append/Erase ─> built, more or renumbered stale entries
//   any   ── Clear ──────────────────> not built
//
// The value vector may be shared with the same cache of a copy of the
// drawing; it is copied before this cache writes it (copy-on-write), so a
// copy never sees another copy's recomputation. The stale set is never shared.
//
// Threads: the reading operations (Get, UpdateAll, GetAll) may run on several
// threads at once on one drawing. They take this cache's lock only while
// something is stale or the cache is not built; once everything is current
// they read without locking. A reference handed out stays valid until the
// next editing operation (MarkStale, Append, Erase, Clear, GetAllForWrite) of
// the same cache; edits, like every edit of a drawing, need exclusive access.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/Mutex.h"
#include "app/ScopedLock.h"
#include "geometry/DrawingStaleSet.h"

namespace geometry {

class DrawingGeometry;

namespace drawing_cache_detail {

// Out of line because the drawing is not complete where the templates are.
int ShapeCountOf(const DrawingGeometry& drawing);
int PointCountOf(const DrawingGeometry& drawing);

[[noreturn]] inline void ThrowBadSubscript()
{
    throw zr::Exception("The drawing has no shape or point with that index.");
}

}  // namespace drawing_cache_detail

/// The number of steps in which a shape of the given 3-D length is sampled
/// for its drawn points: one per 0.1 of length (truncated), at least 8 and at
/// most 48. A length that is not a number gives 8.
int GetSampleCountForLength(double length);
/// The sample count of shape i of the drawing, from the length of its cached
/// EdgeInfo. Throws zr::Exception for an index outside the shapes.
int GetShapeSampleCount(const DrawingGeometry& drawing, int shapeIndex);

/// The state of a per-entry cache: the stale set and the value vector (null
/// while the cache is not built). Lives only as a member of its drawing.
template <class T>
class DrawingPerCacheBase {
public:
    /// The number of entries the cache must have for the drawing.
    virtual int GetCount(const DrawingGeometry& drawing) const = 0;

    /// True once a read has built the cache, until Clear.
    bool IsBuilt() const
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&lock_);
        return values_ != nullptr;
    }
    /// The stale entry indices, ascending; empty when not built.
    std::vector<int> GetStaleIndices() const
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&lock_);
        return stale_.ToVector();
    }

protected:
    DrawingPerCacheBase() = default;
    /// Copies the stale set and shares the value vector.
    DrawingPerCacheBase(const DrawingPerCacheBase& other)
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&other.lock_);
        stale_ = other.stale_;
        values_ = other.values_;
        current_.store(other.current_.load(std::memory_order_acquire), std::memory_order_release);
    }
    DrawingPerCacheBase& operator=(const DrawingPerCacheBase& other)
    {
        if (this == &other) return *this;
        DrawingStaleSet stale;
        std::shared_ptr<std::vector<T>> values;
        bool current = false;
        {
            qxpl::ScopedLock<qxpl::Mutex> guard(&other.lock_);
            stale = other.stale_;
            values = other.values_;
            current = other.current_.load(std::memory_order_acquire);
        }
        qxpl::ScopedLock<qxpl::Mutex> guard(&lock_);
        stale_ = std::move(stale);
        values_ = std::move(values);
        retired_.clear();
        current_.store(current, std::memory_order_release);
        return *this;
    }
    // Not virtual: a cache is never deleted through a base pointer.
    ~DrawingPerCacheBase() = default;

    // Entries whose stored value is out of date. Empty while not built.
    mutable DrawingStaleSet stale_;
    // One value per entry; null while not built; possibly shared with copies.
    mutable std::shared_ptr<std::vector<T>> values_;
    // Guards the two members above while readers fill entries.
    mutable qxpl::Mutex lock_;
    // Built with nothing stale: readers may skip the lock.
    mutable std::atomic<bool> current_{false};
    // Vectors this cache let go of while reading (copy-on-write from a const
    // query). Kept so that references handed out earlier on other threads
    // stay valid until the next edit.
    mutable std::vector<std::shared_ptr<std::vector<T>>> retired_;
};

/// A per-entry cache with its computation and the reading and editing
/// operations. Entry values start as value-initialised T (the default entry).
template <class T>
class DrawingPerCache : public DrawingPerCacheBase<T> {
public:
    using Values = std::vector<T>;

    int GetCount(const DrawingGeometry& drawing) const override = 0;
    /// The value of entry i for the drawing in its current state; does not
    /// look at the cache's own state.
    virtual T Compute(const DrawingGeometry& drawing, int i) const = 0;

    // ---- Reading ----------------------------------------------------------

    /// Entry i, computed first when stale. On a cache that is not built only
    /// entry i is computed; every other entry becomes stale. Throws
    /// zr::Exception for an index outside the
    /// entries, writing nothing.
    const T& Get(const DrawingGeometry& drawing, int i) const
    {
        if (this->current_.load(std::memory_order_acquire)) {
            const Values& values = *this->values_;
            if (i < 0 || static_cast<std::size_t>(i) >= values.size()) {
                drawing_cache_detail::ThrowBadSubscript();
            }
            return values[static_cast<std::size_t>(i)];
        }
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        const std::size_t at = static_cast<std::size_t>(i);
        if (this->values_ != nullptr) {
            if (i < 0 || at >= this->values_->size()) drawing_cache_detail::ThrowBadSubscript();
            if (this->stale_.Contains(i)) {
                // Computed before anything is touched, so a throwing Compute
                // leaves the entry stale and the vector unshared.
                T value = Compute(drawing, i);
                DetachWhileReading();
                (*this->values_)[at] = std::move(value);
                this->stale_.Erase(i);
                this->current_.store(this->stale_.IsEmpty(), std::memory_order_release);
            }
            return (*this->values_)[at];
        }
        const int n = GetCount(drawing);
        if (i < 0 || i >= n) drawing_cache_detail::ThrowBadSubscript();
        T value = Compute(drawing, i);
        auto values = std::make_shared<Values>(static_cast<std::size_t>(n));
        (*values)[at] = std::move(value);
        this->stale_.Clear();
        this->stale_.InsertRange(0, i);
        this->stale_.InsertRange(i + 1, n);
        this->values_ = std::move(values);
        this->current_.store(this->stale_.IsEmpty(), std::memory_order_release);
        return (*this->values_)[at];
    }

    /// Brings every entry up to date, building the cache when it is not
    /// built. Writes nothing (and copies no shared vector) when nothing is
    /// stale.
    void UpdateAll(const DrawingGeometry& drawing) const
    {
        if (this->current_.load(std::memory_order_acquire)) return;
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        if (this->values_ != nullptr) {
            if (!this->stale_.IsEmpty()) {
                DetachWhileReading();
                for (const int index : this->stale_.ToVector()) {
                    (*this->values_)[static_cast<std::size_t>(index)] = Compute(drawing, index);
                    this->stale_.Erase(index);
                }
            }
        } else {
            const int n = GetCount(drawing);
            auto values = std::make_shared<Values>();
            values->reserve(static_cast<std::size_t>(std::max(n, 0)));
            for (int index = 0; index < n; ++index) values->push_back(Compute(drawing, index));
            this->stale_.Clear();
            this->values_ = std::move(values);
        }
        this->current_.store(true, std::memory_order_release);
    }

    /// UpdateAll, then the value vector (one entry per point or shape).
    const Values& GetAll(const DrawingGeometry& drawing) const
    {
        UpdateAll(drawing);
        return *this->values_;
    }

    /// UpdateAll, then the value vector made private to this cache, for the
    /// transforms that move cached values along with the drawing.
    Values& GetAllForWrite(const DrawingGeometry& drawing)
    {
        UpdateAll(drawing);
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        DetachForEdit();
        return *this->values_;
    }

    // ---- Editing (all but Clear do nothing while the cache is not built) --

    /// Marks entry i stale; the value vector is not touched.
    void MarkStale(int i)
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        if (this->values_ == nullptr) return;
        this->stale_.Insert(i);
        this->current_.store(false, std::memory_order_release);
    }
    /// Marks each listed entry stale.
    void MarkStale(const std::vector<int>& indices)
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        if (this->values_ == nullptr || indices.empty()) return;
        for (const int i : indices) this->stale_.Insert(i);
        this->current_.store(false, std::memory_order_release);
    }

    /// Appends one stale default entry.
    void Append() { Append(1); }
    /// Appends `count` stale default entries; nothing for count <= 0.
    void Append(int count)
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        if (this->values_ == nullptr || count <= 0) return;
        DetachForEdit();
        const int n = static_cast<int>(this->values_->size());
        this->values_->resize(static_cast<std::size_t>(n) + static_cast<std::size_t>(count));
        this->stale_.InsertRange(n, n + count);
        this->current_.store(false, std::memory_order_release);
    }

    /// Removes entry i; later entries, and their stale marks, move down by
    /// one. Throws zr::Exception for an index outside the entries.
    void Erase(int i)
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        if (this->values_ == nullptr) return;
        if (i < 0 || static_cast<std::size_t>(i) >= this->values_->size()) {
            drawing_cache_detail::ThrowBadSubscript();
        }
        DetachForEdit();
        this->values_->erase(this->values_->begin() + i);
        this->stale_.RemoveEntry(i);
        this->current_.store(this->stale_.IsEmpty(), std::memory_order_release);
    }
    /// Removes the listed entries; surviving entries and their stale marks
    /// move down. The list is consumed. Removal notifications pass distinct
    /// indices in descending order; any order is accepted (repeats count
    /// once). Throws zr::Exception, changing nothing, when an index lies
    /// outside the entries.
    void Erase(std::vector<int> indices)
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        if (this->values_ == nullptr || indices.empty()) return;
        std::sort(indices.begin(), indices.end(), std::greater<int>());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        if (indices.back() < 0 || static_cast<std::size_t>(indices.front()) >= this->values_->size()) {
            drawing_cache_detail::ThrowBadSubscript();
        }
        DetachForEdit();
        // Largest first, so the positions still to be removed do not move.
        for (const int i : indices) this->values_->erase(this->values_->begin() + i);
        this->stale_.RemoveEntries(std::move(indices));
        this->current_.store(this->stale_.IsEmpty(), std::memory_order_release);
    }

    /// Empties the stale set and drops the value vector: not built.
    void Clear()
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&this->lock_);
        this->current_.store(false, std::memory_order_release);
        this->stale_.Clear();
        this->values_.reset();
        this->retired_.clear();
    }

protected:
    DrawingPerCache() = default;
    DrawingPerCache(const DrawingPerCache&) = default;
    DrawingPerCache& operator=(const DrawingPerCache&) = default;
    ~DrawingPerCache() = default;

private:
    // Copy-on-write inside a const read: the vector let go of stays alive
    // until the next edit (see retired_). Caller holds the lock.
    void DetachWhileReading() const
    {
        if (this->values_ != nullptr && this->values_.use_count() > 1) {
            this->retired_.push_back(this->values_);
            this->values_ = std::make_shared<Values>(*this->values_);
        }
    }
    // Copy-on-write inside an edit, which has exclusive access: references
    // into earlier vectors need not survive it. Caller holds the lock.
    void DetachForEdit()
    {
        this->retired_.clear();
        if (this->values_ != nullptr && this->values_.use_count() > 1) {
            this->values_ = std::make_shared<Values>(*this->values_);
        }
    }
};

/// A cache with one entry per shape of the drawing.
template <class T>
class DrawingPerShapeCache : public DrawingPerCache<T> {
public:
    int GetCount(const DrawingGeometry& drawing) const override
    {
        return drawing_cache_detail::ShapeCountOf(drawing);
    }

protected:
    DrawingPerShapeCache() = default;
    DrawingPerShapeCache(const DrawingPerShapeCache&) = default;
    DrawingPerShapeCache& operator=(const DrawingPerShapeCache&) = default;
    ~DrawingPerShapeCache() = default;
};

/// A cache with one entry per point of the drawing.
template <class T>
class DrawingPerPointCache : public DrawingPerCache<T> {
public:
    int GetCount(const DrawingGeometry& drawing) const override
    {
        return drawing_cache_detail::PointCountOf(drawing);
    }

protected:
    DrawingPerPointCache() = default;
    DrawingPerPointCache(const DrawingPerPointCache&) = default;
    DrawingPerPointCache& operator=(const DrawingPerPointCache&) = default;
    ~DrawingPerPointCache() = default;
};

}  // namespace geometry
