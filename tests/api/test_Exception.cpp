#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/Exception.h"

namespace {

TEST(ApiException, MessageComesBackFromBothAccessors)
{
    const Quorvix::Exception error("Call AssumeControl() before MoveTo()");
    EXPECT_EQ(error.GetMessage(), "Call AssumeControl() before MoveTo()");
    EXPECT_STREQ(error.what(), "Call AssumeControl() before MoveTo()");

    const Quorvix::Exception empty("");
    EXPECT_EQ(empty.GetMessage(), "");
    EXPECT_STREQ(empty.what(), "");
}

TEST(ApiException, CaughtAsStdException)
{
    try {
        throw Quorvix::Exception("The index value provided is invalid!");
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "The index value provided is invalid!");
    }
}

TEST(ApiException, CopyOwnsItsTextAfterTheOriginalIsGone)
{
    auto original = std::make_unique<Quorvix::Exception>("Unsupported tally type: 12");
    const Quorvix::Exception copy(*original);
    original.reset();
    EXPECT_STREQ(copy.what(), "Unsupported tally type: 12");

    Quorvix::Exception assigned("first");
    {
        const Quorvix::Exception source("second");
        assigned = source;
    }
    EXPECT_EQ(assigned.GetMessage(), "second");
}

TEST(ApiException, InternalCheckComposesLineAndFullFilePath)
{
    const Quorvix::Exception error("/src/api/SimObjectImpl.cpp", 27, "SimObjectImpl constructed from null QXSimObject");
    EXPECT_EQ(error.GetMessage(), "Internal Quorvix SDK error at line 27 of file /src/api/SimObjectImpl.cpp: "
                                  "SimObjectImpl constructed from null QXSimObject");

    const Quorvix::Exception lineZero("a.cpp", 0, "m");
    EXPECT_EQ(lineZero.GetMessage(), "Internal Quorvix SDK error at line 0 of file a.cpp: m");
}

}  // namespace
