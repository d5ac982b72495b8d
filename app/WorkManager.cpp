#include "app/WorkManager.h"

#include <thread>

#include "app/Log.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"

void WorkManager::Start(int threadCount, bool quiet)
{
    threadCount_ = threadCount;
    started_ = true;
    if (quiet)
        return;
    std::string line;
    if (threadCount <= 0) {
        line = TranslateString("ctxSimulation", "Threading initialized using unlimited threads (likely %1).");
        FormatArg(line, ToString(static_cast<int>(std::thread::hardware_concurrency())));
    } else if (threadCount == 1) {
        line = TranslateString("ctxSimulation", "Threading disabled.");
    } else {
        line = TranslateString("ctxSimulation", "Threading initialized with a maximum of %n thread.", threadCount);
        const std::string count = ToString(threadCount);
        for (std::size_t at = line.find("%n"); at != std::string::npos; at = line.find("%n", at + count.size()))
            line.replace(at, 2, count);
    }
    zr::GlobalLog().WriteLevel(zr::kLogVerbose) << line << std::endl;
}
