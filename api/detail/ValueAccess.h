#pragma once

// The library's side door into the interface's value classes: builds them
// around internal values and reads the internal values back. Every
// conversion between interface and model values goes through here. Internal
// only: no exported header includes this file.

#include <memory>
#include <utility>

#include "api/GlobalId.h"
#include "api/LevelOfService.h"
#include "api/ObstaclePoint.h"
#include "api/TimeRange.h"
#include "api/TimeReference.h"
#include "api/detail/GlobalIdImpl.h"
#include "api/detail/PImplAccess.h"
#include "api/detail/TimeRangeImpl.h"
#include "attributes/TimeReference.h"

namespace Quorvix {

template <>
struct InternalType<TimeReference> {
    using type = ::TimeReference;
};

namespace detail {

class ValueAccess {
public:
    static GlobalId MakeGlobalId(const qx::GlobalID& id) { return GlobalId::GlobalIdFromImpl(new GlobalIdImpl(id.bytes)); }
    static qx::GlobalID BytesOf(const GlobalId& id) { return qx::GlobalID{id.GetImpl().bytes}; }

    static TimeRange MakeTimeRange(const ::TimeRange& range)
    {
        return TimeRange::TimeRangeFromImpl(new TimeRangeImpl(range));
    }
    static ::TimeRange RecordOf(const TimeRange& range) { return range.GetImpl(); }

    /// A handle that owns `value`.
    static TimeReferencePtr TimeReferenceFromValue(std::unique_ptr<::TimeReference> value)
    {
        TimeReferencePtr handle(new TimeReference());
        PImplAccess::Adopt<TimeReference>(*handle, std::move(value));
        return handle;
    }
    static const ::TimeReference& ValueOf(const TimeReference& reference)
    {
        return *PImplAccess::Get<TimeReference>(reference);
    }

    static LevelOfService MakeLevelOfService(float density, LevelOfServiceStandard standard, LevelOfServiceValue level)
    {
        return LevelOfService(density, standard, level);
    }

    static ObstaclePoint MakeObstaclePoint(const Vec3d& position, const Vec3d& normal)
    {
        return ObstaclePoint(position, normal);
    }
};

}  // namespace detail
}  // namespace Quorvix
