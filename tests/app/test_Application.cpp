#include "app/Application.h"

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/AnalyticsEvents.h"
#include "app/AppDeviceInfoChangeMsg.h"
#include "app/AppPreferencesChangeMsg.h"
#include "app/AppUpdateBeginMsg.h"
#include "app/AppUpdateEndMsg.h"
#include "app/MsgDelegate.h"
#include "app/LocaleListSeparator.h"
#include "tests/app/AppEnvironment.h"
#include "tests/support/EchoTranslator.h"

namespace {

// An application initialised beside the shared one: Init only needs some
// application to be registered, so these can be updated, quit and destroyed
// freely without touching the process's registration.
class CountingApplication : public Application {
public:
    explicit CountingApplication(int quitAfter = 0) : Application("Counting"), quitAfter_(quitAfter) {}

    void OnUpdate() override
    {
        ++updates;
        if (quitAfter_ > 0 && updates == quitAfter_) {
            PostRequest(S_quitRequest);
        }
    }
    bool IsUpdateRateLimited() const override { return true; }

    int updates = 0;

private:
    int quitAfter_;
};

// An application that does not limit its update rate, so Run waits for
// requests between updates; counts its updates for another thread to read.
class WaitingApplication : public Application {
public:
    WaitingApplication() : Application("Waiting") {}
    void OnUpdate() override { ++updates; }

    std::atomic<int> updates{0};
};

// Waits up to two seconds for the condition; true when it came.
template <typename Condition>
bool Eventually(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Gives the shared application back the device information it had.
class DeviceInfoRestorer {
public:
    explicit DeviceInfoRestorer(Application& app) : app_(app), saved_(app.GetDeviceInfo()) {}
    ~DeviceInfoRestorer() { app_.SetDeviceInfo(saved_); }
    DeviceInfoRestorer(const DeviceInfoRestorer&) = delete;
    DeviceInfoRestorer& operator=(const DeviceInfoRestorer&) = delete;

private:
    Application& app_;
    DeviceInfo saved_;
};

struct Event {
    std::string name;
    std::map<std::string, std::string> properties;
};

qx::GlobalID Id(std::uint8_t first)
{
    qx::GlobalID id;
    id.bytes[0] = first;
    return id;
}

// Ends a death-test child without running destructors (its application state
// is deliberately broken), removing the data home its environment made.
[[noreturn]] void LeaveChild(bool ok)
{
    std::error_code error;
    std::filesystem::remove_all(qxtest::GetTestDataHome(), error);
    std::_Exit(ok ? 0 : 1);
}

}  // namespace

TEST(Application, SharedApplicationIsRegisteredInitialisedAndUsesTheDataHome)
{
    Application& app = qxtest::GetTestApplication();
    EXPECT_EQ(Application::GetRegistered(), &app);
    EXPECT_TRUE(app.IsInitialized());
    EXPECT_EQ(app.GetProductName(), "Quorvix SDK");
    EXPECT_EQ(app.GetTempFolder(), qxtest::GetTestDataHome() + "/Temp/Velkara/Quorvix SDK/11-8");
    EXPECT_EQ(app.GetLocaleText(), "en_US");
    EXPECT_GT(app.GetDeviceInfo().processorCount, 0);
    EXPECT_EQ(app.GetDeviceInfo().id, -1);
    EXPECT_TRUE(app.GetTexts().empty());
    EXPECT_FALSE(app.IsQuitRequested());
    EXPECT_EQ(Application("").GetProductName(), "Unknown");
}

TEST(Application, BuildTempFolderJoinsTheComponentsAndKeepsTheProductOneLevelDeep)
{
    struct Case {
        std::string dataHome, product, expected;
    };
    const std::vector<Case> cases = {
        {"/home/u/.local/share", "Quorvix SDK", "/home/u/.local/share/Temp/Velkara/Quorvix SDK/11-8"},
        {"/data/", "Quorvix SDK", "/data/Temp/Velkara/Quorvix SDK/11-8"},
        // Unknown data home: a relative folder starting with "Temp".
        {"", "Quorvix SDK", "Temp/Velkara/Quorvix SDK/11-8"},
        // A caller's product name never climbs out of or below its folder level.
        {"/data", "../../etc", "/data/Temp/Velkara/.._.._etc/11-8"},
        {"/data", "/abs", "/data/Temp/Velkara/_abs/11-8"},
        {"/data", "..", "/data/Temp/Velkara/__/11-8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::BuildTempFolder(c.dataHome, c.product), c.expected) << c.product;
    }
}

TEST(Application, BuildingAnApplicationCreatesNoFolder)
{
    Application app("Never Created");
    EXPECT_FALSE(std::filesystem::exists(app.GetTempFolder()));
}

TEST(Application, RegisteringWhileOneIsRegisteredKeepsTheRegisteredOne)
{
    Application other("Other");
    EXPECT_TRUE(Application::Register(&other));
    EXPECT_EQ(Application::GetRegistered(), &qxtest::GetTestApplication());
    EXPECT_FALSE(other.IsInitialized());
}

// Registration is once per process, so the cases after an unregistration run in
// a child process of their own.
TEST(ApplicationDeathTest, NothingCanBeRegisteredAgainAfterTheFirstIsUnregistered)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Application& first = qxtest::GetTestApplication();
            Application::Unregister();
            Application second("Second");
            const bool secondRegistered = Application::Register(&second);
            const bool firstAgain = Application::Register(&first);
            second.Init();  // not registered: stays uninitialised
            const bool ran = second.Run();
            const bool ok = !secondRegistered && !firstAgain && Application::GetRegistered() == nullptr &&
                            !second.IsInitialized() && !ran;
            LeaveChild(ok);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ApplicationDeathTest, DestroyingTheRegisteredApplicationClearsTheRegistration)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // In the child only: destroy the registered application without
            // unregistering it, then leave without running any destructor.
            delete &qxtest::GetTestApplication();
            LeaveChild(Application::GetRegistered() == nullptr);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Application, UpdateSendsBeginAndEndAroundOnUpdateOnlyWhenInitialised)
{
    CountingApplication app;
    std::vector<std::string> order;
    MsgDelegate<AppUpdateBeginMsg> begin([&](const AppUpdateBeginMsg&) { order.push_back("begin"); });
    MsgDelegate<AppUpdateEndMsg> end([&](const AppUpdateEndMsg&) { order.push_back("end"); });
    begin.Connect(&app);
    end.Connect(&app);

    app.Update();  // not initialised: only an error entry
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(app.updates, 0);

    app.Init();
    ASSERT_TRUE(app.IsInitialized());
    app.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(app.updates, 1);

    // Uninit disconnects every delegate.
    app.Uninit();
    EXPECT_FALSE(begin.IsConnected());
    EXPECT_FALSE(app.IsInitialized());
}

TEST(Application, QuitRequestIsHandledAndTheRequestsAfterItAreDropped)
{
    CountingApplication app;
    app.Init();
    std::vector<Event> events;
    app.SetEventCallback([&](const std::string& name, const std::map<std::string, std::string>& properties) {
        events.push_back({name, properties});
    });
    app.PostRequest(7);
    app.PostRequest(Application::S_quitRequest);
    app.PostRequest(7);
    app.PostRequest(Application::S_quitRequest);
    EXPECT_EQ(app.GetPendingRequestCount(), 4u);

    app.Update();
    SetReportCallback({});

    EXPECT_TRUE(app.IsQuitRequested());
    EXPECT_EQ(app.GetPendingRequestCount(), 0u);
    // One quit event from the request; the close report of Quit reached the
    // reporter's callback (a copy of the same callback) as "Close".
    ASSERT_GE(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Handling app QUIT request");
    EXPECT_TRUE(events[0].properties.empty());
    int handled = 0;
    for (const Event& e : events) {
        handled += e.name == "Handling app QUIT request" ? 1 : 0;
    }
    EXPECT_EQ(handled, 1);
}

TEST(Application, RunLoopsUntilQuitAndReturnsAtOnceWhenQuitCameFirst)
{
    CountingApplication looping(3);
    EXPECT_TRUE(looping.Run());
    EXPECT_EQ(looping.updates, 3);
    EXPECT_TRUE(looping.IsQuitRequested());

    CountingApplication quitFirst;
    quitFirst.Quit();
    EXPECT_TRUE(quitFirst.Run());
    EXPECT_EQ(quitFirst.updates, 0);
}

TEST(Application, RunWithoutARateLimitSleepsUntilARequestOrQuitComes)
{
    WaitingApplication app;
    std::atomic<bool> returned{false};
    bool result = false;
    std::thread loop([&] {
        result = app.Run();
        returned = true;
    });

    ASSERT_TRUE(Eventually([&] { return app.updates.load() >= 1; }));
    // A loop that spun would have updated thousands of times by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(app.updates.load(), 1);

    app.PostRequest(7);  // a code without a meaning still wakes the loop for one update
    EXPECT_TRUE(Eventually([&] { return app.updates.load() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(app.updates.load(), 2);
    EXPECT_FALSE(returned.load());

    // Quit from another thread ends the wait without a further update.
    app.Quit();
    EXPECT_TRUE(Eventually([&] { return returned.load(); }));
    loop.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(app.updates.load(), 2);
}

TEST(Application, AQuitRequestPostedFromAnotherThreadEndsAWaitingRun)
{
    WaitingApplication app;
    std::thread loop([&] { app.Run(); });
    ASSERT_TRUE(Eventually([&] { return app.updates.load() >= 1; }));
    app.PostRequest(Application::S_quitRequest);
    loop.join();  // hangs here if the loop missed the request
    EXPECT_TRUE(app.IsQuitRequested());
    EXPECT_EQ(app.updates.load(), 2);
}

TEST(Application, RequestDisplayNames)
{
    EXPECT_EQ(Application::GetRequestDisplayName(1), "Quit");
    EXPECT_EQ(Application::GetRequestDisplayName(0), "<none>");
    EXPECT_EQ(Application::GetRequestDisplayName(2), "<none>");
}

TEST(Application, TextsFollowTheTranslatorOfTheMoment)
{
    Application unnamed("");
    EXPECT_EQ(unnamed.GetProductName(), "Unknown");
    EXPECT_EQ(Application::GetRequestDisplayName(1), "Quit");
    {
        qxtest::EchoTranslatorGuard echo;
        EXPECT_EQ(unnamed.GetProductName(), "ctxDefault|Unknown");
        EXPECT_EQ(Application::GetRequestDisplayName(1), "ctxDefaultVerb|Quit");
        EXPECT_EQ(Application::GetRequestDisplayName(0), "ctxDefault|<none>");
        // A version is a number: no translator touches it.
        EXPECT_EQ(Application::GetVersionText(), QX_VERSION_TEXT);
    }
    EXPECT_EQ(unnamed.GetProductName(), "Unknown");
    EXPECT_EQ(Application("Named").GetProductName(), "Named");
}

TEST(Application, ProjectRegistry)
{
    Application& app = qxtest::GetTestApplication();
    int a = 0;
    int b = 0;
    Project* first = reinterpret_cast<Project*>(&a);
    Project* second = reinterpret_cast<Project*>(&b);

    app.RegisterProject(Id(1), first);
    app.RegisterProject(Id(2), second);
    EXPECT_EQ(app.FindProject(Id(1)), first);
    EXPECT_EQ(app.FindProject(Id(2)), second);
    EXPECT_EQ(app.FindProject(Id(3)), nullptr);

    app.RegisterProject(Id(1), second);  // same identifier replaces
    EXPECT_EQ(app.FindProject(Id(1)), second);

    app.UnregisterProject(Id(3));  // unknown: nothing changes
    app.UnregisterProject(Id(1));
    EXPECT_EQ(app.FindProject(Id(1)), nullptr);
    EXPECT_EQ(app.FindProject(Id(2)), second);
    app.UnregisterProject(Id(2));
}

TEST(Application, DeviceInfoChangeIsSentOnlyForADifferentRecord)
{
    Application& app = qxtest::GetTestApplication();
    const DeviceInfoRestorer restore(app);  // declared first: restores after the delegates are gone
    int changes = 0;
    MsgDelegate<AppDeviceInfoChangeMsg> changed([&](const AppDeviceInfoChangeMsg&) { ++changes; });
    changed.Connect(&app);

    DeviceInfo info = app.GetDeviceInfo();
    app.SetDeviceInfo(info);
    EXPECT_EQ(changes, 0);

    info.values = {{"refresh", 60.0}};
    app.SetDeviceInfo(info);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(app.GetDeviceInfo(), info);
    app.SetDeviceInfo(info);
    EXPECT_EQ(changes, 1);

    // Pairs compare by number exactly, then by text.
    struct Case {
        const char* what;
        void (*change)(DeviceInfo&);
    };
    const std::vector<Case> cases = {
        {"number", [](DeviceInfo& d) { d.values[0].second = 60.000000001; }},
        {"text", [](DeviceInfo& d) { d.values[0].first = "Refresh"; }},
        {"list length", [](DeviceInfo& d) { d.values.push_back({"x", 1.0}); }},
        {"id", [](DeviceInfo& d) { d.id = 3; }},
        {"name", [](DeviceInfo& d) { d.name = "n"; }},
        {"processor count", [](DeviceInfo& d) { d.processorCount += 1; }},
    };
    for (const Case& c : cases) {
        DeviceInfo changedInfo = info;
        c.change(changedInfo);
        EXPECT_FALSE(changedInfo == info) << c.what;
    }

    int preferences = 0;
    MsgDelegate<AppPreferencesChangeMsg> prefs([&](const AppPreferencesChangeMsg&) { ++preferences; });
    prefs.Connect(&app);
    app.NotifyPreferencesChanged();
    EXPECT_EQ(preferences, 1);
}

TEST(Application, ReportEventForms)
{
    Application app("Events");
    // Without a callback every form does nothing.
    app.ReportEvent("plain");
    app.ReportEvent("text", "Fn", "/src/app/File.cpp", 12);
    app.ReportEvent(Application::EventProperties{{"k", "v"}}, "Fn", "/src/app/File.cpp", 12);
    Application::ReportRegisteredEvent("nobody listens");

    std::vector<Event> events;
    app.SetEventCallback([&](const std::string& name, const std::map<std::string, std::string>& properties) {
        events.push_back({name, properties});
    });
    SetReportCallback({});  // keep the reporter out of this test

    app.ReportEvent("plain");
    app.ReportEvent("text", "Fn", "/src/app/File.cpp", 12);
    app.ReportEvent("", "Fn", "File.cpp", 7);
    app.ReportEvent(Application::EventProperties{{"k", "v"}, {"Method", "overwritten"}}, "Fn", "/a/b.cpp", 3);

    const std::map<std::string, std::string> at12 = {{"Method", "Fn"}, {"File", "File.cpp (12)"}};
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "plain");
    EXPECT_TRUE(events[0].properties.empty());
    EXPECT_EQ(events[1].name, "text");
    EXPECT_EQ(events[1].properties, at12);
    EXPECT_EQ(events[2].name, "Fn");
    EXPECT_EQ(events[2].properties.at("File"), "File.cpp (7)");
    EXPECT_EQ(events[3].name, "Fn");
    EXPECT_EQ(events[3].properties,
              (std::map<std::string, std::string>{{"k", "v"}, {"Method", "Fn"}, {"File", "b.cpp (3)"}}));

    // The form without an application object goes to the registered one.
    Application& shared = qxtest::GetTestApplication();
    std::vector<std::string> sharedEvents;
    shared.SetEventCallback(
        [&](const std::string& name, const std::map<std::string, std::string>&) { sharedEvents.push_back(name); });
    Application::ReportRegisteredEvent("through the registered one");
    shared.SetEventCallback({});
    EXPECT_EQ(sharedEvents, std::vector<std::string>{"through the registered one"});
}

TEST(Application, EventCallbackIsAlsoInstalledAsTheReportersCallback)
{
    Application app("Events");
    std::vector<std::string> features;
    app.SetEventCallback(
        [&](const std::string& name, const std::map<std::string, std::string>&) { features.push_back(name); });
    ReportProjectNew();
    SetReportCallback({});
    EXPECT_EQ(features, std::vector<std::string>{"ProjectNew"});
}

TEST(LocaleListSeparator, FollowsTheDecimalSeparatorOfTheUserLocale)
{
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved != nullptr ? saved : "";
    const char* globalBefore = std::setlocale(LC_NUMERIC, nullptr);
    const std::string globalLocale = globalBefore != nullptr ? globalBefore : "";

    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(GetLocaleListSeparator(), ',');
    setenv("LC_ALL", "xx_NO.such-locale", 1);  // query fails: ','
    EXPECT_EQ(GetLocaleListSeparator(), ',');
    if (saved != nullptr) {
        setenv("LC_ALL", previous.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    // The process's own locale is never touched.
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), globalLocale);
}
