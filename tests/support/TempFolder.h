#pragma once

// A fresh folder for one test, under the system's temporary folder, removed
// with everything in it when the test ends.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace qxtest {

class TempFolder {
public:
    /// The folder is named by the prefix, the process and a per-process
    /// counter, so tests running in parallel and nested folders never meet.
    explicit TempFolder(const std::string& prefix = "qx_test")
    {
        static std::atomic<int> S_counter{0};
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(S_counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Folder() const { return path_.string(); }
    /// The path of `name` inside the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace qxtest
