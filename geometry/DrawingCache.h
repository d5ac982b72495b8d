#pragma once

// Holder of one kind of whole-drawing data (outline, bounds, point use,
// segment nodes, regions ...): empty until first asked for, then holding the
// computed datum until an edit drops it. Copies of a drawing share the datum;
// it is never changed in place while shared (GetForWrite copies it first).
//
// Threads: Get may run on several threads at once on one drawing; the first
// caller computes under the holder's lock and publishes the finished datum,
// later callers read it without locking. A datum is published only after it
// is complete, so no reader ever sees a half-computed one, and a computation
// that throws leaves the holder empty. Drop and GetForWrite are edits and need
// exclusive access to the drawing, like every edit.
//
// The computation is `Update`, specialised once per data kind beside the
// kind's definition (geometry/DrawingCacheData.h, geometry/DrawingRegionData.h);
// a translation unit that calls Get or GetForWrite includes that header.

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "app/Mutex.h"
#include "app/ScopedLock.h"

namespace geometry {

class DrawingGeometry;

template <class X>
class DrawingCache {
public:
    /// Cancellation query of long computations: returns true when the caller
    /// wants the computation to stop. May be empty.
    using Callback = std::function<bool()>;

    DrawingCache() = default;
    /// Shares the other holder's datum, if any.
    DrawingCache(const DrawingCache& other)
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&other.lock_);
        data_ = other.data_;
        published_.store(data_.get(), std::memory_order_release);
    }
    DrawingCache& operator=(const DrawingCache& other)
    {
        if (this == &other) return *this;
        std::shared_ptr<X> data;
        {
            qxpl::ScopedLock<qxpl::Mutex> guard(&other.lock_);
            data = other.data_;
        }
        qxpl::ScopedLock<qxpl::Mutex> guard(&lock_);
        data_ = std::move(data);
        published_.store(data_.get(), std::memory_order_release);
        return *this;
    }
    ~DrawingCache() = default;

    /// The datum, computed from the drawing first when the holder is empty
    /// (the callback is then passed to the computation; otherwise it is
    /// discarded). Valid until the next Drop or GetForWrite of this holder.
    const X& Get(const DrawingGeometry& drawing, Callback callback = Callback()) const
    {
        if (const X* ready = published_.load(std::memory_order_acquire)) return *ready;
        qxpl::ScopedLock<qxpl::Mutex> guard(&lock_);
        if (data_ == nullptr) Fill(drawing, std::move(callback));
        return *data_;
    }

    /// The datum owned by this holder alone: computed when empty, copied
    /// first when shared with a copy of the drawing.
    X& GetForWrite(const DrawingGeometry& drawing)
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&lock_);
        if (data_ == nullptr) {
            Fill(drawing, Callback());
        } else if (data_.use_count() > 1) {
            auto copy = std::make_shared<X>(*data_);
            data_ = std::move(copy);
            published_.store(data_.get(), std::memory_order_release);
        }
        return *data_;
    }

    /// Empties the holder; copies of the drawing that share the datum keep it.
    void Drop()
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&lock_);
        published_.store(nullptr, std::memory_order_release);
        data_.reset();
    }

    /// True while a computed datum is held.
    bool IsFilled() const { return published_.load(std::memory_order_acquire) != nullptr; }

    /// True when this holder and the other hold the very same datum.
    bool Shares(const DrawingCache& other) const
    {
        const X* mine = published_.load(std::memory_order_acquire);
        return mine != nullptr && mine == other.published_.load(std::memory_order_acquire);
    }

protected:
    /// Computes the datum from the drawing into a value-initialised object.
    /// One specialisation per data kind. Only the region kinds poll the
    /// callback; the others discard it.
    static void Update(const DrawingGeometry& drawing, X& datum, Callback callback);

private:
    // Caller holds the lock.
    void Fill(const DrawingGeometry& drawing, Callback callback) const
    {
        auto datum = std::make_shared<X>();
        Update(drawing, *datum, std::move(callback));
        data_ = std::move(datum);
        published_.store(data_.get(), std::memory_order_release);
    }

    mutable std::shared_ptr<X> data_;
    // data_.get() once the datum is complete; lets readers skip the lock.
    mutable std::atomic<const X*> published_{nullptr};
    mutable qxpl::Mutex lock_;
};

}  // namespace geometry
