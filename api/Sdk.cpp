#include "api/Sdk.h"

#include <cstdlib>
#include <memory>
#include <mutex>

#include "app/AnalyticsEvents.h"
#include "app/Application.h"
#include "app/Log.h"
#include "app/ScopedLock.h"
#include "core/Paths.h"
#include "results/RunResultsConnectionOpener.h"

namespace Quorvix {

namespace {

// Settings of the process. Plain statics, as the interface gives them: hosts
// set them before starting simulations, not from several threads at once.
std::string& InstallPath()
{
    static std::string S_path;
    return S_path;
}

std::string& AvatarsPath()
{
    static std::string S_path;
    return S_path;
}

std::string& FontsPath()
{
    static std::string S_path;
    return S_path;
}

// The application object the library started, owned here between Init and Fini.
std::unique_ptr<Application>& OwnedApplication()
{
    static std::unique_ptr<Application> S_application;
    return S_application;
}

// A threshold above every entry level: the console stream goes.
constexpr int kNoConsole = 6;

int ConsoleThreshold(LogOutputLevel level)
{
    switch (level) {
    case LogOutputLevel::ERROR:
        return zr::kLogError;
    case LogOutputLevel::WARNING:
        return zr::kLogWarning;
    case LogOutputLevel::NORMAL:
        return zr::kLogInfo;
    case LogOutputLevel::VERBOSE:
        return zr::kLogVerbose;
    case LogOutputLevel::DEBUG:
        return zr::kLogDebug;
    case LogOutputLevel::NONE:
        break;
    }
    return kNoConsole;
}

void SetConsoleThreshold(int threshold)
{
    zr::Log& log = zr::GlobalLog();
    qxpl::ScopedLock<zr::Log> hold(&log);
    log.SetConsoleStreamLevel(0, threshold);
}

std::string DefaultFolder(const char* name)
{
    const std::string install = Sdk::GetInstallPath();
    return install.empty() ? std::string() : JoinPath(install, name);
}

}  // namespace

bool Sdk::Init()
{
    auto application = std::make_unique<Application>("Quorvix SDK");
    const bool wasRegistered = Application::GetRegistered() != nullptr;
    if (!Application::Register(application.get()))
        return false;
    // A library already running keeps its application; the new one goes.
    if (!wasRegistered)
        OwnedApplication() = std::move(application);
    // Simulation runs reach their results files through the results layer.
    resultdb::RegisterRunResultsOpener();
    SetConsoleThreshold(ConsoleThreshold(LogOutputLevel::NORMAL));
    return true;
}

void Sdk::Fini()
{
    if (Application::GetRegistered() == nullptr)
        return;
    Application::Unregister();
    OwnedApplication().reset();
}

bool Sdk::IsEmbedded()
{
    return false;
}

std::string Sdk::GetInstallPath()
{
    if (!InstallPath().empty())
        return InstallPath();
    const char* value = std::getenv(kSdkFolderVariable);
    return value != nullptr ? std::string(value) : std::string();
}

bool Sdk::SetInstallPath(const std::string& path)
{
    InstallPath() = path;
    return true;
}

std::string Sdk::GetAvatarsPath()
{
    return AvatarsPath().empty() ? DefaultFolder("avatars") : AvatarsPath();
}

void Sdk::SetAvatarsPath(const std::string& path)
{
    AvatarsPath() = path;
}

std::string Sdk::GetFontsPath()
{
    return FontsPath().empty() ? DefaultFolder("fonts") : FontsPath();
}

void Sdk::SetFontsPath(const std::string& path)
{
    FontsPath() = path;
}

void Sdk::SetOutputLevel(LogOutputLevel level)
{
    SetConsoleThreshold(ConsoleThreshold(level));
}

bool Sdk::IsFeatureLoggingEnabled()
{
    return ::IsFeatureLoggingEnabled();
}

void Sdk::SetFeatureLoggingEnabled(bool enabled)
{
    ::SetFeatureLoggingEnabled(enabled);
}

}  // namespace Quorvix
