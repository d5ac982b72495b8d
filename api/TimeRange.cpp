#include "api/TimeRange.h"

#include "api/detail/TimeRangeImpl.h"

namespace Quorvix {

TimeRange::TimeRange() : impl_(std::make_shared<const TimeRangeImpl>()) {}

TimeRange::TimeRange(int startTimeInSeconds, int endTimeInSeconds)
    : impl_(std::make_shared<const TimeRangeImpl>(::TimeRange(startTimeInSeconds, endTimeInSeconds)))
{
}

TimeRange::TimeRange(std::shared_ptr<const TimeRangeImpl> impl) : impl_(std::move(impl)) {}

TimeRange TimeRange::TimeRangeFromImpl(TimeRangeImpl* impl) { return TimeRange(std::shared_ptr<const TimeRangeImpl>(impl)); }

int TimeRange::GetStartTimeInSeconds() const { return impl_->GetStart(); }
int TimeRange::GetEndTimeInSeconds() const { return impl_->GetEnd(); }

}  // namespace Quorvix
