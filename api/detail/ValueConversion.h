#pragma once

// Conversions between the interface's values and the model's. Setters of
// interface handles convert what they are given into the model's form;
// getters convert what the model holds into a new interface value that shares
// nothing with it. Internal only: no exported header includes this file.

#include <cstdint>
#include <vector>

#include "api/Color.h"
#include "api/Exception.h"
#include "api/GlobalId.h"
#include "api/TimeRange.h"
#include "api/TimeReference.h"
#include "api/TimeReferenceFrame.h"
#include "api/Vec3d.h"
#include "api/detail/ValueAccess.h"
#include "attributes/TimeReference.h"
#include "core/Color.h"
#include "core/GlobalID.h"
#include "core/TimeRange.h"
#include "core/Vec3d.h"

namespace Quorvix {

// --- identifiers: the same sixteen bytes, copied

/// A new identifier with a block of its own.
inline GlobalId ToApiGlobalId(const qx::GlobalID& id) { return detail::ValueAccess::MakeGlobalId(id); }
inline qx::GlobalID ToInternalGlobalId(const GlobalId& id) { return detail::ValueAccess::BytesOf(id); }

/// Element by element, in order.
inline std::vector<GlobalId> ToGlobalIdVector(const std::vector<qx::GlobalID>& ids)
{
    std::vector<GlobalId> result;
    result.reserve(ids.size());
    for (const auto& id : ids)
        result.push_back(ToApiGlobalId(id));
    return result;
}

/// Element by element, in order.
inline std::vector<qx::GlobalID> FromGlobalIdVector(const std::vector<GlobalId>& ids)
{
    std::vector<qx::GlobalID> result;
    result.reserve(ids.size());
    for (const auto& id : ids)
        result.push_back(ToInternalGlobalId(id));
    return result;
}

// --- vectors

inline Vec3d ToApiVec3d(const ::Vec3d& v) { return Vec3d(v.x, v.y, v.z); }
inline ::Vec3d ToInternalVec3d(const Vec3d& v) { return ::Vec3d(v.GetX(), v.GetY(), v.GetZ()); }

// --- colours: the model holds single precision

/// Widened without rounding.
inline Color ToApiColor(const ::Color& c) { return Color(c.r, c.g, c.b, c.a); }
/// Each component narrowed to the nearest float.
inline ::Color ToInternalColor(const Color& c)
{
    return ::Color(static_cast<float>(c.GetRed()), static_cast<float>(c.GetGreen()), static_cast<float>(c.GetBlue()),
                   static_cast<float>(c.GetAlpha()));
}

// --- time ranges: kind, start and end copied

inline TimeRange ToApiTimeRange(const ::TimeRange& range) { return detail::ValueAccess::MakeTimeRange(range); }
inline ::TimeRange ToInternalTimeRange(const TimeRange& range) { return detail::ValueAccess::RecordOf(range); }

// --- time references: kind, offset and referenced identifier copied

/// A new handle around a copy of `value`.
inline TimeReferencePtr ToApiTimeReference(const ::TimeReference& value)
{
    return detail::ValueAccess::TimeReferenceFromValue(std::make_unique<::TimeReference>(value));
}

/// A copy of the handle's value. An empty handle is refused.
inline ::TimeReference ToInternalTimeReference(const TimeReferencePtr& reference)
{
    if (!reference)
        throw Exception("The time reference provided is not valid! ");
    return detail::ValueAccess::ValueOf(*reference);
}

/// The frame of an absolute or simulation-relative time; any other kind
/// (relative to an event, or unset) has none.
inline TimeReferenceFrame ToTimeReferenceFrame(const ::TimeReference& value)
{
    switch (value.GetKind()) {
    case ::TimeReference::Absolute:
        return TimeReferenceFrame::ABSOLUTE;
    case ::TimeReference::SimulationStart:
        return TimeReferenceFrame::SIMULATION_START;
    case ::TimeReference::SimulationEnd:
        return TimeReferenceFrame::SIMULATION_END;
    default:
        throw Exception("Internal error: Time type not recognized.");
    }
}

}  // namespace Quorvix
