#include "app/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ThreadedLogger.h"

namespace {

namespace fs = std::filesystem;

/// A folder of its own for each test, removed afterwards.
class LogFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("qx_log_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

/// A threaded log whose stream 0 is `out`, re-levelled to `level`, flushing
/// at every end of line like the global logger.
void AttachCapture(ThreadedLogger& log, int level)
{
    log.SetFlushPerLine(true);
    qxpl::ScopedLock<zr::Log> hold(&log);
    log.SetConsoleStreamLevel(0, level);
}

}  // namespace

TEST(LogLevelTag, NamesTheFiveLevelsOnly)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "[DEBUG]"}, {1, "[VERBOSE]"}, {2, "[INFO]"}, {3, "[WARNING]"}, {4, "[ERROR]"},
        {5, ""},        {6, ""},          {-1, ""},      {100, ""},
    };
    for (const auto& [level, tag] : cases) {
        EXPECT_EQ(zr::Log::LevelTag(level), tag) << "level " << level;
    }
}

TEST(LogEntries, EntryIsTagBlankInsertionsAndLineEnd)
{
    std::ostringstream out;
    ThreadedLogger log(&out);
    AttachCapture(log, zr::kLogDebug);
    log.WriteLevel(zr::kLogWarning) << "agent " << 7 << " at " << 2.5 << std::string(" m") << std::endl;
    log.WriteLevel(zr::kLogInfo) << "second" << '\n';
    log.WriteLevel(zr::kLogInfo) << "third" << "\n";
    log.WriteLevel(zr::kLogError).WriteString("failed");
    log.EndLine();
    EXPECT_EQ(out.str(), "[WARNING] agent 7 at 2.5 m\n[INFO] second\n[INFO] third\n[ERROR] failed\n");
    EXPECT_EQ(log.GetPendingText(), "");
}

TEST(LogEntries, StreamLevelFiltersEntriesOfEveryLevel)
{
    // Rows: stream level; columns: entry levels -1, 0..6. An entry is written
    // when it is at or above the stream's level and not 6; only 0..4 have tags.
    const std::vector<int> entryLevels = {-1, 0, 1, 2, 3, 4, 5, 6};
    for (int streamLevel = 0; streamLevel <= 4; ++streamLevel) {
        std::ostringstream out;
        ThreadedLogger log(&out);
        AttachCapture(log, streamLevel);
        std::string expected;
        for (int level : entryLevels) {
            log.WriteLevel(level) << "L" << level << std::endl;
            if (level >= streamLevel && level != zr::kLogOff) {
                const std::string tag = zr::Log::LevelTag(level);
                expected += (tag.empty() ? "" : tag + " ") + "L" + std::to_string(level) + "\n";
            }
        }
        EXPECT_EQ(out.str(), expected) << "stream level " << streamLevel;
    }
}

TEST(LogEntries, DisabledEntryFormatsNothingAndNoStreamWritesNothing)
{
    ThreadedLogger bare;
    bare.WriteLevel(zr::kLogError) << "lost" << std::endl;
    EXPECT_EQ(bare.GetPendingText(), "");

    std::ostringstream out;
    ThreadedLogger log(&out);
    AttachCapture(log, zr::kLogInfo);
    log.WriteLevel(zr::kLogDebug) << "hidden";
    EXPECT_FALSE(log.IsEnabled());
    EXPECT_EQ(log.GetPendingText(), "");
    log << std::endl;
    EXPECT_EQ(out.str(), "");
}

TEST(LogEntries, SameLevelTextStaysPendingUntilLineEnd)
{
    std::ostringstream out;
    ThreadedLogger log(&out);
    AttachCapture(log, zr::kLogDebug);
    log.WriteLevel(zr::kLogInfo) << "a";
    log.WriteLevel(zr::kLogInfo) << "b";
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(log.GetPendingText(), "[INFO] a[INFO] b");
    log << std::endl;
    EXPECT_EQ(out.str(), "[INFO] a[INFO] b\n");

    // Another level first flushes what is pending under the old one.
    log.WriteLevel(zr::kLogWarning) << "c";
    log.WriteLevel(zr::kLogError);
    EXPECT_EQ(out.str(), "[INFO] a[INFO] b\n[WARNING] c");
}

TEST(LogEntries, CaptureLogKeepsLinesUntilFlush)
{
    std::ostringstream out;
    zr::Log log(&out);
    EXPECT_FALSE(log.IsFlushPerLine());
    log << "one" << std::endl << "two" << std::endl;
    EXPECT_EQ(out.str(), "");
    log.Flush();
    EXPECT_EQ(out.str(), "one\ntwo\n");
    EXPECT_TRUE(zr::Log().IsFlushPerLine());
}

TEST(LogStreams, ConsoleStreamsWriteToStandardOutputAndError)
{
    ThreadedLogger log;
    {
        qxpl::ScopedLock<zr::Log> hold(&log);
        log.SetConsoleStreamLevel(0, zr::kLogInfo);
        log.SetConsoleStreamLevel(1, zr::kLogError);
    }
    EXPECT_EQ(log.GetMinimumLevel(), zr::kLogInfo);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    log.WriteLevel(zr::kLogInfo) << "to stdout" << std::endl;
    log.WriteLevel(zr::kLogError) << "to both" << std::endl;
    const std::string standardOutput = ::testing::internal::GetCapturedStdout();
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(standardOutput, "[INFO] to stdout\n[ERROR] to both\n");
    EXPECT_EQ(standardError, "[ERROR] to both\n");
}

TEST(LogStreams, RelevellingToTheSameLevelOrRemovingAnAbsentIdChangesNothing)
{
    std::ostringstream out;
    ThreadedLogger log(&out);
    AttachCapture(log, zr::kLogInfo);
    log.WriteLevel(zr::kLogWarning) << "pending";
    {
        qxpl::ScopedLock<zr::Log> hold(&log);
        log.SetConsoleStreamLevel(0, zr::kLogInfo);
        log.SetConsoleStreamLevel(5, zr::kLogOff);
    }
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(log.GetPendingText(), "[WARNING] pending");
    EXPECT_EQ(log.GetMinimumLevel(), zr::kLogInfo);

    // A real change flushes first, then re-levels.
    {
        qxpl::ScopedLock<zr::Log> hold(&log);
        log.SetConsoleStreamLevel(0, zr::kLogError);
    }
    EXPECT_EQ(out.str(), "[WARNING] pending");
    EXPECT_EQ(log.GetMinimumLevel(), zr::kLogError);
    EXPECT_FALSE(log.IsEnabled());  // the pending entry's level is now below every stream

    // Level 6 removes the stream: nothing is written any more.
    {
        qxpl::ScopedLock<zr::Log> hold(&log);
        log.SetConsoleStreamLevel(0, zr::kLogOff);
    }
    EXPECT_EQ(log.GetMinimumLevel(), zr::kLogOff);
    log.WriteLevel(zr::kLogError) << "gone" << std::endl;
    EXPECT_EQ(out.str(), "[WARNING] pending");
}

TEST_F(LogFiles, TwoFileStreamsTakeEntriesAtOrAboveTheirLevels)
{
    ThreadedLogger log;
    EXPECT_EQ(log.AddFileStream(PathOf("verbose.log"), zr::kLogVerbose, false), 2);
    EXPECT_EQ(log.AddFileStream(PathOf("warning.log"), zr::kLogWarning, false), 3);
    EXPECT_EQ(log.GetMinimumLevel(), zr::kLogVerbose);
    log.WriteLevel(zr::kLogDebug) << "d" << std::endl;
    log.WriteLevel(zr::kLogInfo) << "i" << std::endl;
    log.WriteLevel(zr::kLogWarning) << "w" << std::endl;
    EXPECT_EQ(ReadFile(PathOf("verbose.log")), "[INFO] i\n[WARNING] w\n");
    EXPECT_EQ(ReadFile(PathOf("warning.log")), "[WARNING] w\n");
}

TEST_F(LogFiles, FailedFileKeepsTheLogAndItsNextId)
{
    ThreadedLogger log;
    const int minimumBefore = log.GetMinimumLevel();
    EXPECT_EQ(log.AddFileStream(PathOf("missing-folder/x.log"), zr::kLogDebug, false), -1);
    EXPECT_EQ(log.AddFileStream(folder_.string(), zr::kLogDebug, false), -1);  // a folder
    EXPECT_EQ(log.GetMinimumLevel(), minimumBefore);
    EXPECT_EQ(log.AddFileStream(PathOf("ok.log"), zr::kLogDebug, false), 2);
}

TEST_F(LogFiles, FileStartsWithByteOrderMarkAndTruncatesOldText)
{
    {
        std::ofstream old(PathOf("bom.log"));
        old << "old text that must go\n";
    }
    {
        ThreadedLogger log;
        ASSERT_EQ(log.AddFileStream(PathOf("bom.log"), zr::kLogVerbose, true), 2);
        log.WriteLevel(zr::kLogInfo) << "\xC3\xA9t\xC3\xA9" << std::endl;
    }
    EXPECT_EQ(ReadFile(PathOf("bom.log")), "\xEF\xBB\xBF[INFO] \xC3\xA9t\xC3\xA9\n");
}

TEST_F(LogFiles, PendingTextReachesAFileAddedLater)
{
    std::ostringstream out;
    ThreadedLogger log(&out);
    AttachCapture(log, zr::kLogDebug);
    log.WriteLevel(zr::kLogInfo) << "early ";
    ASSERT_EQ(log.AddFileStream(PathOf("late.log"), zr::kLogDebug, false), 2);
    log << "late" << std::endl;
    EXPECT_EQ(ReadFile(PathOf("late.log")), "[INFO] early late\n");
    EXPECT_EQ(out.str(), "[INFO] early late\n");
}

TEST_F(LogFiles, RemovingAFileStreamByItsIdClosesTheFile)
{
    ThreadedLogger log;
    const int id = log.AddFileStream(PathOf("local.log"), zr::kLogVerbose, false);
    ASSERT_EQ(id, 2);
    log.WriteLevel(zr::kLogInfo) << "kept" << std::endl;
    {
        qxpl::ScopedLock<zr::Log> hold(&log);
        log.SetConsoleStreamLevel(static_cast<std::uint32_t>(id), zr::kLogOff);
    }
    EXPECT_EQ(log.GetMinimumLevel(), zr::kLogOff);
    log.WriteLevel(zr::kLogError) << "after removal" << std::endl;
    EXPECT_EQ(ReadFile(PathOf("local.log")), "[INFO] kept\n");

    // RemoveAllStreams does the same for every stream at once.
    ASSERT_EQ(log.AddFileStream(PathOf("second.log"), zr::kLogVerbose, false), 3);
    EXPECT_TRUE(log.RemoveAllStreams());
    log.WriteLevel(zr::kLogError) << "nowhere" << std::endl;
    EXPECT_EQ(ReadFile(PathOf("second.log")), "");
}

TEST(LogConcurrency, LinesFromManyThreadsNeverInterleave)
{
    std::ostringstream out;
    ThreadedLogger log(&out);
    AttachCapture(log, zr::kLogDebug);
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&log, &go, t] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            // Each thread changes level on every line, which must not flush
            // another thread's half-written line.
            for (int i = 0; i < kLines; ++i) {
                log.WriteLevel((t + i) % 5) << "thread " << t << " line " << i << " value "
                                            << i * 0.5 << " end" << std::endl;
            }
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }

    const std::regex line(R"(\[(DEBUG|VERBOSE|INFO|WARNING|ERROR)\] thread (\d) line (\d+) value [0-9.]+ end)");
    std::vector<int> nextLine(kThreads, 0);
    std::istringstream lines(out.str());
    std::string text;
    int count = 0;
    while (std::getline(lines, text)) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, line)) << text;
        const int t = std::stoi(match[2]);
        // Each thread's lines arrive complete and in its own order.
        EXPECT_EQ(std::stoi(match[3]), nextLine[t]++);
        ++count;
    }
    EXPECT_EQ(count, kThreads * kLines);
}

TEST(LogGlobal, GlobalLogIsOneThreadedLogger)
{
    zr::Log& global = zr::GlobalLog();
    EXPECT_EQ(&global, &zr::GlobalLog());
    EXPECT_NE(dynamic_cast<ThreadedLogger*>(&global), nullptr);
}
