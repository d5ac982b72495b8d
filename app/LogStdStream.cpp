#include "app/LogStdStream.h"

namespace zr {

Log::StdStream::StdStream(int level, std::ostream* output) : Stream(level), output_(output) {}

bool Log::StdStream::IsGood() const
{
    return output_ != nullptr && output_->good();
}

void Log::StdStream::Close()
{
    output_ = nullptr;
}

std::ostream& Log::StdStream::GetStream()
{
    return *output_;
}

}  // namespace zr
