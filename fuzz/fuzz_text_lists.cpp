// The text readers of single values and bracketed lists: core/Parse, the
// number lists of number lists (geometry/NumberListsXml), vectors, colours,
// clock texts, time ranges, time references and identifiers. Input byte 0
// chooses the reader, the rest is the text. Readers never throw because of
// the text. Where a writer exists, what was read writes a text that reads
// back to the same value (or, for reals kept to six decimals, writes the same
// text again).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/IdentifierText.h"
#include "core/ClockText.h"
#include "core/ColorText.h"
#include "core/GlobalIDText.h"
#include "core/Parse.h"
#include "core/TimeRange.h"
#include "core/Tri3d.h"
#include "fuzz/FuzzSupport.h"
#include "geometry/NumberListsXml.h"
#include "geometry/NumberText.h"
#include "attributes/TimeReference.h"

namespace {

enum Reader : std::uint8_t {
    kIntList,
    kDoubleList,
    kFloatList,
    kStringList,
    kIntListList,
    kDoubleListList,
    kScalars,
    kVec3d,
    kTri3d,
    kColor,
    kClock,
    kTimeRange,
    kTimeReference,
    kGlobalIds,
    kReaderCount
};

std::vector<qxfuzz::Seed> MakeSeeds()
{
    const qx::GlobalID id = ParseGlobalID("00112233-4455-6677-8899-aabbccddeeff", qx::GlobalID());
    const std::vector<std::pair<Reader, std::string>> texts = {
        {kIntList, FormatIntList({1, -2, 2147483647}, ',', 6)},
        {kDoubleList, FormatDoubleList({0.5, -1e6, 3.25, -0.0}, ',', 6)},
        {kFloatList, FormatDoubleList({1.5, 2.0}, ',', 0)},
        {kStringList, FormatStringList({"a,b", "[c]", "", " padded ", "q\"uote"})},
        {kIntListList, FormatIntListList({{0, 1, 2}, {}, {7}}, ',', 0)},
        {kDoubleListList, FormatDoubleListList({{0, 0, 0, 1, 1, 1}, {0.5}}, ',', 6)},
        {kScalars, "  -17 "},
        {kVec3d, FormatVec3d({1.5, -0.0, 2.5}, 6)},
        {kTri3d, "[[0,0,0],[1,0,0],[0,1,0]]"},
        {kColor, FormatColorText(Color(0.25f, 0.5f, 0.75f, 0.5f), 6)},
        {kClock, FormatHoursMinutesSeconds(1, 30, 15.5)},
        {kTimeRange, TimeRangeToString(TimeRange(3600, 7200))},
        {kTimeReference, TimeReference(TimeReference::ReferenceStart, 90, id).ToText()},
        {kGlobalIds, FormatGlobalIDVector({id, qx::GlobalID()})},
    };
    std::vector<qxfuzz::Seed> seeds;
    for (const auto& [reader, text] : texts) {
        seeds.emplace_back("reader" + std::to_string(reader), std::string(1, static_cast<char>(reader)) + text);
    }
    return seeds;
}

template <typename T>
void ExpectSameValue(const char* what, const T& first, const T& second, const std::string& text)
{
    if (!(first == second)) {
        qxfuzz::Finding(what, text);
    }
}

void Check(Reader reader, const std::string& text)
{
    switch (reader) {
    case kIntList: {
        std::vector<int> list;
        ParseIntList(text, ',', -1, list);
        const std::string written = FormatIntList(list, ',', 6);
        std::vector<int> again;
        ParseIntList(written, ',', -1, again);
        ExpectSameValue("an integer list reads back differently", list, again, written);
        break;
    }
    case kDoubleList: {
        std::vector<double> list;
        ParseDoubleList(text, ',', 0.0, list);
        const std::string first = FormatDoubleList(list, ',', 6);
        std::vector<double> again;
        ParseDoubleList(first, ',', 0.0, again);
        if (again.size() != list.size()) {
            qxfuzz::Finding("a real list reads back with another length", first);
        }
        qxfuzz::ExpectSameText("a real list writes differently once read back", first,
                               FormatDoubleList(again, ',', 6));
        break;
    }
    case kFloatList: {
        std::vector<float> list;
        ParseFloatList(text, ';', 0.0f, list);
        break;
    }
    case kStringList: {
        std::vector<std::string> list;
        ParseStringList(text, ',', std::string(), list);
        const std::string written = FormatStringList(list);
        std::vector<std::string> again;
        ParseStringList(written, ',', std::string(), again);
        ExpectSameValue("a text list reads back differently", list, again, written);
        break;
    }
    case kIntListList: {
        IntListList lists;
        ParseIntListList(text, ',', {5}, lists);
        const std::string written = FormatIntListList(lists, ',', 0);
        IntListList again;
        ParseIntListList(written, ',', {5}, again);
        ExpectSameValue("a list of integer lists reads back differently", lists, again, written);
        break;
    }
    case kDoubleListList: {
        DoubleListList lists;
        ParseDoubleListList(text, ',', {}, lists);
        const std::string first = FormatDoubleListList(lists, ',', 6);
        DoubleListList again;
        ParseDoubleListList(first, ',', {}, again);
        qxfuzz::ExpectSameText("a list of real lists writes differently once read back", first,
                               FormatDoubleListList(again, ',', 6));
        break;
    }
    case kScalars: {
        const int number = ParseIntOrDefault(text, 7);
        ExpectSameValue("an integer reads back differently", number, ParseIntOrDefault(ToString(number), 8),
                        ToString(number));
        ParseDouble(text, 0.5);
        ParseFloat(text, 0.5f);
        ParseBoolOrDefault(text, true);
        ParseOr(text, std::string("default"));
        IsNumberWithTimeUnit(text);
        IsClockTimeText(text);
        for (char separator : {',', ';', ' '}) {
            SplitQuotedListItems(text, separator);
            FindSeparatorOutsideBrackets(text, separator, 0);
        }
        const std::size_t open = FindOpenBracket(text, 0);
        if (open != kNoPosition) {
            FindClosingBracket(text, open);
        }
        break;
    }
    case kVec3d: {
        const std::string first = FormatVec3d(ParseVec3d(text, Vec3d(1, 2, 3)), 6);
        qxfuzz::ExpectSameText("a vector writes differently once read back", first,
                               FormatVec3d(ParseVec3d(first, Vec3d(4, 5, 6)), 6));
        break;
    }
    case kTri3d: {
        ParseTri3d(text, Tri3d());
        ParseTri3dOr(text, Tri3d());
        std::vector<Tri3d> list;
        ParseTri3dList(text, ',', Tri3d(), list);
        break;
    }
    case kColor: {
        const std::string first = FormatColorText(ColorFromText(text, Color()), 6);
        qxfuzz::ExpectSameText("a colour writes differently once read back", first,
                               FormatColorText(ColorFromText(first, Color()), 6));
        break;
    }
    case kClock: {
        ParseHMSSeconds(text, 90.0);
        int hours = 0;
        int minutes = 0;
        double seconds = 0.0;
        if (!ParseHMS(text, 0.0, hours, minutes, seconds)) {
            break;
        }
        const std::string first = FormatHoursMinutesSeconds(hours, minutes, seconds);
        int hours2 = 0;
        int minutes2 = 0;
        double seconds2 = 0.0;
        if (!ParseHMS(first, 0.0, hours2, minutes2, seconds2)) {
            qxfuzz::Finding("a written clock text does not read", first);
        }
        qxfuzz::ExpectSameText("a clock text writes differently once read back", first,
                               FormatHoursMinutesSeconds(hours2, minutes2, seconds2));
        break;
    }
    case kTimeRange: {
        const TimeRange range = ParseTimeRange(text, TimeRange());
        const std::string written = TimeRangeToString(range);
        // The text of an instant is that of the one-second range it covers,
        // so only the text is compared: the kind may come back as Bounded.
        const TimeRange again = ParseTimeRange(written, TimeRange(1, 2));
        if (range.GetType() != TimeRangeInstant) {
            ExpectSameValue("a time range reads back differently", range, again, written);
        }
        qxfuzz::ExpectSameText("a time range writes differently once read back", written,
                               TimeRangeToString(again));
        break;
    }
    case kTimeReference: {
        const TimeReference reference = TimeReference::FromText(text, TimeReference());
        const std::string written = reference.ToText();
        // An unset reference is written "[invalid]", which reads as the
        // fallback; stored values are read with the unset one.
        ExpectSameValue("a time reference reads back differently", reference,
                        TimeReference::FromText(written, TimeReference()), written);
        break;
    }
    case kGlobalIds: {
        std::vector<qx::GlobalID> ids;
        ParseGlobalIDList(text, ',', qx::GlobalID(), ids);
        const std::string written = FormatGlobalIDVector(ids);
        std::vector<qx::GlobalID> again;
        ParseGlobalIDList(written, ',', qx::GlobalID(), again);
        ExpectSameValue("an identifier list reads back differently", ids, again, written);
        const qx::GlobalID one = ParseGlobalID(text, qx::GlobalID());
        ExpectSameValue("an identifier reads back differently", one,
                        ParseGlobalID(qx::GlobalIDToString(one), qx::GlobalID()), qx::GlobalIDToString(one));
        break;
    }
    case kReaderCount:
        break;
    }
}

}  // namespace

QXFUZZ_SEED_INITIALIZE(MakeSeeds)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const Reader reader = static_cast<Reader>(data[0] % kReaderCount);
    Check(reader, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
