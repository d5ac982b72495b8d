#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "geometry/grids/GridImageColours.h"
#include "geometry/grids/WritePngImage.h"
#include "tests/geometry/grids/GridTestText.h"
#include "tests/geometry/grids/PngReadBack.h"
#include "tests/support/ExpectMessage.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/TempFolder.h"

using namespace geometry::grid;
using grid_test::ParseGridText;
using grid_test::TextGrid;

namespace {

using Rgb = std::vector<int>;
const Rgb kGreen{0, 255, 0};
const Rgb kBlack{0, 0, 0};
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kWhite{255, 255, 255};

template <typename T>
std::vector<Rgb> Colours(const TextGrid<T>& g, const std::vector<bool>& flags)
{
    const std::vector<std::uint8_t> pixels = ColourGridCells(g.View(), flags);
    std::vector<Rgb> out;
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
        out.push_back({pixels[i], pixels[i + 1], pixels[i + 2]});
    }
    return out;
}

template <typename T>
class GridImageTest : public ::testing::Test {};

using CellTypes = ::testing::Types<unsigned short, unsigned int>;
TYPED_TEST_SUITE(GridImageTest, CellTypes);

TYPED_TEST(GridImageTest, RampFitsTheDistancesPresentUnlessTheRangeIsFixed)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>("0 50 100 # U\n");
    EXPECT_EQ(Colours(g, {}), (std::vector<Rgb>{kGreen, {127, 127, 127}, {255, 255, 255}, kRed, kBlue}));
    // The fixed range runs to the type's maximum distance: 100 is still dark.
    const std::vector<Rgb> fixed = Colours(g, {true});
    EXPECT_EQ(fixed[0], kGreen);
    EXPECT_EQ(fixed[2], (Rgb{0, 0, 0}));
    EXPECT_EQ(fixed[3], kRed);
    EXPECT_EQ(fixed[4], kBlue);
}

TYPED_TEST(GridImageTest, FlagsTurnTheFloorBlackAndTheMarkersWhite)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>("0 100 # U\n");
    EXPECT_EQ(Colours(g, {false, true, true, true}), (std::vector<Rgb>{kBlack, kWhite, kWhite, kWhite}));
    EXPECT_EQ(Colours(g, {false, true}), (std::vector<Rgb>{kBlack, kWhite, kRed, kBlue}));
}

TYPED_TEST(GridImageTest, GridsWithoutARangeOfDistances)
{
    // Only markers: the fixed range is used, no grey appears.
    EXPECT_EQ(Colours(ParseGridText<TypeParam>("# U #\n"), {}), (std::vector<Rgb>{kRed, kBlue, kRed}));
    // One distance only: it is the range's bottom.
    EXPECT_EQ(Colours(ParseGridText<TypeParam>("70 70 #\n"), {}), (std::vector<Rgb>{kGreen, kGreen, kRed}));
    EXPECT_EQ(Colours(ParseGridText<TypeParam>("70 70 #\n"), {false, true}), (std::vector<Rgb>{kBlack, kBlack, kRed}));
}

TYPED_TEST(GridImageTest, ValuesBetweenTheMaximumAndTheMarkersLieAboveTheRange)
{
    TextGrid<TypeParam> g = ParseGridText<TypeParam>("0 M 0\n");
    g.At(2, 0) = static_cast<TypeParam>(grid_test::MaxValue<TypeParam>() + 5);
    EXPECT_EQ(Colours(g, {}), (std::vector<Rgb>{kGreen, kWhite, kRed}));
    EXPECT_EQ(Colours(g, {true}), (std::vector<Rgb>{kGreen, kWhite, kRed}));
}

TEST(WritePngImage, WritesAnRgbFileThatReadsBack)
{
    qxtest::TempFolder folder;
    const std::string path = folder.File("grid.png");
    const std::vector<std::uint8_t> pixels{255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 255, 255, 255, 0, 0, 0};
    qxtest::GlobalLogCapture log;
    geometry::WritePngImage(path, 3, 2, 3, pixels.data());

    const grid_test::RgbImage image = grid_test::ReadPng(path);
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, pixels);
    EXPECT_NE(log.Text().find("Writing ImageGrid image " + path + " (3x2)"), std::string::npos) << log.Text();
}

TEST(WritePngImage, ReportsFilesItCannotWriteAndEmptyImages)
{
    qxtest::TempFolder folder;
    const std::vector<std::uint8_t> pixels(12, 0);
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { geometry::WritePngImage(folder.File("missing/grid.png"), 2, 2, 3, pixels.data()); },
        "file_stream_device: failed to open file for writing"));
    // A folder in place of the file.
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { geometry::WritePngImage(folder.Folder(), 2, 2, 3, pixels.data()); },
        "file_stream_device: failed to open file for writing"));
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { geometry::WritePngImage(folder.File("empty.png"), 0, 0, 3, pixels.data()); },
        "png format cannot handle empty views."));
    EXPECT_FALSE(std::filesystem::exists(folder.File("empty.png")));
}

TEST(WritePngImage, AFullDeviceIsReportedAndLeftAlone)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    const std::vector<std::uint8_t> pixels(3 * 64 * 64, 7);
    const std::string message =
        qxtest::ThrownMessage([&] { geometry::WritePngImage("/dev/full", 64, 64, 3, pixels.data()); });
    EXPECT_NE(message, "<nothing thrown>");
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
