#pragma once

// Clock text: the text form of a time in seconds, hours:minutes:seconds.
//
// Each part is written with at least two digits and a negative time carries a
// single leading "-" (minus one second is "-00:00:01"). The readers also take
// the looser forms people type: two fields (hours:minutes), a plain number of
// seconds, or a number followed by a unit letter h, m or s in either case.
//
// A clock value is (hours, minutes, seconds) where every non-zero part carries
// the sign of the whole time. All functions are stateless and thread-safe.

#include <string>

/// Writes hours:minutes:seconds. One "-" is written in front when any part is
/// negative; the parts themselves are written by magnitude. Hours and minutes
/// get at least two digits, hours are not limited to two. Seconds keep their
/// fraction with up to six significant digits ("07.5"), whole seconds print
/// without one ("07").
std::string FormatHoursMinutesSeconds(int hours, int minutes, double seconds);

/// Sums the three parts (any range, any signs) into one total, splits it again
/// so that minutes and seconds lie below 60, and formats the result:
/// (0, 90, 0) gives "01:30:00", (1, -30, 0) gives "00:30:00".
std::string FormatHMS(int hours, int minutes, int seconds);

/// Formats a whole number of seconds: 75 gives "00:01:15", -1 gives "-00:00:01".
std::string FormatSecondsAsHMS(int seconds);

/// Reads a clock text ("1:30:15", "1:30" = hours and minutes, "-00:00:01") or a
/// number with an optional unit ("90", "2.5m", "1.5H", "45 s").
///
/// Hours and minutes are first set to the whole hours and minutes of
/// `defaultSeconds`; `seconds` is written only on success. Returns false for an
/// empty or unreadable text, and for a time whose hours do not fit in an int.
/// The sign comes from the first non-blank character and applies to all three
/// outputs.
bool ParseHMS(const std::string& text, double defaultSeconds, int& hours, int& minutes,
              double& seconds);

/// Reads a clock text as whole seconds (the fraction of the seconds is
/// dropped). A text ParseHMS cannot read gives the whole hours and minutes of
/// `defaultSeconds`, so 0 for the default 0. The result saturates at the int
/// range for times too long for 32-bit seconds.
int ParseHMSSeconds(const std::string& text, double defaultSeconds);

// ---- The simulation clock's text helpers ------------------------------------
// Times in seconds; every split truncates toward zero, so the seconds passed
// on are whole and no text shows a fraction (3725.9 s reads "01:02:05").

/// h = trunc(x / 3600), m = trunc(x / 60 - 60h), s = trunc(x - (3600h + 60m)).
void SecondsToHoursMinutesSeconds(double x, int& hours, int& minutes, int& seconds);
/// 3600h + 60m + s, summed in 32-bit integers.
double HoursMinutesSecondsToSeconds(int hours, int minutes, int seconds);
/// The parts normalised and written as clock text: (0, 90, 0) is "01:30:00".
std::string FormatClockText(int hours, int minutes, int seconds);
/// x split as SecondsToHoursMinutesSeconds does, as clock text.
std::string FormatSecondsAsClockText(double x);
/// Clock text of (h mod 24, m, s); the modulo comes before normalising, so
/// (0, 1500, 0) is "25:00:00".
std::string FormatTimeOfDayText(int hours, int minutes, int seconds);
/// x split, then clock text of (h mod 24, m, s): 90000 s is "01:00:00".
std::string FormatSecondsAsTimeOfDayText(double x);
/// Reads up to three ":"-separated numbers, the last being seconds ("2:3" is
/// 0 h 2 m 3 s; an item that does not start with a number counts 0). No item
/// or more than three: all zero and false.
bool ParseClockText(const std::string& text, int& hours, int& minutes, int& seconds);
/// Seconds of ParseClockText, 0 when it fails.
double ParseClockTextToSeconds(const std::string& text);
