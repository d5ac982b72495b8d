#include <gtest/gtest.h>

#include <string>

#include "core/ObjectNameRule.h"

namespace {

TEST(ObjectNameRule, ValidAndInvalidNames)
{
    for (const char* name : {"_x", "a", "Floor-1", "Zone_2", "_", "\xC3\x89tage_3", "\xE6\xA5\xBC\xE5\xB1\x82"})
        EXPECT_TRUE(IsValidObjectName(name)) << name;
    for (const char* name : {"", "1floor", "-a", "a b", "a.b", "a/b", "a\xE2\x80\xAF" "b", "a\x80"})
        EXPECT_FALSE(IsValidObjectName(name)) << name;
    EXPECT_TRUE(StartsWithChar("_x", '_'));
    EXPECT_FALSE(StartsWithChar("", '_'));
    EXPECT_TRUE(StartsWithLetter("\xC3\x89t"));
    EXPECT_FALSE(StartsWithLetter("9"));
}

TEST(ObjectNameRule, Messages)
{
    EXPECT_EQ(InvalidNameMessageForCreation("a b"),
              "Object name \"a b\" is invalid.\n A valid name begins with a letter or underscore, and may only "
              "contain letters, numbers, hyphens, and underscores.");
    EXPECT_EQ(InvalidNameMessageForRenaming("a b"),
              "Object name \"a b\" is invalid. A valid name begins with a letter or underscore, and may only "
              "contain letters, numbers, hyphens, and underscores.");
}

}  // namespace
