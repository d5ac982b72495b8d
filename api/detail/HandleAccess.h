#pragma once

// The library's side of object handles: binding a new handle to its internal
// object, reading the object back, and emptying a handle whose object has
// gone. Internal only.
//
// A handle is emptied at its SimObject level only; every handle operation
// reads its object through ObjectOf (or checks IsBound) first, so an emptied
// handle never reaches an object that no longer exists.

#include <memory>

#include "api/SimObject.h"
#include "api/detail/PImplAccess.h"

class SimObject;

namespace Quorvix {

template <>
struct InternalType<Quorvix::SimObject> {
    using type = ::SimObject;
};

namespace detail {

struct HandleAccess {
    /// A new handle of exactly class K (handle and counts in one allocation)
    /// bound to `object`. K adds no level of its own yet beyond SimObject.
    template <class K>
    static std::shared_ptr<K> Make(::SimObject* object)
    {
        auto handle = std::make_shared<K>();
        PImplAccess::Set<Quorvix::SimObject>(*handle, object);
        return handle;
    }

    /// The internal object, null once the handle was emptied (or never bound).
    static ::SimObject* Peek(const Quorvix::SimObject& handle) { return PImplAccess::Get<Quorvix::SimObject>(handle); }

    /// The internal object; throws Quorvix::Exception when the handle was
    /// emptied because its object left the project.
    static ::SimObject& ObjectOf(const Quorvix::SimObject& handle);

    /// Empties the handle: its object has left the project or the project is
    /// gone. The handle stays alive for whoever still holds it.
    static void Detach(Quorvix::SimObject& handle) { PImplAccess::Clear<Quorvix::SimObject>(handle); }
};

}  // namespace detail

}  // namespace Quorvix
