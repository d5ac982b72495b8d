#include "core/TrimChars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TrimChars, RemovesExactlyTheSetAtEachEnd)
{
    const struct {
        std::string text;
        std::string set;
        std::string left;
        std::string right;
    } cases[] = {
        {"line\n\n", "\n", "line\n\n", "line"},
        {"###A#", "#", "A#", "###A"},
        {"", "#", "", ""},
        {"abc", "", "abc", "abc"},
        {"xyx", "yx", "", ""},
        {"\r\n ok \r\n", "\n\r", " ok \r\n", "\r\n ok "},
        // A NUL byte may be in the set like any other.
        {std::string("\0a\0", 3), std::string("\0", 1), std::string("a\0", 2), std::string("\0a", 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimLeft(c.text, c.set), c.left) << c.text;
        EXPECT_EQ(TrimRight(c.text, c.set), c.right) << c.text;
    }
}

TEST(TrimChars, HighBytesAreRemovedEvenInsideAMultiByteCharacter)
{
    // "é" is C3 A9 in UTF-8; a set holding A9 strips its last byte.
    EXPECT_EQ(TrimRight("caf\xC3\xA9", "\xA9"), "caf\xC3");
    EXPECT_EQ(TrimLeft("\xEF\xBB\xBFtext", "\xEF\xBB\xBF"), "text");
}

TEST(TrimChars, TrimBlanksRemovesSpacesOnly)
{
    EXPECT_EQ(TrimBlanks("  #ff8800  "), "#ff8800");
    EXPECT_EQ(TrimBlanks("\t a "), "\t a");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(" a b "), "a b");
}

}  // namespace
