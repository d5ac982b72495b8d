#pragma once

// Checks that an interface call is refused with a Quorvix::Exception carrying
// exactly the expected text: the interface's messages are fixed sentences that
// callers and bindings show as they are.
//
//   EXPECT_TRUE(qxtest::ThrowsApiMessage([&] { d.SetRate(0.0); }, "Rate value cannot be 0.0."));

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <utility>

#include "api/Exception.h"

namespace qxtest {

template <class Call>
::testing::AssertionResult ThrowsApiMessage(Call&& call, const std::string& expected)
{
    try {
        static_cast<void>(std::forward<Call>(call)());
    } catch (const Quorvix::Exception& error) {
        if (error.GetMessage() == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "threw Quorvix::Exception \"" << error.GetMessage()
                                             << "\" instead of \"" << expected << "\"";
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "threw another exception type: \"" << error.what() << "\"";
    } catch (...) {
        return ::testing::AssertionFailure() << "threw something that is no std::exception";
    }
    return ::testing::AssertionFailure() << "threw nothing; expected \"" << expected << "\"";
}

}  // namespace qxtest
