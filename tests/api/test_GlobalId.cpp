#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "api/GlobalId.h"

using Quorvix::GlobalId;

namespace {

const std::string kExample = "7A050C65-383A-4320-B778-68CA166A8D42";
const std::string kExampleLower = "7a050c65-383a-4320-b778-68ca166a8d42";
const std::string kNilText = "00000000-0000-0000-0000-000000000000";

TEST(ApiGlobalId, NilIdentifierIsInvalidAndPrintsZeros)
{
    EXPECT_TRUE(GlobalId() == GlobalId::INVALID);
    EXPECT_FALSE(GlobalId().IsValid());
    EXPECT_FALSE(GlobalId::INVALID.IsValid());
    EXPECT_EQ(GlobalId().GetString(), kNilText);
    EXPECT_EQ(GlobalId::INVALID.GetString(), kNilText);
    EXPECT_FALSE(GlobalId(kNilText).IsValid());
}

TEST(ApiGlobalId, ReadsEveryAcceptedTextForm)
{
    const GlobalId id(kExample);
    EXPECT_TRUE(id.IsValid());
    EXPECT_EQ(id.GetString(), kExampleLower);
    EXPECT_TRUE(GlobalId(kExampleLower) == id);
    EXPECT_TRUE(GlobalId("7a050c65383a4320b77868ca166a8d42") == id);
    EXPECT_TRUE(GlobalId("{" + kExampleLower + "}") == id);
    EXPECT_TRUE(GlobalId("{7A050C65383A4320B77868CA166A8D42}") == id);
}

TEST(ApiGlobalId, UnreadableTextGivesTheNilIdentifierWithoutThrowing)
{
    const char* const texts[] = {
        "",
        "7a050c65-383a4320-b778-68ca166a8d42",    // second hyphen missing
        "{7A050C65-383A-4320-B778-68CA166A8D42",  // no closing brace
        "7A050C65-383A-4320-B778-68CA166A8D42 ",  // trailing blank
        " 7A050C65-383A-4320-B778-68CA166A8D42",  // leading blank
        "7a050c65-383a-4320-b778-68ca166a8d4g",   // not a hexadecimal digit
        "7a050c65-383a-4320-b778-68ca166a8d4",    // a digit short
        "7a050c65-383a-4320-b778-68ca166a8d421",  // a digit too many
        "7a050c65383a-4320-b778-68ca166a8d42",    // hyphens only after the first group
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        GlobalId id;
        EXPECT_NO_THROW(id = GlobalId(text));
        EXPECT_FALSE(id.IsValid());
        EXPECT_EQ(id.GetString(), kNilText);
    }
}

TEST(ApiGlobalId, GeneratedIdentifiersAreVersionFourAndDistinct)
{
    const GlobalId a = GlobalId::Generate();
    const GlobalId b = GlobalId::Generate();
    EXPECT_TRUE(a.IsValid());
    EXPECT_TRUE(b.IsValid());
    EXPECT_TRUE(a != b);
    EXPECT_NE(a < b, b < a);
    EXPECT_EQ(a.InternalCompare(b), a < b ? -1 : 1);
    EXPECT_EQ(b.InternalCompare(a), a < b ? 1 : -1);

    const std::string text = a.GetString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    EXPECT_TRUE(GlobalId(text) == a);
}

TEST(ApiGlobalId, OrderIsByteWiseUnsigned)
{
    const GlobalId low("7f000000-0000-0000-0000-000000000001");
    const GlobalId high("80000000-0000-0000-0000-000000000001");
    EXPECT_TRUE(low < high);
    EXPECT_FALSE(high < low);
    EXPECT_EQ(low.InternalCompare(high), -1);
    EXPECT_EQ(high.InternalCompare(low), 1);
    EXPECT_EQ(low.InternalCompare(GlobalId("7F000000000000000000000000000001")), 0);
    EXPECT_TRUE(GlobalId::INVALID < low);
}

TEST(ApiGlobalId, EqualityAndHashing)
{
    const GlobalId id(kExample);
    const GlobalId copy = id;
    EXPECT_TRUE(copy == id);
    EXPECT_TRUE(copy.InternalEquals(id));
    EXPECT_FALSE(copy != id);
    EXPECT_TRUE(id != GlobalId::INVALID);

    EXPECT_EQ(GlobalId().GetHash(), 0xf3b95195c79f012fULL);
    EXPECT_EQ(GlobalId().InternalHashCode(), static_cast<int>(static_cast<std::int32_t>(0xc79f012fU)));
    // Computed independently of this code from the example's sixteen bytes.
    EXPECT_EQ(id.GetHash(), 0x73bbe73cbdb15348ULL);
    EXPECT_EQ(id.InternalHashCode(), -1112452280);
    EXPECT_EQ(GlobalId(kExampleLower).GetHash(), id.GetHash());
}

}  // namespace
