#include "api/DurationValuePair.h"

namespace Quorvix {

DurationValuePair::DurationValuePair() : durationInSeconds_(0.0), value_(0.0) {}
DurationValuePair::DurationValuePair(double durationInSeconds, double value)
    : durationInSeconds_(durationInSeconds), value_(value)
{
}
DurationValuePair::~DurationValuePair() = default;

double DurationValuePair::GetDurationInSeconds() const { return durationInSeconds_; }
void DurationValuePair::SetDurationInSeconds(double durationInSeconds) { durationInSeconds_ = durationInSeconds; }
double DurationValuePair::GetValue() const { return value_; }
void DurationValuePair::SetValue(double value) { value_ = value; }

}  // namespace Quorvix
