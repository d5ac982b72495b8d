#pragma once

// Collects what the global log writes at `level` and above while it lives,
// through a file stream of its own in the temporary folder.

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Log.h"

namespace qxtest {

class GlobalLogCapture {
public:
    explicit GlobalLogCapture(int level = zr::kLogDebug)
    {
        static std::atomic<int> S_counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("qx_log_" + std::to_string(::getpid()) + "_" + std::to_string(S_counter++) + ".txt");
        // AddFileStream takes the log's lock itself.
        id_ = zr::GlobalLog().AddFileStream(path_.string(), level, false);
    }
    ~GlobalLogCapture()
    {
        if (id_ >= 0) {
            zr::GlobalLog().Lock();
            zr::GlobalLog().SetConsoleStreamLevel(static_cast<std::uint32_t>(id_), zr::kLogOff);
            zr::GlobalLog().Unlock();
        }
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    GlobalLogCapture(const GlobalLogCapture&) = delete;
    GlobalLogCapture& operator=(const GlobalLogCapture&) = delete;

    /// Whether the file stream could be attached.
    bool IsAttached() const { return id_ >= 0; }
    /// Everything written so far.
    std::string Text() const
    {
        std::ifstream in(path_);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
    int id_ = -1;
};

}  // namespace qxtest
