#include "app/AnalyticsClientOptions.h"

#include <cstdlib>
#include <mutex>

namespace product {

namespace {

std::string EnvironmentText(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

struct OptionsSlot {
    OptionsSlot()
    {
        options.endpoint = EnvironmentText(kAnalyticsEndpointVariable);
        options.projectKey = EnvironmentText(kAnalyticsKeyVariable);
    }
    std::mutex lock;
    AnalyticsClientOptions options;
};

OptionsSlot& Slot()
{
    static OptionsSlot slot;
    return slot;
}

}  // namespace

AnalyticsClientOptions GetAnalyticsClientOptions()
{
    OptionsSlot& slot = Slot();
    std::lock_guard<std::mutex> hold(slot.lock);
    return slot.options;
}

void SetAnalyticsClientOptions(const AnalyticsClientOptions& options)
{
    OptionsSlot& slot = Slot();
    std::lock_guard<std::mutex> hold(slot.lock);
    slot.options = options;
}

bool IsAnalyticsServiceConfigured()
{
    OptionsSlot& slot = Slot();
    std::lock_guard<std::mutex> hold(slot.lock);
    return !slot.options.endpoint.empty();
}

}  // namespace product
