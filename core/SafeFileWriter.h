#pragma once

#include <cstdio>
#include <string>

/// Writes a file so that it is either replaced whole or left as it was.
///
/// The data goes to a new temporary file beside the target; `Commit` flushes it
/// to disk and renames it over the target. A writer destroyed without a
/// successful commit removes its temporary file, so a failed save (a full
/// disk, say) never leaves a truncated project behind. A target that is a
/// symbolic link is written through the link; a device or a pipe is written
/// in place.
class SafeFileWriter {
public:
    /// Creates the temporary file. `IsOpen` tells whether that worked.
    explicit SafeFileWriter(const std::string& targetPath);
    ~SafeFileWriter();

    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool IsOpen() const { return file_ != nullptr; }

    /// The stream to write to; null when the temporary file could not be made.
    std::FILE* File() const { return file_; }

    /// Flushes and closes the temporary file and moves it over the target.
    /// Returns false, leaving the target untouched, when any write, the flush,
    /// the close or the rename failed.
    bool Commit();

private:
    void Discard();

    std::string targetPath_;
    std::string tempPath_;
    std::FILE* file_ = nullptr;
};
