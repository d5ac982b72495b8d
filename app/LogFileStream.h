#pragma once

#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "app/LogStream.h"

namespace zr {

/// A log stream into a file it owns. Other processes may read and write the
/// file while it is open.
class Log::FileStream : public Log::Stream {
public:
    explicit FileStream(int level);
    ~FileStream() override;

    /// Closes any open file, then opens the UTF-8 path for writing, truncating
    /// it. Returns whether the file is open.
    bool Open(const std::string& utf8Path);

    /// A file is open.
    bool IsGood() const override;
    /// Closes and frees the file.
    void Close() override;
    std::ostream& GetStream() override;

private:
    std::unique_ptr<std::ofstream> file_;
};

}  // namespace zr
