#include "core/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("qx-safe-writer-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string Read(const fs::path& p)
    {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t EntryCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

TEST_F(SafeFileWriterTest, CommitReplacesTheTargetAndKeepsItsMode)
{
    const fs::path target = folder / "project.qx";
    Write(target, "old");
    ::chmod(target.c_str(), 0640);
    {
        SafeFileWriter writer(target.string());
        ASSERT_TRUE(writer.IsOpen());
        std::fputs("new contents", writer.File());
        EXPECT_EQ(Read(target), "old");  // nothing visible before the commit
        EXPECT_TRUE(writer.Commit());
    }
    EXPECT_EQ(Read(target), "new contents");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SafeFileWriterTest, AbandonedWriteLeavesTheTargetAndNoTemporaryFile)
{
    const fs::path target = folder / "project.qx";
    Write(target, "precious");
    {
        SafeFileWriter writer(target.string());
        ASSERT_TRUE(writer.IsOpen());
        std::fputs("half a proj", writer.File());
    }
    EXPECT_EQ(Read(target), "precious");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SafeFileWriterTest, WritesThroughASymbolicLink)
{
    const fs::path real = folder / "real.qx";
    const fs::path link = folder / "link.qx";
    Write(real, "old");
    fs::create_symlink(real, link);
    SafeFileWriter writer(link.string());
    ASSERT_TRUE(writer.IsOpen());
    std::fputs("via link", writer.File());
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "via link");
}

TEST_F(SafeFileWriterTest, MissingFolderCannotBeOpened)
{
    SafeFileWriter writer((folder / "absent" / "p.qx").string());
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.Commit());
}

TEST_F(SafeFileWriterTest, DeviceIsWrittenInPlaceAndAFullOneFails)
{
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    SafeFileWriter writer("/dev/full");
    ASSERT_TRUE(writer.IsOpen());
    std::fputs("data", writer.File());
    EXPECT_FALSE(writer.Commit());
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
