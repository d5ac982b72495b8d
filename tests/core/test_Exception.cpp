#include "core/Exception.h"

#include <gtest/gtest.h>

TEST(Exception, CarriesMessageAndCodeMinusOne)
{
    const zr::Exception e("The group \"Floors\" has no element \"AttrName\".");
    EXPECT_EQ(e.Code(), -1);
    EXPECT_STREQ(e.what(), "The group \"Floors\" has no element \"AttrName\".");
}

TEST(Exception, RaiseThrowsACopy)
{
    const zr::Exception original("boom");
    try {
        original.Raise();
        FAIL() << "Raise must throw";
    } catch (const zr::Exception& copy) {
        EXPECT_NE(&copy, &original);
        EXPECT_EQ(copy.Code(), -1);
        EXPECT_STREQ(copy.what(), "boom");
    }
}
