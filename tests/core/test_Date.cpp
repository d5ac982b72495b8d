#include "core/Date.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* kFormat = "%Y-%m-%d %H:%M:%S";
constexpr std::int64_t kDay = 86400000;
constexpr std::int64_t kHour = 3600000;

/// Sets the process's time zone for one test and restores the old one.
class DateTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            oldTz_ = tz;
        }
        UseTimeZone("UTC");
    }
    void TearDown() override {
        if (oldTz_) {
            setenv("TZ", oldTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void UseTimeZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Central Europe: UTC+1 in winter, UTC+2 from the last Sunday of March to
    // the last Sunday of October.
    static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

private:
    std::optional<std::string> oldTz_;
};

}  // namespace

TEST_F(DateTest, FormatUTC) {
    EXPECT_EQ(Date(0).FormatUTC(kFormat), "");
    EXPECT_EQ(Date(kDay).FormatUTC(kFormat), "1970-01-02 00:00:00");
    EXPECT_EQ(Date(1500).FormatUTC(kFormat), "1970-01-01 00:00:01");  // milliseconds dropped
    EXPECT_EQ(Date(-1500).FormatUTC(kFormat), "1969-12-31 23:59:59");  // truncated toward zero
    EXPECT_EQ(Date(1709210096000).FormatUTC(kFormat), "2024-02-29 12:34:56");
    EXPECT_EQ(Date(kDay).FormatUTC("%d/%m/%y"), "02/01/70");
}

TEST_F(DateTest, ParseUTC) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1970-01-02 00:00:00", kDay},
        {"2024-02-29 12:34:56", 1709210096000},
        {"1969-12-31 23:59:58", -2000},
        {"", 0},
        {"yesterday", 0},
        {"2024/02/29 12:34:56", 0},  // separators do not match the format
    };
    for (const auto& [text, expected] : cases) {
        Date date(123456000);
        date.ParseUTC(kFormat, text);
        EXPECT_EQ(date.GetMilliseconds(), expected) << text;
    }

    Date dateOnly;
    dateOnly.ParseUTC("%Y-%m-%d", "1970-01-03");  // the time of day stays zero
    EXPECT_EQ(dateOnly.GetMilliseconds(), 2 * kDay);
}

TEST_F(DateTest, UTCSettersTakeCalendarRecordFields) {
    Date date;
    date.SetUTCDate(70, 0, 2);  // year from 1900, month from 0
    EXPECT_EQ(date.GetMilliseconds(), kDay);

    Date far;
    far.SetUTCDate(1970, 1, 2);  // 3870, February
    EXPECT_EQ(far.FormatUTC(kFormat), "3870-02-02 00:00:00");
    EXPECT_EQ(far.QueryUTC([](const std::tm& t) { return t.tm_year; }), 1970);
    EXPECT_EQ(far.QueryUTC([](const std::tm& t) { return t.tm_mon; }), 1);

    Date normalised(kDay);
    normalised.SetUTCTime(25, 0, 0);  // into the next day
    EXPECT_EQ(normalised.GetMilliseconds(), 2 * kDay + kHour);
    EXPECT_EQ(normalised.FormatUTC(kFormat), "1970-01-03 01:00:00");

    Date months;
    months.SetUTCDateTime(124, 12, 1, 6, 30, 0);  // month 12 is January of the next year
    EXPECT_EQ(months.FormatUTC(kFormat), "2025-01-01 06:30:00");
}

TEST_F(DateTest, SettersTouchOnlyTheirOwnFieldsAndDropMilliseconds) {
    Date date(kDay + 5 * kHour + 1500);  // 1970-01-02 05:00:01.5
    date.SetUTCDate(70, 0, 10);
    EXPECT_EQ(date.GetMilliseconds(), 9 * kDay + 5 * kHour + 1000);
    date.SetUTCTime(7, 8, 9);
    EXPECT_EQ(date.FormatUTC(kFormat), "1970-01-10 07:08:09");
    EXPECT_EQ(date.GetMilliseconds() % 1000, 0);
    EXPECT_EQ(date.QueryUTC([](const std::tm& t) { return t.tm_wday; }), 6);  // a Saturday
}

TEST_F(DateTest, LocalTimeFollowsTheTimeZoneAndItsDaylightSaving) {
    UseTimeZone(kCentralEurope);
    Date date;
    date.SetUTCDateTime(124, 0, 15, 11, 0, 0);
    EXPECT_EQ(date.FormatLocal(kFormat), "2024-01-15 12:00:00");

    // Moving into summer keeps the local time of day: the calendar decides
    // daylight saving for the new date.
    date.SetLocalDate(124, 6, 1);
    EXPECT_EQ(date.FormatLocal(kFormat), "2024-07-01 12:00:00");
    EXPECT_EQ(date.FormatUTC(kFormat), "2024-07-01 10:00:00");
    EXPECT_EQ(date.QueryLocal([](const std::tm& t) { return t.tm_isdst; }), 1);

    date.SetLocalTime(23, 30, 0);
    EXPECT_EQ(date.FormatUTC(kFormat), "2024-07-01 21:30:00");

    Date parsed;
    parsed.ParseLocal(kFormat, "2024-01-15 08:00:00");
    EXPECT_EQ(parsed.FormatUTC(kFormat), "2024-01-15 07:00:00");
    parsed.ParseLocal(kFormat, "2024-08-15 08:00:00");
    EXPECT_EQ(parsed.FormatUTC(kFormat), "2024-08-15 06:00:00");
    parsed.ParseLocal(kFormat, "not a date");
    EXPECT_EQ(parsed.GetMilliseconds(), 0);

    Date setLocal;
    setLocal.SetLocalDateTime(124, 2, 31, 12, 0, 0);  // the first day of summer time
    EXPECT_EQ(setLocal.FormatUTC(kFormat), "2024-03-31 10:00:00");
}

TEST_F(DateTest, UnconvertibleRecordsStoreTheFailureValue) {
    // A year far past what milliseconds can hold must not overflow.
    Date date(kDay);
    date.SetUTCDate(INT_MAX, 0, 1);
    EXPECT_EQ(date.GetMilliseconds(), -1000);
}
