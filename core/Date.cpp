#include "core/Date.h"

#include <iomanip>
#include <limits>
#include <sstream>

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

// Whole seconds, truncated toward zero. Same result as scaling to 100 ns ticks
// and back, without the overflow of the scaling for far-off dates.
std::time_t ToSeconds(std::int64_t milliseconds) {
    return static_cast<std::time_t>(milliseconds / kMillisecondsPerSecond);
}

// A failed inverse conversion gives -1 second and therefore -1000; a result
// whose milliseconds would overflow is treated the same way.
std::int64_t ToMilliseconds(std::time_t seconds) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / kMillisecondsPerSecond;
    if (seconds > limit || seconds < -limit) {
        return -kMillisecondsPerSecond;
    }
    return static_cast<std::int64_t>(seconds) * kMillisecondsPerSecond;
}

bool BreakDown(std::int64_t milliseconds, bool local, std::tm& record) {
    const std::time_t seconds = ToSeconds(milliseconds);
    return (local ? localtime_r(&seconds, &record) : gmtime_r(&seconds, &record)) != nullptr;
}

std::time_t BuildUp(std::tm& record, bool local) {
    return local ? mktime(&record) : timegm(&record);
}

std::string Format(std::int64_t milliseconds, bool local, const std::string& format) {
    if (milliseconds == 0) {
        return {};
    }
    std::tm record{};
    if (!BreakDown(milliseconds, local, record)) {
        return {};
    }
    std::ostringstream stream;
    stream << std::put_time(&record, format.c_str());
    return stream.str();
}

std::int64_t Parse(const std::string& format, const std::string& text, bool local) {
    if (text.empty()) {
        return 0;
    }
    std::tm record{};
    record.tm_isdst = local ? -1 : 0;
    std::istringstream stream(text);
    stream >> std::get_time(&record, format.c_str());
    if (stream.fail()) {
        return 0;
    }
    return ToMilliseconds(BuildUp(record, local));
}

}  // namespace

void Date::ModifyLocal(const Edit& edit) {
    std::tm record{};
    if (!BreakDown(milliseconds_, true, record)) {
        return;
    }
    edit(record);
    record.tm_isdst = -1;  // let the calendar decide daylight saving for the new fields
    milliseconds_ = ToMilliseconds(BuildUp(record, true));
}

void Date::ModifyUTC(const Edit& edit) {
    std::tm record{};
    if (!BreakDown(milliseconds_, false, record)) {
        return;
    }
    edit(record);
    record.tm_isdst = 0;
    milliseconds_ = ToMilliseconds(BuildUp(record, false));
}

int Date::QueryLocal(const Query& query) const {
    std::tm record{};
    return BreakDown(milliseconds_, true, record) ? query(record) : 0;
}

int Date::QueryUTC(const Query& query) const {
    std::tm record{};
    return BreakDown(milliseconds_, false, record) ? query(record) : 0;
}

namespace {

void AssignDate(std::tm& t, int year, int month, int day) {
    t.tm_year = year;
    t.tm_mon = month;
    t.tm_mday = day;
}

void AssignTime(std::tm& t, int hour, int minute, int second) {
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
}

}  // namespace

void Date::SetLocalDate(int year, int month, int day) {
    ModifyLocal([=](std::tm& t) { AssignDate(t, year, month, day); });
}

void Date::SetLocalDateTime(int year, int month, int day, int hour, int minute, int second) {
    ModifyLocal([=](std::tm& t) {
        AssignDate(t, year, month, day);
        AssignTime(t, hour, minute, second);
    });
}

void Date::SetLocalTime(int hour, int minute, int second) {
    ModifyLocal([=](std::tm& t) { AssignTime(t, hour, minute, second); });
}

void Date::SetUTCDate(int year, int month, int day) {
    ModifyUTC([=](std::tm& t) { AssignDate(t, year, month, day); });
}

void Date::SetUTCDateTime(int year, int month, int day, int hour, int minute, int second) {
    ModifyUTC([=](std::tm& t) {
        AssignDate(t, year, month, day);
        AssignTime(t, hour, minute, second);
    });
}

void Date::SetUTCTime(int hour, int minute, int second) {
    ModifyUTC([=](std::tm& t) { AssignTime(t, hour, minute, second); });
}

std::string Date::FormatLocal(const std::string& format) const {
    return Format(milliseconds_, true, format);
}

std::string Date::FormatUTC(const std::string& format) const {
    return Format(milliseconds_, false, format);
}

void Date::ParseLocal(const std::string& format, const std::string& text) {
    milliseconds_ = Parse(format, text, true);
}

void Date::ParseUTC(const std::string& format, const std::string& text) {
    milliseconds_ = Parse(format, text, false);
}
