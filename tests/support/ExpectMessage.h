#pragma once

// Checks that a call is refused with a zr::Exception whose message says what
// went wrong, for refusals where the message is what the user reads:
//
//   EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { data.Open(db, settings, issues); },
//                                         "has the unknown type \"Floor\""));
//
// Use it through EXPECT_TRUE or ASSERT_TRUE, so that a failure points at the
// line of the check and shows what was thrown instead.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <utility>

#include "core/Exception.h"

namespace qxtest {

/// Success when `call` throws zr::Exception (or a class derived from it)
/// whose message contains `expected`. Fails when it throws nothing, throws
/// another type or the message lacks the text; an empty `expected` always
/// fails, as it would accept any message.
template <class Call>
::testing::AssertionResult ThrowsWithMessage(Call&& call, const std::string& expected)
{
    if (expected.empty())
        return ::testing::AssertionFailure() << "no expected message text was given";
    try {
        static_cast<void>(std::forward<Call>(call)());
    } catch (const zr::Exception& error) {
        const std::string message = error.what();
        if (message.find(expected) != std::string::npos)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "threw zr::Exception \"" << message << "\", which does not contain \""
                                             << expected << "\"";
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "threw another exception type: \"" << error.what() << "\"";
    } catch (...) {
        return ::testing::AssertionFailure() << "threw something that is no std::exception";
    }
    return ::testing::AssertionFailure() << "threw nothing; expected zr::Exception containing \"" << expected << "\"";
}

/// The message of the zr::Exception `body` throws, or "<nothing thrown>", for
/// checks that compare the whole message.
template <typename Body>
std::string ThrownMessage(Body body)
{
    try {
        body();
    } catch (const zr::Exception& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

}  // namespace qxtest
