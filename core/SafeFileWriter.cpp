#include "core/SafeFileWriter.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A link is followed so that saving through it updates the file it names,
// as writing in place would, instead of replacing the link by a file.
std::string ResolveTarget(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path p(path);
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(p, ec);
        if (!ec) {
            return resolved.string();
        }
    }
    return path;
}

// Mode for the new file: that of the file it replaces, else what a plain
// create would give under the process's umask.
mode_t TargetMode(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        return st.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

SafeFileWriter::SafeFileWriter(const std::string& targetPath) : targetPath_(ResolveTarget(targetPath))
{
    // A device or a pipe cannot be replaced by renaming: it is written in place.
    struct stat st {};
    if (::stat(targetPath_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        file_ = std::fopen(targetPath_.c_str(), "wb");
        return;
    }

    std::vector<char> pattern(targetPath_.begin(), targetPath_.end());
    const std::string suffix = ".tmp-XXXXXX";
    pattern.insert(pattern.end(), suffix.begin(), suffix.end());
    pattern.push_back('\0');

    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return;
    }
    tempPath_.assign(pattern.data());
    file_ = ::fdopen(fd, "w+b");
    if (file_ == nullptr) {
        ::close(fd);
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

SafeFileWriter::~SafeFileWriter()
{
    Discard();
}

void SafeFileWriter::Discard()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

bool SafeFileWriter::Commit()
{
    if (file_ == nullptr) {
        return false;
    }
    if (tempPath_.empty()) {
        const bool written = std::ferror(file_) == 0 && std::fflush(file_) == 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return written && closed;
    }
    bool ok = std::ferror(file_) == 0 && std::fflush(file_) == 0;
    ok = ok && ::fchmod(::fileno(file_), TargetMode(targetPath_)) == 0;
    ok = ok && ::fsync(::fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    ok = ok && closed && ::rename(tempPath_.c_str(), targetPath_.c_str()) == 0;
    if (ok) {
        tempPath_.clear();
        return true;
    }
    Discard();
    return false;
}
