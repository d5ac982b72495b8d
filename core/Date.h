#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

/// A calendar date and time of day, stored as milliseconds since
/// 1970-01-01 00:00:00 UTC. The value 0 means "no date": it formats as an empty
/// text, and an empty or unreadable text parses to it.
///
/// Setters take the fields as the C calendar record counts them: the year from
/// 1900 and the month from 0 (SetUTCDate(70, 0, 2) is 2 January 1970). Out of
/// range fields are normalised (month 12 is January of the next year). Every
/// setter stores whole seconds, dropping any millisecond part.
///
/// Formats are those of strftime/strptime ("%Y-%m-%d %H:%M:%S"), applied with
/// the stream's default locale. Date attributes are stored as UTC text in that
/// format. An instant the platform cannot break down leaves the value unchanged
/// in the setters, formats as an empty text and queries as 0.
class Date {
public:
    using Edit = std::function<void(std::tm&)>;
    using Query = std::function<int(const std::tm&)>;

    Date() = default;
    explicit Date(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

    std::int64_t GetMilliseconds() const { return milliseconds_; }
    void SetMilliseconds(std::int64_t milliseconds) { milliseconds_ = milliseconds; }

    void SetLocalDate(int year, int month, int day);
    void SetLocalDateTime(int year, int month, int day, int hour, int minute, int second);
    void SetLocalTime(int hour, int minute, int second);
    void SetUTCDate(int year, int month, int day);
    void SetUTCDateTime(int year, int month, int day, int hour, int minute, int second);
    void SetUTCTime(int hour, int minute, int second);

    /// Breaks the value down in local time (UTC), lets edit change fields and
    /// stores the normalised result. Local daylight saving is left to the
    /// calendar. A record the calendar cannot convert back stores -1000.
    void ModifyLocal(const Edit& edit);
    void ModifyUTC(const Edit& edit);

    /// What query returns for the broken-down local (UTC) time.
    int QueryLocal(const Query& query) const;
    int QueryUTC(const Query& query) const;

    /// The value formatted in local time (UTC); empty for 0.
    std::string FormatLocal(const std::string& format) const;
    std::string FormatUTC(const std::string& format) const;

    /// Reads text with format as local time (UTC). Fields the format does not
    /// mention are zero. An empty or unreadable text stores 0.
    void ParseLocal(const std::string& format, const std::string& text);
    void ParseUTC(const std::string& format, const std::string& text);

    friend bool operator==(const Date&, const Date&) = default;

private:
    std::int64_t milliseconds_ = 0;
};
