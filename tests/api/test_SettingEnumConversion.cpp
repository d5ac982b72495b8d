#include <gtest/gtest.h>

#include <string>

#include "ApiMessage.h"
#include "api/detail/SettingEnumConversion.h"

using namespace Quorvix;
using namespace Quorvix::detail;

namespace {

// Every enumerator stores as its model number and reads back unchanged; the
// first number past the last enumerator is refused both ways.
template <class E, std::size_t N>
void ExpectRoundTrip(const EnumTable<E, N>& table, const int (&expectedInternal)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        const E value = static_cast<E>(static_cast<int>(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(table.ToInternal(value), expectedInternal[i]);
        EXPECT_EQ(table.ToApi(table.ToInternal(value)), value);
    }
    EXPECT_TRUE(qxtest::ThrowsApiMessage([&] { return table.ToInternal(static_cast<E>(static_cast<int>(N))); },
                                         table.unknownApiText));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([&] { return table.ToInternal(static_cast<E>(-1)); }, table.unknownApiText));
}

TEST(ApiSettingEnums, EveryEnumeratorRoundTrips)
{
    ExpectRoundTrip(kComparisonTypeTable, {0, 1, 2, 3, 4});
    ExpectRoundTrip(kAgentAccessTable, {0, 1, 2});
    ExpectRoundTrip(kGateStateDirectionTable, {1, 2, 3, 4});
    ExpectRoundTrip(kServerAccessPointTable, {1, 2, 3, 4});
    ExpectRoundTrip(kEventStateActivityTable, {511, 4, 128, 8, 16, 32, 64});
}

TEST(ApiSettingEnums, UnknownValuesAreRefusedWithTheEnumerationsText)
{
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return kComparisonTypeTable.ToInternal(static_cast<ComparisonType>(5)); },
                                         "Internal error: Comparison type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return kAgentAccessTable.ToInternal(static_cast<AgentAccess>(3)); },
                                         "Internal error: Gate state type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage(
        [] { return kGateStateDirectionTable.ToInternal(static_cast<GateStateDirection>(4)); },
        "Internal error: Direction type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage(
        [] { return kServerAccessPointTable.ToInternal(static_cast<ServerAccessPoint>(4)); },
        "Internal error: Server state direction type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage(
        [] { return kEventStateActivityTable.ToInternal(static_cast<EventStateActivity>(7)); },
        "Internal error: Event type not recognized."));
}

TEST(ApiSettingEnums, StoredNumbersWithoutAnEnumeratorAreRefusedWhenRead)
{
    // What a file or another part of the model can hold but the interface
    // cannot name: a server direction of 0, a mask of two activities.
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return kServerAccessPointTable.ToApi(0); },
                                         "Internal error: Test direction type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return kEventStateActivityTable.ToApi(12); },
                                         "Internal error: Event type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return kGateStateDirectionTable.ToApi(0); },
                                         "Internal error: Direction type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return kComparisonTypeTable.ToApi(5); },
                                         "Internal error: Comparison type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return kAgentAccessTable.ToApi(-1); },
                                         "Internal error: Gate state type not recognized."));
}

}  // namespace
