#pragma once

#include "api/Export.h"

namespace Quorvix {

/// A duration in seconds with a number, as in schedules of values over time.
/// Nothing is checked: negative durations and NaN values are kept as given.
class QX_API DurationValuePair {
public:
    /// 0.0 and 0.0.
    DurationValuePair();
    DurationValuePair(double durationInSeconds, double value);
    ~DurationValuePair();

    double GetDurationInSeconds() const;
    void SetDurationInSeconds(double durationInSeconds);
    double GetValue() const;
    void SetValue(double value);

private:
    double durationInSeconds_;
    double value_;
};

}  // namespace Quorvix
