#include "app/Application.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "app/AppDeviceInfoChangeMsg.h"
#include "app/AppPreferencesChangeMsg.h"
#include "app/AppUpdateBeginMsg.h"
#include "app/AppUpdateEndMsg.h"
#include "app/Log.h"
#include "app/ScopedLock.h"
#include "app/TranslationLocale.h"
#include "core/DataHome.h"
#include "core/FileNameSanitizer.h"
#include "core/MessageFormat.h"
#include "core/Paths.h"
#include "core/TextConversion.h"
#include "app/LocaleListSeparator.h"

namespace {

// The registered application and the mark that one ever was. Registration
// happens on the start-up thread; the atomics only keep readers on other
// threads (simulation, workers) from seeing a torn pointer.
std::atomic<Application*> S_registered{nullptr};
std::atomic<bool> S_everRegistered{false};
std::atomic<bool> S_reportingStarted{false};

void LogError(const std::string& text)
{
    zr::GlobalLog().WriteLevel(zr::kLogError) << text << std::endl;
}

int ProcessorCount()
{
    const unsigned count = std::thread::hardware_concurrency();
    if (count > 0) {
        return static_cast<int>(count);
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

// Seconds since the process was created, in whole milliseconds, from the
// kernel's start time of the process (clock ticks after boot) and the system's
// uptime. False when either cannot be read.
bool ProcessRunningSeconds(double& seconds)
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    if (!std::getline(statFile, stat)) {
        return false;
    }
    // The command name (field 2) may hold blanks and parentheses; the fields
    // after its last ")" are plain numbers, start time being the 20th of them.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return false;
    }
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    unsigned long long startTicks = 0;
    for (int index = 0; index < 20 && (fields >> field); ++index) {
        if (index == 19) {
            startTicks = std::stoull(field);
        }
    }
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0.0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!(uptimeFile >> uptime) || ticksPerSecond <= 0 || startTicks == 0) {
        return false;
    }
    const double running = uptime - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    const long long milliseconds = static_cast<long long>(running * 1000.0);
    seconds = static_cast<double>(milliseconds < 0 ? 0 : milliseconds) / 1000.0;
    return true;
}

Application::EventProperties WithLocation(Application::EventProperties properties, const char* function,
                                          const char* file, int line)
{
    properties.insert_or_assign("Method", function != nullptr ? function : "");
    properties.insert_or_assign("File", GetFileNamePart(file != nullptr ? file : "") + " (" + std::to_string(line) + ")");
    return properties;
}

}  // namespace

bool operator==(const DeviceInfo& a, const DeviceInfo& b)
{
    if (a.processorCount != b.processorCount || a.values.size() != b.values.size() || a.name != b.name ||
        a.vendor != b.vendor || a.model != b.model || a.id != b.id) {
        return false;
    }
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        if (a.values[i].second != b.values[i].second || a.values[i].first != b.values[i].first) {
            return false;
        }
    }
    return true;
}

std::size_t Application::GlobalIDHash::operator()(const qx::GlobalID& id) const noexcept
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint8_t byte : id.bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(hash);
}

Application::Application(const std::string& productName)
    : productName_(productName),
      tempFolder_(BuildTempFolder(GetDataHomeFolder(), productName))
{
    deviceInfo_.processorCount = ProcessorCount();
}

Application::~Application()
{
    // Destroying the registered application without unregistering it would
    // leave every later caller with a dangling pointer.
    Application* self = this;
    S_registered.compare_exchange_strong(self, nullptr);
    if (initialized_) {
        Application::Uninit();
    }
}

std::string Application::BuildTempFolder(const std::string& dataHome, const std::string& productName)
{
    // The product name comes from the caller: keep it one folder level deep.
    std::string folder = JoinPath(dataHome, "Temp");
    folder = JoinPath(folder, "Velkara");
    folder = JoinPath(folder, SanitizeFileName(productName));
    return JoinPath(folder, std::to_string(S_versionMajor) + "-" + std::to_string(S_versionMinor));
}

void Application::Init()
{
    if (initialized_) {
        return;
    }
    if (S_registered.load() == nullptr) {
        LogError(TranslateString("ctxApplicationIssue",
                                 "Unable to initialize application: application is not registered."));
        return;
    }
    MsgManager::Init();
    listSeparator_ = GetLocaleListSeparator();
    initialized_ = true;
}

void Application::Uninit()
{
    if (!initialized_) {
        return;
    }
    MsgManager::Uninit();
    initialized_ = false;
}

bool Application::IsUpdateRateLimited() const
{
    return false;
}

bool Application::Run()
{
    Init();
    if (!initialized_) {
        return false;
    }
    if (IsQuitRequested()) {
        return true;
    }
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(1000000 / 120);
    do {
        const Clock::time_point start = Clock::now();
        Update();
        if (IsQuitRequested()) {
            break;
        }
        if (IsUpdateRateLimited()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(frame - (Clock::now() - start));
            if (left.count() >= 1) {
                const Clock::time_point until = Clock::now() + left;
                WaitForWake(&until);
            } else {
                std::this_thread::yield();
            }
        } else {
            // Nothing in an update changes without a request, so the loop
            // sleeps until one comes instead of updating in a tight loop.
            WaitForWake(nullptr);
        }
    } while (!IsQuitRequested());
    return true;
}

void Application::WakeUpdateLoop()
{
    {
        std::lock_guard<std::mutex> hold(wakeLock_);
        wakePending_ = true;
    }
    wake_.notify_all();
}

void Application::WaitForWake(const std::chrono::steady_clock::time_point* until)
{
    std::unique_lock<std::mutex> hold(wakeLock_);
    if (until != nullptr) {
        // A steady rate: only quit cuts the pause short.
        wake_.wait_until(hold, *until, [this] { return IsQuitRequested(); });
        return;
    }
    wake_.wait(hold, [this] { return wakePending_ || IsQuitRequested(); });
    wakePending_ = false;
}

void Application::Update()
{
    if (!initialized_) {
        LogError(TranslateString("ctxApplicationIssue", "Unable to update application: application not initialized"));
        return;
    }
    SendMsg(AppUpdateBeginMsg());
    OnUpdate();
    ProcessRequests();
    SendMsg(AppUpdateEndMsg());
}

void Application::ProcessRequests()
{
    std::deque<std::int32_t> waiting;
    {
        qxpl::ScopedLock<qxpl::Mutex> hold(&requestsLock_);
        waiting.swap(requests_);
    }
    // Requests still waiting once quit is requested are dropped.
    while (!waiting.empty() && !IsQuitRequested()) {
        const std::int32_t request = waiting.front();
        waiting.pop_front();
        std::string text = TranslateString("ctxApplication", "Handling application request: %1");
        FormatArg(text, GetRequestDisplayName(request));
        zr::GlobalLog().WriteLevel(zr::kLogDebug) << text << std::endl;
        if (request == S_quitRequest) {
            ReportEvent("Handling app QUIT request");
            Quit();
        }
    }
}

Project* Application::FindProject(const qx::GlobalID& id)
{
    qxpl::ScopedLock<qxpl::Mutex> hold(&projectsLock_);
    const auto found = projects_.find(id);
    return found == projects_.end() ? nullptr : found->second;
}

void Application::RegisterProject(const qx::GlobalID& id, Project* project)
{
    qxpl::ScopedLock<qxpl::Mutex> hold(&projectsLock_);
    projects_[id] = project;
}

void Application::UnregisterProject(const qx::GlobalID& id)
{
    qxpl::ScopedLock<qxpl::Mutex> hold(&projectsLock_);
    projects_.erase(id);
}

std::vector<std::string> Application::GetTexts() const
{
    return {};
}

void Application::OnUpdate() {}

void Application::Quit()
{
    bool expected = false;
    if (!quitRequested_.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
        return;
    }
    // The flag is set outside the wake lock; taking the lock before notifying
    // keeps a Run that is about to wait from missing it.
    WakeUpdateLoop();
    double seconds = 0.0;
    if (ProcessRunningSeconds(seconds)) {
        ReportClose(seconds);
    }
}

bool Application::Register(Application* app)
{
    if (S_registered.load() != nullptr) {
        return true;
    }
    if (app == nullptr) {
        return false;
    }
    if (S_everRegistered.load()) {
        LogError(TranslateString("ctxApplicationIssue",
                                 "Only one application can ever be registered over the life of the program."));
        return false;
    }
    S_registered.store(app);
    S_everRegistered.store(true);
    if (!app->initialized_) {
        app->Init();
    }
    return true;
}

void Application::Unregister()
{
    S_registered.store(nullptr);
}

Application* Application::GetRegistered()
{
    return S_registered.load();
}

std::string Application::GetProductName() const
{
    if (!productName_.empty()) {
        return productName_;
    }
    return TranslateString("ctxDefault", "Unknown");
}

void Application::PostRequest(std::int32_t request)
{
    if (S_registered.load() == nullptr) {
        return;
    }
    {
        qxpl::ScopedLock<qxpl::Mutex> hold(&requestsLock_);
        requests_.push_back(request);
    }
    WakeUpdateLoop();
}

std::size_t Application::GetPendingRequestCount()
{
    qxpl::ScopedLock<qxpl::Mutex> hold(&requestsLock_);
    return requests_.size();
}

const std::string& Application::GetVersionText()
{
    // A number, never translated, so it can be kept.
    static const std::string S_text = FormatPackedVersion(kSdkRuntimeVersion);
    return S_text;
}

std::string Application::GetRequestDisplayName(std::int32_t request)
{
    if (request == S_quitRequest) {
        return TranslateString("ctxDefaultVerb", "Quit");
    }
    return TranslateString("ctxDefault", "<none>");
}

std::string Application::GetLocaleText() const
{
    return LanguageCodeText(language_) + "_" + RegionCodeText(region_);
}

void Application::StartReporting()
{
    bool expected = false;
    if (!S_reportingStarted.compare_exchange_strong(expected, true)) {
        return;
    }
    SetReportLogTarget(&zr::GlobalLog(), zr::kLogDebug);
    MakeSessionIdentifier();
    ReportLaunch(GetLocaleText());
}

void Application::SetEventCallback(ReportCallback callback)
{
    eventCallback_ = std::move(callback);
    SetReportCallback(eventCallback_);
}

void Application::ReportEventTo(const std::string& name, const EventProperties& properties)
{
    if (eventCallback_) {
        eventCallback_(name, properties);
    }
}

void Application::ReportEvent(const std::string& text)
{
    ReportEventTo(text, {});
}

void Application::ReportEvent(const std::string& text, const char* function, const char* file, int line)
{
    if (!eventCallback_) {
        return;
    }
    const std::string functionName = function != nullptr ? function : "";
    ReportEventTo(text.empty() ? functionName : text, WithLocation(EventProperties(), function, file, line));
}

void Application::ReportEvent(const EventProperties& properties, const char* function, const char* file, int line)
{
    if (!eventCallback_) {
        return;
    }
    ReportEventTo(function != nullptr ? function : "", WithLocation(properties, function, file, line));
}

void Application::ReportRegisteredEvent(const std::string& text)
{
    if (Application* app = S_registered.load()) {
        app->ReportEvent(text);
    }
}

void Application::SetDeviceInfo(const DeviceInfo& info)
{
    if (info == deviceInfo_) {
        return;
    }
    deviceInfo_ = info;
    SendMsg(AppDeviceInfoChangeMsg());
}

void Application::NotifyPreferencesChanged()
{
    SendMsg(AppPreferencesChangeMsg());
}
