#include "app/LogFileStream.h"

#include <filesystem>

namespace zr {

Log::FileStream::FileStream(int level) : Stream(level) {}

Log::FileStream::~FileStream()
{
    Close();
}

bool Log::FileStream::Open(const std::string& utf8Path)
{
    Close();
    // std::ofstream takes no lock on the file, so other readers and writers
    // may open it at the same time.
    const std::filesystem::path path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8Path.data()), utf8Path.size()));
    file_ = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    return IsGood();
}

bool Log::FileStream::IsGood() const
{
    return file_ != nullptr && file_->is_open();
}

void Log::FileStream::Close()
{
    if (file_ != nullptr) {
        if (file_->is_open()) {
            file_->close();
        }
        file_.reset();
    }
}

std::ostream& Log::FileStream::GetStream()
{
    return *file_;
}

}  // namespace zr
