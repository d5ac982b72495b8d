// The shared check for refusals: it must never pass a call that was not
// refused with the message asked for.

#include "core/Exception.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class DerivedException : public zr::Exception {
public:
    using zr::Exception::Exception;
};

}  // namespace

TEST(ExpectMessage, PassesOnlyARefusalWithTheMessage)
{
    const auto refuse = [] { throw zr::Exception("The file a.qxp is not a project."); };
    EXPECT_TRUE(qxtest::ThrowsWithMessage(refuse, "is not a project"));
    EXPECT_TRUE(qxtest::ThrowsWithMessage([] { throw DerivedException("Refused: too new."); }, "too new"));
    // A call that returns a value is checked the same way.
    EXPECT_TRUE(qxtest::ThrowsWithMessage([]() -> int { throw zr::Exception("No value."); }, "No value."));

    struct Case {
        const char* what;
        ::testing::AssertionResult result;
        const char* explanation;
    };
    const Case cases[] = {
        {"other message", qxtest::ThrowsWithMessage(refuse, "is too new"), "does not contain \"is too new\""},
        {"empty expectation", qxtest::ThrowsWithMessage(refuse, ""), "no expected message text"},
        {"nothing thrown", qxtest::ThrowsWithMessage([] {}, "is not a project"), "threw nothing"},
        {"other type",
         qxtest::ThrowsWithMessage([] { throw std::runtime_error("is not a project"); }, "is not a project"),
         "another exception type"},
        {"no exception class", qxtest::ThrowsWithMessage([] { throw 3; }, "3"), "no std::exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.result);
        EXPECT_NE(std::string(c.result.message()).find(c.explanation), std::string::npos) << c.result.message();
    }
}
