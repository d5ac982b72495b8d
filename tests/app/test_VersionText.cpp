#include "core/VersionText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AnalyticsEvents.h"
#include "app/Application.h"
#include "tests/app/AppEnvironment.h"

namespace {

std::string FormatPacked(std::uint32_t version)
{
    return FormatVersion(static_cast<int>(version >> 24), static_cast<int>(version >> 16),
                         static_cast<int>(version >> 8), static_cast<int>(version));
}

}  // namespace

TEST(VersionText, PackedVersionsUnmasked)
{
    EXPECT_EQ(FormatPacked(0x0B080E00u), "11.8.14.0");
    EXPECT_EQ(FormatPacked(0), "0.0.0.0");
    EXPECT_EQ(FormatPacked(0xFFFFFFFFu), "255.255.255.255");
    EXPECT_EQ(FormatPacked(0x01020304u), "1.2.3.4");
}

TEST(VersionText, EachPartKeepsItsLowByteOnly)
{
    EXPECT_EQ(FormatVersion(256, 267, 0, 1000), "0.11.0.232");
    EXPECT_EQ(FormatVersion(-1, -256, 100, 9), "255.0.100.9");
}

// The build file holds the one version; everything that shows or reports it
// reads the generated header.
TEST(VersionText, EveryVersionTextIsTheBuildVersion)
{
    const std::string build = QX_VERSION_TEXT;
    EXPECT_EQ(build, std::to_string(QX_VERSION_MAJOR) + "." + std::to_string(QX_VERSION_MINOR) + "." +
                         std::to_string(QX_VERSION_PATCH) + "." + std::to_string(QX_VERSION_BUILD));
    EXPECT_EQ(FormatPackedVersion(kSdkRuntimeVersion), build);
    EXPECT_EQ(Application::GetVersionText(), build);
    EXPECT_EQ(BuildReport(ReportType::Launch).at("version").get<std::string>(), build);

    // The temp folder's last component is the same version's major and minor.
    EXPECT_EQ(Application::BuildTempFolder("/d", "P"),
              "/d/Temp/Velkara/P/" + std::to_string(QX_VERSION_MAJOR) + "-" + std::to_string(QX_VERSION_MINOR));
}

TEST(VersionText, TheStoredContentVersionIsItsOwnNumber)
{
    // The form of stored project data, not the build: 11.8.11.0 whatever the
    // build's version, and never above it (a file is refused when it is).
    EXPECT_EQ(FormatPackedVersion(kProjectContentVersion), "11.8.11.0");
    EXPECT_LE(kProjectContentVersion, kSdkRuntimeVersion);
}
