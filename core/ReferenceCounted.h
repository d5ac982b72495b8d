#pragma once

#include <atomic>
#include <cstdint>

namespace zr {

/// The intrusive count of holders of a shared object.
///
/// Protocol: a new object has the count 0. Each holder that stores a pointer
/// to it adds one reference; when it lets go it releases one, and the holder
/// whose release finds the previous count 1 deletes the object. Use
/// `AddReference` and `ReleaseReference` below rather than the members, so a
/// null pointer is handled and the deletion runs the virtual destructor of
/// the object's own class.
///
/// The count changes only by atomic increments and decrements, so holders on
/// different threads may share an object. Copies start with the count 0: a
/// copy has no holders of its own, whatever the original had.
class ReferenceCounted {
public:
    /// The current number of holders (a snapshot when other threads hold it).
    int32_t GetReferenceCount() const { return count_.load(std::memory_order_acquire); }

    /// Adds one holder.
    void IncrementReferenceCount() const { count_.fetch_add(1, std::memory_order_relaxed); }

    /// Removes one holder and returns the count before the decrement; 1 means
    /// the caller was the last holder and must delete the object.
    int32_t DecrementReferenceCount() const { return count_.fetch_sub(1, std::memory_order_acq_rel); }

protected:
    ReferenceCounted() = default;
    ReferenceCounted(const ReferenceCounted& /*other*/) noexcept {}
    // Assignment copies an object's contents, never its holders.
    ReferenceCounted& operator=(const ReferenceCounted& /*other*/) noexcept { return *this; }
    // Not virtual: objects are deleted through their own class's virtual
    // destructor (the geometry root has one), never through this base.
    ~ReferenceCounted() = default;

private:
    // Mutable so that holders of const objects can count themselves.
    mutable std::atomic<int32_t> count_{0};
};

/// Counts a new holder of `object`; does nothing for null.
template <class T>
void AddReference(const T* object)
{
    if (object != nullptr) {
        object->IncrementReferenceCount();
    }
}

/// Lets go of `object`; the last holder deletes it through `T`'s destructor,
/// which must be virtual when `T` is a base class. Does nothing for null.
template <class T>
void ReleaseReference(const T* object)
{
    if (object != nullptr && object->DecrementReferenceCount() == 1) {
        delete object;
    }
}

}  // namespace zr
