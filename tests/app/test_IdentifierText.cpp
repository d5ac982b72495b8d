#include "app/IdentifierText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Paths.h"

namespace {

// 0123abcd-4567-89ef-0123-456789abcdef
qx::GlobalID Sample()
{
    return qx::GlobalID{{0x01, 0x23, 0xAB, 0xCD, 0x45, 0x67, 0x89, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89,
                         0xAB, 0xCD, 0xEF}};
}

qx::GlobalID Fallback()
{
    qx::GlobalID id;
    id.bytes.fill(0xFF);
    return id;
}

}  // namespace

TEST(ParseGlobalID, ReadsTheAcceptedFormsAndFallsBackOtherwise)
{
    const std::vector<std::string> readable = {
        "0123abcd-4567-89ef-0123-456789abcdef",
        "0123ABCD-4567-89EF-0123-456789ABCDEF",
        "   0123abcd-4567-89ef-0123-456789abcdef  ",
        "{0123abcd-4567-89ef-0123-456789abcdef}",
        "0123abcd456789ef0123456789abcdef",
    };
    for (const std::string& text : readable) {
        EXPECT_EQ(ParseGlobalID(text, Fallback()), Sample()) << text;
    }
    const std::vector<std::string> unreadable = {
        "",
        "    ",
        "not an id",
        "0123abcd-4567-89ef-0123-456789abcde",     // one digit short
        "0123abcd-4567-89ef-0123-456789abcdef0",   // one digit more
        "0123abcd-4567-89ef-0123-456789abcdeg",    // not hexadecimal
        "{0123abcd-4567-89ef-0123-456789abcdef",   // unclosed brace
        "\t0123abcd-4567-89ef-0123-456789abcdef",  // only spaces are blanks
    };
    for (const std::string& text : unreadable) {
        EXPECT_EQ(ParseGlobalID(text, Fallback()), Fallback()) << "'" << text << "'";
    }
}

TEST(ParseGlobalIDList, SplitsBracketedAndPlainLists)
{
    const std::string id = "0123abcd-4567-89ef-0123-456789abcdef";
    const struct {
        std::string text;
        std::vector<qx::GlobalID> expected;
    } cases[] = {
        {"", {}},
        {"[]", {}},
        {"[" + id + "," + id + "]", {Sample(), Sample()}},
        {id + "," + id, {Sample(), Sample()}},
        {"(" + id + ", " + id + " )", {Sample(), Sample()}},
        // Empty and unreadable items stand for the default.
        {"[" + id + ",," + id + "]", {Sample(), Fallback(), Sample()}},
        {"[" + id + ",junk]", {Sample(), Fallback()}},
        {id + ",", {Sample(), Fallback()}},
        // Brackets inside an item are kept with it, so it does not read.
        {"[{" + id + "," + id + "}," + id + "]", {Fallback(), Sample()}},
    };
    for (const auto& c : cases) {
        std::vector<qx::GlobalID> list;
        ParseGlobalIDList(c.text, ',', Fallback(), list);
        EXPECT_EQ(list, c.expected) << c.text;
    }
}

TEST(ParseGlobalIDList, AppendsWithoutClearing)
{
    std::vector<qx::GlobalID> list = {Fallback()};
    ParseGlobalIDList("0123abcd456789ef0123456789abcdef", ';', Fallback(), list);
    EXPECT_EQ(list, (std::vector<qx::GlobalID>{Fallback(), Sample()}));
}

TEST(ToPreferredPath, KeepsPosixPathsAsTheyAre)
{
    EXPECT_EQ(ToPreferredPath("/data/scripts/run.py"), "/data/scripts/run.py");
    EXPECT_EQ(ToPreferredPath("relative/a\\b"), "relative/a\\b");
    EXPECT_EQ(ToPreferredPath(""), "");
}
