#include "app/TextFileFunctions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/TextConversion.h"
#include "core/TextServices.h"

namespace fs = std::filesystem;

TEST(TextFileFunctions, UnsignedTextIsPlainDecimal)
{
    EXPECT_EQ(ToString(std::uint32_t{0}), "0");
    EXPECT_EQ(ToString(std::uint32_t{4294967295u}), "4294967295");
}

TEST(TextFileFunctions, ToUpperChangesAsciiLettersOnly)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"us", "US"},
        {"Mixed Case 42!", "MIXED CASE 42!"},
        {"\xC3\xA9t\xC3\xA9 caf\xC3\xA9", "\xC3\xA9T\xC3\xA9 CAF\xC3\xA9"},  // "été café"
    };
    for (const auto& [text, upper] : cases) {
        EXPECT_EQ(ToUpper(text), upper) << text;
    }
}

namespace {

class MarkingServices : public TextServices {
public:
    std::string ToUpper(const std::string& text) const override { return "up:" + text; }
    std::string ToLower(const std::string& text) const override { return text; }
    std::string ReplaceAll(const std::string& text, const std::string&, const std::string&) const override
    {
        return text;
    }
};

}  // namespace

TEST(TextFileFunctions, ToUpperUsesAnInstalledProvider)
{
    InstallTextServices(std::make_unique<MarkingServices>());
    const std::string upper = ToUpper("ab");
    InstallTextServices(nullptr);
    EXPECT_EQ(upper, "up:ab");
    EXPECT_EQ(ToUpper("ab"), "AB");
}

TEST(TextFileFunctions, FileExistsFindsEntriesOfAnyType)
{
    const fs::path folder = fs::temp_directory_path() / ("qx_exists_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "sub folder");
    std::ofstream(folder / "file.txt") << "x";
    fs::create_symlink(folder / "nowhere", folder / "dangling");

    const std::string base = folder.string();
    EXPECT_TRUE(FileExists(base + "/file.txt"));
    EXPECT_TRUE(FileExists("  " + base + "/file.txt  "));
    EXPECT_TRUE(FileExists(base + "/sub folder"));
    EXPECT_TRUE(FileExists(base + "/dangling"));  // the link itself is an entry
    EXPECT_FALSE(FileExists(base + "/missing.txt"));
    EXPECT_FALSE(FileExists(base + "/file.txt/below"));  // an error of the query
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("   "));
    fs::remove_all(folder);
}
