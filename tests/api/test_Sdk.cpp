#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "api/Sdk.h"

namespace {

using Quorvix::LogOutputLevel;
using Quorvix::Sdk;

// The start and stop of the library change process state that lasts for the
// rest of the process (one start per process), so those cases run in a child.
class SdkLifecycle : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SdkLifecycle, StartsOncePerProcess)
{
    EXPECT_EXIT(
        {
            Sdk::Fini();  // nothing to stop yet
            const bool first = Sdk::Init();
            const bool again = Sdk::Init();  // keeps the running library
            Sdk::Fini();
            Sdk::Fini();
            const bool afterStop = Sdk::Init();
            std::exit(first && again && !afterStop ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The library keeps its own log, so its console is watched from outside: a
// refused second start is logged as an error, and standard output (sent to a
// file) shows it or not. Runs in a child: the refusal needs a stopped library.
bool RefusalShownAfter(LogOutputLevel level, bool setBeforeFirstStart)
{
    char path[] = "/tmp/qx_sdk_console_XXXXXX";
    const int file = mkstemp(path);
    dup2(file, 1);
    if (setBeforeFirstStart)
        Sdk::SetOutputLevel(level);
    Sdk::Init();
    Sdk::Fini();  // leaves the console as it is
    if (!setBeforeFirstStart)
        Sdk::SetOutputLevel(level);
    Sdk::Init();
    std::cout.flush();
    std::fflush(stdout);
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    unlink(path);
    return text.find("Only one application can ever be registered") != std::string::npos;
}

TEST_F(SdkLifecycle, ConsoleLevelDecidesWhetherErrorsShow)
{
    const struct {
        LogOutputLevel level;
        bool shown;
    } cases[] = {
        {LogOutputLevel::DEBUG, true},  {LogOutputLevel::NORMAL, true}, {LogOutputLevel::ERROR, true},
        {LogOutputLevel::NONE, false},  {static_cast<LogOutputLevel>(7), false},
        {static_cast<LogOutputLevel>(-1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        EXPECT_EXIT(std::exit(RefusalShownAfter(c.level, false) == c.shown ? 0 : 1), ::testing::ExitedWithCode(0),
                    "");
    }
}

TEST_F(SdkLifecycle, InitSetsTheConsoleToNormal)
{
    // Silenced before the first start: Init turns the console back to NORMAL.
    EXPECT_EXIT(std::exit(RefusalShownAfter(LogOutputLevel::NONE, true) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Sdk, FoldersFollowTheInstallationUnlessSet)
{
    const char* variable = "QUORVIX_SDK_DIR_11_8";
    const char* saved = std::getenv(variable);
    const std::string kept = saved ? saved : "";

    ASSERT_TRUE(Sdk::SetInstallPath(""));
    Sdk::SetAvatarsPath("");
    Sdk::SetFontsPath("");
    unsetenv(variable);
    EXPECT_EQ(Sdk::GetInstallPath(), "");
    EXPECT_EQ(Sdk::GetAvatarsPath(), "");
    EXPECT_EQ(Sdk::GetFontsPath(), "");

    setenv(variable, "/opt/quorvix", 1);  // read on every call
    EXPECT_EQ(Sdk::GetInstallPath(), "/opt/quorvix");
    EXPECT_EQ(Sdk::GetAvatarsPath(), "/opt/quorvix/avatars");
    EXPECT_EQ(Sdk::GetFontsPath(), "/opt/quorvix/fonts");

    EXPECT_TRUE(Sdk::SetInstallPath("/srv/sdk/"));
    EXPECT_EQ(Sdk::GetInstallPath(), "/srv/sdk/");
    EXPECT_EQ(Sdk::GetAvatarsPath(), "/srv/sdk/avatars");
    Sdk::SetAvatarsPath("relative/dir");
    EXPECT_EQ(Sdk::GetAvatarsPath(), "relative/dir");  // as given
    EXPECT_TRUE(Sdk::SetInstallPath(""));
    EXPECT_EQ(Sdk::GetInstallPath(), "/opt/quorvix");

    Sdk::SetAvatarsPath("");
    if (saved)
        setenv(variable, kept.c_str(), 1);
    else
        unsetenv(variable);
}

TEST(Sdk, SmallSettings)
{
    EXPECT_FALSE(Sdk::IsEmbedded());
    const bool before = Sdk::IsFeatureLoggingEnabled();
    Sdk::SetFeatureLoggingEnabled(false);
    EXPECT_FALSE(Sdk::IsFeatureLoggingEnabled());
    Sdk::SetFeatureLoggingEnabled(before);
}

}  // namespace
