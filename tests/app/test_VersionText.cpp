#include "app/VersionText.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

std::string FormatPacked(std::uint32_t version)
{
    return FormatVersion(static_cast<int>(version >> 24), static_cast<int>(version >> 16),
                         static_cast<int>(version >> 8), static_cast<int>(version));
}

}  // namespace

TEST(VersionText, PackedVersionsUnmasked)
{
    EXPECT_EQ(FormatPacked(kSdkRuntimeVersion), "11.8.14.0");
    EXPECT_EQ(FormatPacked(0), "0.0.0.0");
    EXPECT_EQ(FormatPacked(0xFFFFFFFFu), "255.255.255.255");
    EXPECT_EQ(FormatPacked(0x01020304u), "1.2.3.4");
}

TEST(VersionText, EachPartKeepsItsLowByteOnly)
{
    EXPECT_EQ(FormatVersion(256, 267, 0, 1000), "0.11.0.232");
    EXPECT_EQ(FormatVersion(-1, -256, 100, 9), "255.0.100.9");
}
