#include "model/events/EventCompiler.h"

#include <mutex>
#include <string>

#include "core/Exception.h"

namespace {

// Registered once at start-up and read while projects compile; the lock
// keeps a late registration from racing a reader.
std::mutex S_mutex;
std::shared_ptr<EventCompiler> S_compiler;

}  // namespace

void RegisterEventCompiler(std::shared_ptr<EventCompiler> compiler)
{
    const std::lock_guard<std::mutex> lock(S_mutex);
    S_compiler = std::move(compiler);
}

std::shared_ptr<EventCompiler> GetEventCompiler(const char* what)
{
    const std::lock_guard<std::mutex> lock(S_mutex);
    if (!S_compiler)
        throw zr::Exception(std::string(what) + " is not available in this build.");
    return S_compiler;
}
