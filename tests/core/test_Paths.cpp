#include "core/Paths.h"
#include "core/FileNameSanitizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

std::string ReadLink(const char* link) {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink(link, buffer.data(), buffer.size());
    return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
}

/// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) {
            old_ = value;
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool IsValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

}  // namespace

TEST(PathsTest, FileExtensionWithoutDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:/data/model.FBX", "FBX"},
        {"archive.tar.gz", "gz"},
        {"/home/user/movie.mp4", "mp4"},
        {"  /tmp/scene.obj  ", "obj"},       // blanks around the path
        {"/data.d/readme", ""},              // dot in the folder only
        {".profile", ""},
        {"/home/u/.bashrc", ""},
        {"file.", ""},
        {"..", ""},
        {".", ""},
        {"/tmp/..", ""},
        {"..x", "x"},
        {"/tmp/dir/", ""},
        {"", ""},
        {"caf\xc3\xa9.\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(GetFileExtensionWithoutDot(path), expected) << "path \"" << path << "\"";
    }
}

TEST(PathsTest, SplittingAndJoining) {
    EXPECT_EQ(GetFileNamePart("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(GetFileNamePart("c.txt"), "c.txt");
    EXPECT_EQ(GetFileNamePart("/a/b/"), "");
    EXPECT_EQ(GetFolderPart("/a/b/c.txt"), "/a/b");
    EXPECT_EQ(GetFolderPart("/c.txt"), "/");
    EXPECT_EQ(GetFolderPart("c.txt"), "");
    EXPECT_TRUE(IsAbsolutePath("/a"));
    EXPECT_FALSE(IsAbsolutePath("a/b"));
    EXPECT_FALSE(IsAbsolutePath(""));

    EXPECT_EQ(JoinPath("/a", "b"), "/a/b");
    EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(JoinPath("/a", "/b"), "/a/b");  // stays below the folder
    EXPECT_EQ(JoinPath("", "b"), "b");
    EXPECT_EQ(JoinPath("/a", ""), "/a");
    EXPECT_EQ(JoinPath("/", "b"), "/b");
}

TEST(PathsTest, ExecutablePathCallingPattern) {
    const std::string expected = ReadLink("/proc/self/exe");
    ASSERT_FALSE(expected.empty());

    const int length = GetExecutablePath(nullptr, 0, nullptr);
    ASSERT_EQ(length, static_cast<int>(expected.size()));

    std::string buffer(static_cast<std::size_t>(length) + 1, '#');
    int folderLength = -7;
    EXPECT_EQ(GetExecutablePath(buffer.data(), length, &folderLength), length);
    EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '#');  // no terminating zero written
    buffer.resize(static_cast<std::size_t>(length));
    EXPECT_EQ(buffer, expected);
    EXPECT_EQ(folderLength, static_cast<int>(expected.rfind('/')));
    EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(folderLength)), GetFolderPart(expected));
}

TEST(PathsTest, TooSmallBufferIsLeftAlone) {
    const int length = GetExecutablePath(nullptr, 0, nullptr);
    ASSERT_GT(length, 1);
    std::string buffer(static_cast<std::size_t>(length), '#');
    int folderLength = -7;
    EXPECT_EQ(GetExecutablePath(buffer.data(), length - 1, &folderLength), length);
    EXPECT_EQ(buffer, std::string(static_cast<std::size_t>(length), '#'));
    EXPECT_EQ(folderLength, -7);
}

TEST(PathsTest, ModulePathNamesTheModuleOfTheAddress) {
    // The internal library is linked into this test program, so its code and
    // the calling code share the executable's module.
    const int length = GetModulePath(nullptr, 0, nullptr);
    std::string own(static_cast<std::size_t>(length), '\0');
    ASSERT_EQ(GetModulePath(own.data(), length, nullptr), length);
    EXPECT_EQ(own, ReadLink("/proc/self/exe"));

    // Still right after the process changed its working folder (the loader
    // names the main program by argv[0], which may be relative).
    const std::string oldFolder = ReadLink("/proc/self/cwd");
    ASSERT_EQ(chdir("/"), 0);
    std::string afterChdir(static_cast<std::size_t>(GetModulePath(nullptr, 0, nullptr)), '\0');
    GetModulePath(afterChdir.data(), static_cast<int>(afterChdir.size()), nullptr);
    ASSERT_EQ(chdir(oldFolder.c_str()), 0);
    EXPECT_EQ(afterChdir, ReadLink("/proc/self/exe"));

    // An address inside a shared library names that library.
    const void* zlibCode = reinterpret_cast<const void*>(&zlibVersion);
    const int zlibLength = GetModuleFilePathUtf8(zlibCode, nullptr, 0, nullptr);
    ASSERT_GT(zlibLength, 0);
    std::string zlibPath(static_cast<std::size_t>(zlibLength), '\0');
    int folderLength = -1;
    ASSERT_EQ(GetModuleFilePathUtf8(zlibCode, zlibPath.data(), zlibLength, &folderLength), zlibLength);
    EXPECT_TRUE(IsAbsolutePath(zlibPath));
    EXPECT_NE(GetFileNamePart(zlibPath).find("libz"), std::string::npos) << zlibPath;
    EXPECT_EQ(folderLength, static_cast<int>(zlibPath.rfind('/')));

    int untouched = 99;
    EXPECT_EQ(GetModuleFilePathUtf8(reinterpret_cast<const void*>(16), nullptr, 0, &untouched), -1);
    EXPECT_EQ(untouched, 99);
}

TEST(PathsTest, LibraryFolderComesFromTheEnvironmentOrTheModule) {
    ScopedEnv restore(kSdkFolderVariable);
    setenv(kSdkFolderVariable, "/opt/quorvix/sdk", 1);
    EXPECT_EQ(GetLibraryFolder(), "/opt/quorvix/sdk");

    setenv(kSdkFolderVariable, "", 1);  // empty counts as unset
    EXPECT_EQ(GetLibraryFolder(), GetFolderPart(ReadLink("/proc/self/exe")));
    unsetenv(kSdkFolderVariable);
    EXPECT_EQ(GetLibraryFolder(), GetFolderPart(ReadLink("/proc/self/exe")));
}

TEST(FileNameSanitizerTest, OrdinaryNamesPassUnchanged) {
    for (const char* name : {"Run 1", "Evacuation - Level 2.csv", ".hidden", "caf\xc3\xa9 \xe6\x97\xa5",
                             "a..b", "-x"}) {
        EXPECT_EQ(SanitizeFileName(name), name);
    }
}

TEST(FileNameSanitizerTest, HostileNamesStayInsideTheFolder) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"", "_"},
        {".", "_"},
        {"..", "__"},
        {"...", "___"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"/etc/passwd", "_etc_passwd"},
        {"..\\..\\win.ini", ".._.._win.ini"},
        {"a\0b"s, "a_b"},
        {"line\nbreak\r\t", "line_break__"},
        {"del\x7f", "del_"},
        {"bad\xff\xfe utf8", "bad__ utf8"},
        {"overlong \xc0\xaf", "overlong __"},
        {"cut \xe6\x97", "cut __"},
        {"surrogate \xed\xa0\x80", "surrogate ___"},
    };
    for (const auto& [name, expected] : cases) {
        const std::string result = SanitizeFileName(name);
        EXPECT_EQ(result, expected) << "name of " << name.size() << " bytes";
        EXPECT_EQ(GetFolderPart(JoinPath("/base", result)), "/base");
        EXPECT_EQ(result.find_first_of("/\\"), std::string::npos);
    }
}

TEST(FileNameSanitizerTest, LongNamesAreCutAtCharacterBoundaries) {
    std::string longName;
    for (int i = 0; i < 300; ++i) {
        longName += "\xc3\xa9";  // two bytes each
    }
    longName = "x" + longName;  // odd start so a byte cut would split a character
    const std::string result = SanitizeFileName(longName);
    EXPECT_LE(result.size(), kMaxSanitizedFileNameBytes);
    EXPECT_GE(result.size(), kMaxSanitizedFileNameBytes - 1);
    EXPECT_TRUE(IsValidUtf8(result));
    EXPECT_EQ(result.substr(0, 3), "x\xc3\xa9");

    EXPECT_EQ(SanitizeFileName(std::string(1000, 'a'), 10), std::string(10, 'a'));
    EXPECT_EQ(SanitizeFileName("\xe6\x97\xa5", 2), "_");  // nothing fits: never empty
    EXPECT_EQ(SanitizeFileName("abc", 0), "a");
}
