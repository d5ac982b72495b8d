#include "core/ClockText.h"

#include "core/Parse.h"
#include "core/TextConversion.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr double kIntMin = static_cast<double>(std::numeric_limits<int>::min());
constexpr double kIntMax = static_cast<double>(std::numeric_limits<int>::max());

bool FitsInt(double value)
{
    return value >= kIntMin && value <= kIntMax;  // false for NaN
}

// Truncates toward zero; a value outside the int range saturates (NaN gives 0)
// instead of being converted with undefined behaviour.
int SaturatingTrunc(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= kIntMin)
        return std::numeric_limits<int>::min();
    if (value >= kIntMax)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Whole hours and minutes of a total in seconds, each truncated toward zero.
void SplitHoursMinutes(double total, int& hours, int& minutes)
{
    hours = SaturatingTrunc(total / 3600.0);
    minutes = SaturatingTrunc(total / 60.0 - static_cast<double>(hours) * 60.0);
}

double SecondsAfter(double total, int hours, int minutes)
{
    return total - (static_cast<double>(hours) * 60.0 + minutes) * 60.0;
}

// Magnitude of an int as text; the smallest int has no int magnitude.
std::string MagnitudeText(int value)
{
    return ToString(std::llabs(static_cast<long long>(value)));
}

std::size_t FirstNonBlank(const std::string& text)
{
    return text.find_first_not_of(' ');
}

}  // namespace

std::string FormatHoursMinutesSeconds(int hours, int minutes, double seconds)
{
    std::string text;
    text.reserve(16);
    if (hours < 0 || minutes < 0 || seconds < 0.0)
        text += '-';
    if (hours >= -9 && hours <= 9)
        text += '0';
    text += MagnitudeText(hours);
    text += ':';
    if (minutes >= -9 && minutes <= 9)
        text += '0';
    text += MagnitudeText(minutes);
    text += ':';
    // The pad is chosen from the value, not from the printed digits, so seconds
    // that round up to 10 in six significant digits print as "010".
    if (seconds > -10.0 && seconds < 10.0)
        text += '0';
    text += DoubleToString(std::fabs(seconds));
    return text;
}

std::string FormatHMS(int hours, int minutes, int seconds)
{
    const double total =
        (static_cast<double>(hours) * 60.0 + static_cast<double>(minutes)) * 60.0 + seconds;
    int h = 0;
    int m = 0;
    SplitHoursMinutes(total, h, m);
    return FormatHoursMinutesSeconds(h, m, SecondsAfter(total, h, m));
}

std::string FormatSecondsAsHMS(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 - hours * 60;
    return FormatHMS(hours, minutes, seconds % 60);
}

bool ParseHMS(const std::string& text, double defaultSeconds, int& hours, int& minutes,
              double& seconds)
{
    SplitHoursMinutes(defaultSeconds, hours, minutes);
    if (text.empty())
        return false;

    const bool colonForm = text.find(':') != std::string::npos;
    if (colonForm ? !IsClockTimeText(text) : !IsNumberWithTimeUnit(text))
        return false;

    const std::size_t first = FirstNonBlank(text);
    if (first == std::string::npos)
        return false;
    const char sign = text[first];

    double total = 0.0;
    if (colonForm) {
        std::vector<double> fields;
        ParseDoubleList(text, ':', 0.0, fields);
        if (fields.size() == 3)
            total = (std::fabs(fields[0]) * 60.0 + std::fabs(fields[1])) * 60.0 + std::fabs(fields[2]);
        else if (fields.size() == 2)
            // Two fields are hours and minutes, never minutes and seconds.
            total = (std::fabs(fields[0]) * 60.0 + std::fabs(fields[1])) * 60.0;
        else
            return false;
    } else {
        const std::size_t last = text.find_last_not_of(' ');
        double unitSeconds = 1.0;
        std::size_t end = last + 1;
        switch (text[last]) {
        case 'h': case 'H': unitSeconds = 3600.0; end = last; break;
        case 'm': case 'M': unitSeconds = 60.0; end = last; break;
        case 's': case 'S': end = last; break;
        default: break;
        }
        const double number = ParseDouble(std::string_view(text).substr(first, end - first), 0.0);
        total = std::fabs(number) * unitSeconds;
    }

    // A long run of digits can exceed what the int outputs hold; such a text
    // is refused rather than read as a wrong time.
    if (!FitsInt(std::trunc(total / 3600.0)))
        return false;

    int h = 0;
    int m = 0;
    SplitHoursMinutes(total, h, m);
    double s = SecondsAfter(total, h, m);
    if (sign == '-') {
        h = -h;
        m = -m;
        s = -s;
    }
    hours = h;
    minutes = m;
    seconds = s;
    return true;
}

int ParseHMSSeconds(const std::string& text, double defaultSeconds)
{
    int hours = 0;
    int minutes = 0;
    double seconds = 0.0;
    const bool read = ParseHMS(text, defaultSeconds, hours, minutes, seconds);
    const std::int64_t whole = read ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
    const std::int64_t total =
        (static_cast<std::int64_t>(hours) * 60 + minutes) * 60 + whole;
    if (total < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (total > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(total);
}

void SecondsToHoursMinutesSeconds(double x, int& hours, int& minutes, int& seconds)
{
    hours = static_cast<int>(std::trunc(x / 3600.0));
    minutes = static_cast<int>(std::trunc(x / 60.0 - 60.0 * hours));
    seconds = static_cast<int>(std::trunc(x - (3600.0 * hours + 60.0 * minutes)));
}

double HoursMinutesSecondsToSeconds(int hours, int minutes, int seconds)
{
    // Summed as 32-bit integers, wrapping like the stored form's arithmetic.
    const auto sum = static_cast<std::uint32_t>(hours) * 3600u + static_cast<std::uint32_t>(minutes) * 60u +
                     static_cast<std::uint32_t>(seconds);
    return static_cast<double>(static_cast<std::int32_t>(sum));
}

std::string FormatClockText(int hours, int minutes, int seconds)
{
    return FormatHMS(hours, minutes, seconds);
}

std::string FormatSecondsAsClockText(double x)
{
    int h = 0, m = 0, s = 0;
    SecondsToHoursMinutesSeconds(x, h, m, s);
    return FormatClockText(h, m, s);
}

std::string FormatTimeOfDayText(int hours, int minutes, int seconds)
{
    return FormatClockText(hours % 24, minutes, seconds);
}

std::string FormatSecondsAsTimeOfDayText(double x)
{
    int h = 0, m = 0, s = 0;
    SecondsToHoursMinutesSeconds(x, h, m, s);
    return FormatTimeOfDayText(h, m, s);
}

bool ParseClockText(const std::string& text, int& hours, int& minutes, int& seconds)
{
    hours = minutes = seconds = 0;
    std::vector<int> items;
    ParseIntList(text, ':', 0, items);
    if (items.empty() || items.size() > 3)
        return false;
    seconds = items[items.size() - 1];
    if (items.size() >= 2)
        minutes = items[items.size() - 2];
    if (items.size() == 3)
        hours = items[0];
    return true;
}

double ParseClockTextToSeconds(const std::string& text)
{
    int h = 0, m = 0, s = 0;
    if (!ParseClockText(text, h, m, s))
        return 0.0;
    return HoursMinutesSecondsToSeconds(h, m, s);
}
