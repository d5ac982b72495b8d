#include "app/WorkManager.h"

#include "app/Log.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"

void WorkManager::Start(int workerCount)
{
    WindowsThreadPool::Start(workerCount);
    started_ = true;
}

void WorkManager::Stop()
{
    WindowsThreadPool::Stop();
    started_ = false;
}

void WorkManager::Start(int threadCount, bool quiet)
{
    Start(threadCount);
    if (quiet)
        return;
    // Each line describes the pool as it now is, not the request.
    std::string line;
    if (!HasScheduler()) {
        line = TranslateString("ctxSimulation", "Threading disabled.");
    } else if (threadCount <= 0) {
        line = TranslateString("ctxSimulation", "Threading initialized using unlimited threads (likely %1).");
        FormatArg(line, ToString(GetConcurrency()));
    } else {
        const int count = GetConcurrency();
        line = SubstituteCount(
            TranslateString("ctxSimulation", "Threading initialized with a maximum of %n thread.", count), count);
    }
    zr::GlobalLog().WriteLevel(zr::kLogVerbose) << line << std::endl;
}
