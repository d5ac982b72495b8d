#pragma once

// The internal side of PImpl and UniquePImpl: which internal class each
// interface class designates, the cell that holds it, and access to it.
// Internal only: exported headers name the cell but never define it.

#include <memory>

#include "api/PImpl.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

/// Specialised for every interface class that uses a cell: `type` is the
/// internal class its cell designates.
template <class T>
struct InternalType;

template <class T>
struct PImplCell {
    typename InternalType<T>::type* object = nullptr;
};

namespace detail {

struct PImplAccess {
    /// The designated internal object, null when the cell was never set.
    template <class T>
    static typename InternalType<T>::type* Get(const PImpl<T>& holder)
    {
        return holder.cell_ ? holder.cell_->object : nullptr;
    }

    /// Gives the holder a cell designating `object`; called once per holder,
    /// while its handle is built. A holder that owns
    /// (UniquePImpl) takes the object over from here on, also when the
    /// enclosing constructor throws afterwards.
    template <class T>
    static void Set(PImpl<T>& holder, typename InternalType<T>::type* object)
    {
        holder.cell_ = new PImplCell<T>{object};
    }

    /// Makes the holder designate nothing, keeping its cell (for handles whose
    /// object has gone; never used on an owning holder).
    template <class T>
    static void Clear(PImpl<T>& holder)
    {
        if (holder.cell_)
            holder.cell_->object = nullptr;
    }

    /// Set for an owning holder: the object is released to the holder only
    /// once the cell exists, so nothing leaks when allocating the cell fails.
    template <class T, class J>
    static J* Adopt(UniquePImpl<T>& holder, std::unique_ptr<J> object)
    {
        Set<T>(holder, object.get());
        return object.release();
    }
};

}  // namespace detail

template <class T>
PImpl<T>::~PImpl()
{
    delete cell_;
}

template <class T>
UniquePImpl<T>::~UniquePImpl()
{
    if (auto* object = detail::PImplAccess::Get<T>(*this))
        delete object;
}

}  // namespace Quorvix
