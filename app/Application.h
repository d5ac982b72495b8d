#pragma once

// The process's one application object.
//
// The start-up builds it, registers it (only the first application of a process
// can ever be registered) and runs its start-up reports; shutting down
// unregisters and destroys it. While registered, the project code registers
// every open project with it, texts take its product name, and long
// computations watch its quit flag. It is a MsgManager and sends the
// application messages (update begin and end, preferences and device
// information changes). The update loop, the request queue, the event hook and
// the device-information setters serve whatever program drives an application;
// nothing in the library calls them.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/AnalyticsEvents.h"
#include "app/MsgManager.h"
#include "app/Mutex.h"
#include "core/VersionText.h"
#include "core/GlobalID.h"

class Project;

/// Facts about the device running the application, compared as a whole.
struct DeviceInfo {
    std::string name;
    std::string vendor;
    std::string model;
    std::int32_t id = -1;
    /// Named measures of the device, in the order they were given.
    std::vector<std::pair<std::string, double>> values;
    std::int32_t processorCount = 0;

    /// Equal when every field is; values pair by pair (number exactly, then text).
    friend bool operator==(const DeviceInfo& a, const DeviceInfo& b);
};

class Application : public MsgManager {
public:
    /// The one request code with a meaning: ends the update loop.
    static constexpr std::int32_t S_quitRequest = 1;
    /// Major and minor version of the library, the last folder of the temp folder.
    static constexpr int S_versionMajor = QX_VERSION_MAJOR;
    static constexpr int S_versionMinor = QX_VERSION_MINOR;

    /// A map of usage-event properties.
    using EventProperties = std::map<std::string, std::string>;

    /// Builds an unregistered, uninitialised application. Creates no folder.
    explicit Application(const std::string& productName);
    /// Uninitialises when initialised.
    ~Application() override;

    /// Initialises: only while registered, else logs an error and stays as is.
    void Init() override;
    /// When initialised: disconnects every delegate and clears initialised.
    void Uninit() override;
    /// Whether Run updates at a steady rate: true sleeps out the rest of 1/120 s
    /// after each update; false (the default) waits after each update until a
    /// request is posted or quit is requested.
    virtual bool IsUpdateRateLimited() const;
    /// The update loop: Init, then updates until quit is requested. False when
    /// the application cannot be initialised; true at once when quit was
    /// requested before. Between updates it sleeps, never spins: see
    /// IsUpdateRateLimited. Requests and Quit may come from any thread.
    virtual bool Run();
    /// One update: begin message, OnUpdate, pending requests, end message.
    virtual void Update();
    /// The registered project with this identifier, or null.
    virtual Project* FindProject(const qx::GlobalID& id);
    /// Stores a project (not owned) under its identifier, replacing any other.
    virtual void RegisterProject(const qx::GlobalID& id, Project* project);
    /// Forgets the project of this identifier; an unknown one changes nothing.
    virtual void UnregisterProject(const qx::GlobalID& id);
    /// An empty list.
    virtual std::vector<std::string> GetTexts() const;
    /// Called inside every update; does nothing here.
    virtual void OnUpdate();
    /// Requests the end of the update loop; once set it stays set.
    virtual void Quit();

    /// Makes app the registered application. True when one is registered
    /// already (app then stays as it is); false, with an error entry, when one
    /// was registered before in this process; else registers and initialises it.
    static bool Register(Application* app);
    /// The registered application becomes none.
    static void Unregister();
    /// The registered application, or null.
    static Application* GetRegistered();
    /// The application's version text, the library's run-time version
    /// ("11.8.14.0", see app/VersionText.h).
    static const std::string& GetVersionText();
    /// The translated display name of a request code ("Quit" or "<none>").
    static std::string GetRequestDisplayName(std::int32_t request);
    /// Hands a usage event to the registered application's event callback.
    static void ReportRegisteredEvent(const std::string& text);

    /// The start-up reports, once per process: report log target, session
    /// identifier, launch report with the application's locale text.
    void StartReporting();

    /// Stores the event callback and installs a copy as the reporter's callback.
    void SetEventCallback(ReportCallback callback);
    /// The event with an empty property map (nothing without a callback).
    void ReportEvent(const std::string& text);
    /// The event with "Method" and "File" (file name and " (line)"); the event
    /// name is text, or the function name when text is empty.
    void ReportEvent(const std::string& text, const char* function, const char* file, int line);
    /// As above with the given properties and an empty text.
    void ReportEvent(const EventProperties& properties, const char* function, const char* file, int line);

    /// Stores the record and sends AppDeviceInfoChangeMsg when it differs.
    void SetDeviceInfo(const DeviceInfo& info);
    const DeviceInfo& GetDeviceInfo() const { return deviceInfo_; }
    /// Sends AppPreferencesChangeMsg.
    void NotifyPreferencesChanged();

    /// The product name, or the translation of "Unknown" (at each call) when it
    /// is empty.
    std::string GetProductName() const;
    /// The application's temporary folder (built, never created here).
    const std::string& GetTempFolder() const { return tempFolder_; }
    char GetListSeparator() const { return listSeparator_; }
    bool IsInitialized() const { return initialized_; }
    /// Read by worker threads to stop early.
    bool IsQuitRequested() const { return quitRequested_.load(std::memory_order_acquire); }
    std::int32_t GetLanguage() const { return language_; }
    std::int32_t GetRegion() const { return region_; }
    /// Language code, "_" and region code ("en_US").
    std::string GetLocaleText() const;
    /// Queues a request code for the next update; nothing while no application
    /// is registered.
    void PostRequest(std::int32_t request);
    /// Number of requests waiting for the next update.
    std::size_t GetPendingRequestCount();

    /// The temp folder of an application: data home / "Temp" / "Velkara" /
    /// product name (as a safe file name) / "11-8". Relative, starting with
    /// "Temp", when the data home is unknown.
    static std::string BuildTempFolder(const std::string& dataHome, const std::string& productName);

private:
    struct GlobalIDHash {
        std::size_t operator()(const qx::GlobalID& id) const noexcept;
    };

    void ProcessRequests();
    /// Wakes a Run that waits between updates.
    void WakeUpdateLoop();
    /// Waits until WakeUpdateLoop or quit, or until `until` when given.
    void WaitForWake(const std::chrono::steady_clock::time_point* until);
    void ReportEventTo(const std::string& name, const EventProperties& properties);

    qxpl::Mutex projectsLock_;
    std::unordered_map<qx::GlobalID, Project*, GlobalIDHash> projects_;
    std::atomic<bool> quitRequested_{false};
    bool initialized_ = false;
    std::string productName_;
    qxpl::Mutex requestsLock_;
    std::deque<std::int32_t> requests_;
    char listSeparator_ = ',';
    std::string tempFolder_;
    std::int32_t language_ = 1;
    std::int32_t region_ = 2;
    ReportCallback eventCallback_;
    DeviceInfo deviceInfo_;
    // What a waiting Run sleeps on: a posted request or a quit wakes it.
    std::mutex wakeLock_;
    std::condition_variable wake_;
    bool wakePending_ = false;
};
