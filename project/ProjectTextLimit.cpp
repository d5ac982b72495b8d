#include "project/ProjectTextLimit.h"

#include <atomic>

#include "core/CompressedBuffer.h"
#include "core/Exception.h"

namespace {

std::atomic<std::size_t>& Limit()
{
    static std::atomic<std::size_t> limit{kMaxInflatedSize};
    return limit;
}

}  // namespace

std::size_t GetMaxProjectTextSize() { return Limit().load(); }

void SetMaxProjectTextSize(std::size_t bytes)
{
    if (bytes == 0)
        throw zr::Exception("The largest project text must be at least one byte.");
    Limit().store(bytes);
}
