#include "model/setup/RunResultsOpener.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& OpenerMutex()
{
    static std::mutex S_mutex;
    return S_mutex;
}

std::shared_ptr<RunResultsOpener>& InstalledOpener()
{
    static std::shared_ptr<RunResultsOpener> S_opener;
    return S_opener;
}

}  // namespace

void SetRunResultsOpener(std::shared_ptr<RunResultsOpener> opener)
{
    const std::lock_guard<std::mutex> lock(OpenerMutex());
    InstalledOpener() = std::move(opener);
}

std::shared_ptr<RunResultsOpener> GetRunResultsOpener()
{
    const std::lock_guard<std::mutex> lock(OpenerMutex());
    return InstalledOpener();
}
