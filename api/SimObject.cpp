#include "api/SimObject.h"

#include "api/Exception.h"
#include "api/detail/HandleAccess.h"
#include "api/detail/ValueConversion.h"
#include "model/objects/SimObject.h"

namespace Quorvix {

SimObject::SimObject() = default;
SimObject::~SimObject() = default;

GlobalId SimObject::GetId() const { return ToApiGlobalId(detail::HandleAccess::ObjectOf(*this).GetGlobalID()); }

std::string SimObject::GetName() const { return detail::HandleAccess::ObjectOf(*this).GetName(); }

namespace detail {

::SimObject& HandleAccess::ObjectOf(const Quorvix::SimObject& handle)
{
    ::SimObject* object = Peek(handle);
    if (!object)
        throw Exception("This object no longer exists: it was deleted from its project, or its project was closed.");
    return *object;
}

}  // namespace detail

}  // namespace Quorvix
