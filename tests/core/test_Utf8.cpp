#include <gtest/gtest.h>

#include <string>

#include "core/Utf8.h"

namespace {

TEST(Utf8, ToUtf16)
{
    EXPECT_EQ(Utf8ToUtf16("Zone_2"), u"Zone_2");
    EXPECT_EQ(Utf8ToUtf16("\xC3\xA9t\xC3\xA9"), u"\u00E9t\u00E9");
    EXPECT_EQ(Utf8ToUtf16("\xE6\xA5\xBC"), u"\u697C");
    EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");  // a surrogate pair
    // Bytes that are no UTF-8 each become U+FFFD: a stray continuation, a cut
    // sequence, an overlong form, an encoded surrogate.
    EXPECT_EQ(Utf8ToUtf16("a\x80"), u"a\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("\xE6\xA5"), u"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
}

TEST(Utf8, CountMarkAndCaseInsensitiveEquality)
{
    EXPECT_EQ(Utf8CharacterCount(""), 0);
    EXPECT_EQ(Utf8CharacterCount("abc"), 3);
    EXPECT_EQ(Utf8CharacterCount("\xC3\xA9t\xE6\xA5\xBC\xF0\x9F\x98\x80"), 4);
    EXPECT_EQ(Utf8CharacterCount(std::string("ab\0cd", 5)), 2);
    EXPECT_EQ(Utf8ByteOrderMark(), std::string("\xEF\xBB\xBF"));
    EXPECT_TRUE(EqualsIgnoreCase("QXDB", "qxdb"));
    EXPECT_FALSE(EqualsIgnoreCase("qxdb", "qxdb "));
    EXPECT_FALSE(EqualsIgnoreCase("qxdb", "qxdc"));
}

}  // namespace
