#include "api/TimeReference.h"

#include <cstdint>

#include "api/Exception.h"
#include "api/detail/ValueAccess.h"
#include "api/detail/ValueConversion.h"

namespace Quorvix {

namespace {

TimeReferencePtr Make(const ::TimeReference& value)
{
    return detail::ValueAccess::TimeReferenceFromValue(std::make_unique<::TimeReference>(value));
}

}  // namespace

TimeReference::TimeReference() = default;
TimeReference::~TimeReference() = default;

TimeReferencePtr TimeReference::Absolute(int timeInSeconds)
{
    return Make(::TimeReference::TimeReferenceOfKind(::TimeReference::Absolute, timeInSeconds));
}

TimeReferencePtr TimeReference::AfterSimulationStart(int timeInSeconds)
{
    return Make(::TimeReference::TimeReferenceOfKind(::TimeReference::SimulationStart, timeInSeconds));
}

TimeReferencePtr TimeReference::BeforeSimulationEnd(int timeInSeconds)
{
    // The model adds the offset to the simulation's end; the negation wraps
    // for the one int that has no negative.
    const auto offset = static_cast<int>(-static_cast<std::int64_t>(timeInSeconds));
    return Make(::TimeReference::TimeReferenceOfKind(::TimeReference::SimulationEnd, offset));
}

TimeReferencePtr TimeReference::AfterEventStart(const GlobalId& eventId, int timeInSeconds)
{
    return Make(::TimeReference::MakeAfterEventStart(ToInternalGlobalId(eventId), timeInSeconds));
}

TimeReferenceFrame TimeReference::GetTimeReferenceFrame() const
{
    return ToTimeReferenceFrame(detail::ValueAccess::ValueOf(*this));
}

}  // namespace Quorvix
