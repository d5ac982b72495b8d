#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDeviceInfoChangeMsg.h"
#include "app/AppPreferencesChangeMsg.h"
#include "app/AppUpdateBeginMsg.h"
#include "app/AppUpdateEndMsg.h"
#include "app/Log.h"
#include "app/Msg.h"
#include "app/MsgDelegate.h"
#include "app/MsgManager.h"

namespace {

constexpr std::int32_t kPing = 1;

struct PingMsg : Msg {
    int value = 0;
    std::int32_t GetTypeId() const override { return kPing; }
};

struct PongMsg : Msg {
    std::int32_t GetTypeId() const override { return 2; }
};

PingMsg Ping(int value) {
    PingMsg msg;
    msg.value = value;
    return msg;
}

/// A subscriber that records the values of the pings it received; `onPing`
/// runs after recording, for tests that act from inside the callback.
struct Listener {
    std::vector<int> received;
    std::function<void()> onPing;
    MsgDelegate<PingMsg> delegate;

    explicit Listener(MsgManager* manager) {
        delegate.SetCallback([this](const PingMsg& msg) {
            received.push_back(msg.value);
            if (onPing) {
                onPing();
            }
        });
        delegate.Connect(manager);
    }
};

// Runs fn on another thread; false when it did not finish within two seconds,
// which is what a manager whose lock leaked looks like.
bool CompletesOnOtherThread(const std::function<void()>& fn) {
    auto done = std::async(std::launch::async, fn);
    return done.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
}

}  // namespace

TEST(MsgTypes, ApplicationMessagesHaveTheirIds) {
    EXPECT_EQ(Msg().GetTypeId(), 0);
    EXPECT_EQ(AppUpdateBeginMsg().GetTypeId(), 2);
    EXPECT_EQ(AppUpdateEndMsg().GetTypeId(), 3);
    EXPECT_EQ(AppPreferencesChangeMsg().GetTypeId(), 4);
    EXPECT_EQ(AppDeviceInfoChangeMsg().GetTypeId(), 5);
    EXPECT_EQ(MsgDelegate<AppDeviceInfoChangeMsg>().GetTypeId(), 5);
}

TEST(MsgManager, DeliversToConnectedEnabledDelegatesOfTheTypeOnly) {
    MsgManager manager;
    manager.SendMsg(Ping(1));  // nobody listens yet
    EXPECT_FALSE(manager.IsDispatching(kPing));

    Listener a(&manager), b(&manager), disabled(&manager), unconnected(nullptr);
    disabled.delegate.SetEnabled(false);
    MsgDelegate<PingMsg> noCallback;
    noCallback.Connect(&manager);
    int pongs = 0;
    MsgDelegate<PongMsg> pong([&](const PongMsg&) { ++pongs; });
    pong.Connect(&manager);

    // Ids count per message type.
    EXPECT_EQ(a.delegate.GetId(), 0);
    EXPECT_EQ(b.delegate.GetId(), 1);
    EXPECT_EQ(pong.GetId(), 0);
    EXPECT_EQ(unconnected.delegate.GetId(), -1);
    EXPECT_FALSE(unconnected.delegate.IsConnected());

    manager.SendMsg(Ping(7));
    EXPECT_EQ(a.received, std::vector<int>{7});
    EXPECT_EQ(b.received, std::vector<int>{7});
    EXPECT_TRUE(disabled.received.empty());
    EXPECT_EQ(pongs, 0);
    EXPECT_FALSE(manager.IsDispatching(kPing));

    b.delegate.Disconnect();
    EXPECT_EQ(b.delegate.GetId(), -1);
    EXPECT_EQ(b.delegate.GetManager(), nullptr);
    b.delegate.Disconnect();  // unconnected: nothing happens
    manager.SendMsg(Ping(8));
    manager.SendMsg(PongMsg());
    EXPECT_EQ(a.received, (std::vector<int>{7, 8}));
    EXPECT_EQ(b.received, std::vector<int>{7});
    EXPECT_EQ(pongs, 1);
}

TEST(MsgManager, UninitDisconnectsEveryDelegateAndRestartsIds) {
    MsgManager manager;
    Listener a(&manager), b(&manager);
    manager.Uninit();
    EXPECT_FALSE(a.delegate.IsConnected());
    EXPECT_EQ(b.delegate.GetId(), -1);
    manager.SendMsg(Ping(1));
    EXPECT_TRUE(a.received.empty());

    Listener c(&manager);
    EXPECT_EQ(c.delegate.GetId(), 0);
}

TEST(MsgManager, ConnectingToAnotherManagerLeavesTheFirst) {
    MsgManager first, second;
    Listener listener(&first);
    listener.delegate.Connect(&second);
    EXPECT_EQ(listener.delegate.GetManager(), &second);
    first.SendMsg(Ping(1));
    second.SendMsg(Ping(2));
    EXPECT_EQ(listener.received, std::vector<int>{2});

    // Connecting to no manager leaves the delegate unconnected.
    listener.delegate.Connect(nullptr);
    EXPECT_FALSE(listener.delegate.IsConnected());
    second.SendMsg(Ping(3));
    EXPECT_EQ(listener.received, std::vector<int>{2});
}

TEST(MsgManager, DelegatesDisconnectedDuringADispatchAreNotCalledAgain) {
    // Call order is not defined, so whoever is called first disconnects itself
    // and every other listener: exactly one is called.
    MsgManager manager;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 6; ++i) {
        listeners.push_back(std::make_unique<Listener>(&manager));
    }
    int calls = 0;
    for (auto& listener : listeners) {
        listener->onPing = [&] {
            ++calls;
            for (auto& other : listeners) {
                other->delegate.Disconnect();
            }
            // Pending until the dispatch ends; the ids are known while it runs.
            const MsgManager::DelegateTable* removals = manager.FindPendingRemovals(kPing);
            ASSERT_NE(removals, nullptr);
            EXPECT_EQ(removals->size(), listeners.size());
            EXPECT_TRUE(manager.IsDispatching(kPing));
        };
    }
    manager.SendMsg(Ping(1));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(manager.IsDispatching(kPing));
    EXPECT_TRUE(manager.FindPendingRemovals(kPing)->empty());

    manager.SendMsg(Ping(2));
    EXPECT_EQ(calls, 1);
}

TEST(MsgManager, SubscribersDestroyedDuringADispatchAreNotCalled) {
    // The first one called destroys every subscriber, itself included, while
    // still connected; the dispatch must not touch any of them afterwards.
    MsgManager manager;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 6; ++i) {
        listeners.push_back(std::make_unique<Listener>(&manager));
    }
    int calls = 0;
    for (auto& listener : listeners) {
        listener->onPing = [&] {
            ++calls;
            listeners.clear();
        };
    }
    manager.SendMsg(Ping(1));
    EXPECT_EQ(calls, 1);
    manager.SendMsg(Ping(2));
    EXPECT_EQ(calls, 1);
}

TEST(MsgManager, DelegatesConnectedDuringADispatchStartWithTheNextOne) {
    MsgManager manager;
    Listener subscriber(&manager);
    std::unique_ptr<Listener> added;
    subscriber.onPing = [&] {
        if (!added) {
            added = std::make_unique<Listener>(&manager);
            EXPECT_GE(added->delegate.GetId(), 0);
        }
    };
    manager.SendMsg(Ping(1));
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->received.empty());

    manager.SendMsg(Ping(2));
    EXPECT_EQ(added->received, std::vector<int>{2});
    EXPECT_EQ(subscriber.received, (std::vector<int>{1, 2}));
}

TEST(MsgManager, NestedDispatchesCallTheSameDelegatesAndApplyChangesAtTheOutermostEnd) {
    MsgManager manager;
    Listener a(&manager), b(&manager);
    std::unique_ptr<Listener> added;
    int depthSeen = 0;
    auto onPing = [&](Listener* self) {
        return [&, self] {
            if (self->received.back() == 1) {
                // Only the first delegate called at the outer level nests.
                if (depthSeen++ == 0) {
                    added = std::make_unique<Listener>(&manager);
                    manager.SendMsg(Ping(2));
                    EXPECT_TRUE(manager.IsDispatching(kPing));
                    // Still pending: the outer dispatch has not ended.
                    EXPECT_TRUE(added->received.empty());
                }
            }
        };
    };
    a.onPing = onPing(&a);
    b.onPing = onPing(&b);
    manager.SendMsg(Ping(1));

    ASSERT_TRUE(added);
    EXPECT_TRUE(added->received.empty());
    std::vector<int> all = a.received;
    all.insert(all.end(), b.received.begin(), b.received.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{1, 1, 2, 2}));

    manager.SendMsg(Ping(3));
    EXPECT_EQ(added->received, std::vector<int>{3});
}

TEST(MsgManager, ACallbackMayReplaceItsOwnCallback) {
    MsgManager manager;
    std::vector<std::string> log;
    MsgDelegate<PingMsg> delegate;
    delegate.SetCallback([&](const PingMsg&) {
        // Destroys the running callback's stored copy; the call must finish.
        delegate.SetCallback([&](const PingMsg&) { log.push_back("second"); });
        log.push_back("first");
    });
    delegate.Connect(&manager);
    manager.SendMsg(Ping(1));
    manager.SendMsg(Ping(2));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(MsgManager, ApplyingPendingChangesWaitsForTheRunningDispatch) {
    MsgManager manager;
    Listener a(&manager), b(&manager);
    int calls = 0;
    auto disconnectBoth = [&] {
        ++calls;
        a.delegate.Disconnect();
        b.delegate.Disconnect();
        // Would change the table the dispatch is walking.
        manager.ApplyPendingChanges(kPing);
        EXPECT_EQ(manager.FindPendingRemovals(kPing)->size(), 2u);
    };
    a.onPing = disconnectBoth;
    b.onPing = disconnectBoth;
    manager.SendMsg(Ping(1));
    EXPECT_EQ(calls, 1);
}

TEST(MsgManager, UninitInsideACallbackEndsTheDispatch) {
    MsgManager manager;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 4; ++i) {
        listeners.push_back(std::make_unique<Listener>(&manager));
    }
    int calls = 0;
    for (auto& listener : listeners) {
        listener->onPing = [&] {
            ++calls;
            manager.Uninit();
        };
    }
    manager.SendMsg(Ping(1));
    EXPECT_EQ(calls, 1);
    for (auto& listener : listeners) {
        EXPECT_FALSE(listener->delegate.IsConnected());
    }
    EXPECT_FALSE(manager.IsDispatching(kPing));
}

TEST(MsgManager, ACallbackThatThrowsLeavesTheManagerUsable) {
    MsgManager manager;
    Listener a(&manager), b(&manager);
    auto throwOnce = [&] {
        a.delegate.Disconnect();
        b.delegate.Disconnect();
        throw std::runtime_error("callback failed");
    };
    a.onPing = throwOnce;
    b.onPing = throwOnce;
    EXPECT_THROW(manager.SendMsg(Ping(1)), std::runtime_error);
    EXPECT_FALSE(manager.IsDispatching(kPing));
    EXPECT_TRUE(manager.FindPendingRemovals(kPing)->empty());

    // The lock was released and both delegates are gone.
    Listener c(nullptr);
    EXPECT_TRUE(CompletesOnOtherThread([&] {
        c.delegate.Connect(&manager);
        manager.SendMsg(Ping(2));
    }));
    EXPECT_EQ(c.received, std::vector<int>{2});
    EXPECT_EQ(a.received.size() + b.received.size(), 1u);
}

TEST(MsgManager, DestroyedSubscribersAreForgotten) {
    MsgManager manager;
    Listener kept(&manager);
    auto gone = std::make_unique<Listener>(&manager);
    gone.reset();  // its delegate disconnects itself
    manager.SendMsg(Ping(1));
    EXPECT_EQ(kept.received, std::vector<int>{1});

    // The manager's tables hold only the survivor.
    std::ostringstream out;
    {
        zr::Log log(&out);
        log.SetFlushPerLine(true);
        manager.Dump(log, "");
    }
    EXPECT_NE(out.str().find("    Delegate 0\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("    Delegate 1\n"), std::string::npos) << out.str();
}

TEST(MsgManager, DelegatesOutliveTheirManagerSafely) {
    Listener listener(nullptr);
    {
        MsgManager manager;
        listener.delegate.Connect(&manager);
    }
    EXPECT_FALSE(listener.delegate.IsConnected());
    EXPECT_EQ(listener.delegate.GetManager(), nullptr);
}

TEST(MsgManager, DispatchesFromSeveralThreadsAreSerialised) {
    MsgManager manager;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> calls{0};
    std::vector<std::unique_ptr<MsgDelegate<PingMsg>>> delegates;
    for (int i = 0; i < 4; ++i) {
        auto delegate = std::make_unique<MsgDelegate<PingMsg>>([&](const PingMsg&) {
            if (inside.fetch_add(1) != 0) {
                ++overlaps;
            }
            ++calls;
            inside.fetch_sub(1);
        });
        delegate->Connect(&manager);
        delegates.push_back(std::move(delegate));
    }
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t) {
        senders.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                manager.SendMsg(Ping(i));
                // Churn the table of the type being sent from other threads.
                MsgDelegate<PingMsg> transient([](const PingMsg&) {});
                transient.Connect(&manager);
            }
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(calls.load(), 4 * 500 * 4);
}

TEST(MsgManager, DumpListsTheTables) {
    MsgManager manager;
    Listener a(&manager), b(&manager);
    std::ostringstream out;
    {
        zr::Log log(&out);
        log.SetFlushPerLine(true);
        log.WriteLevel(zr::kLogInfo);
        manager.Dump(log, "> ");
    }
    const std::string text = out.str();
    EXPECT_NE(text.find("> Pending Add: \n"), std::string::npos) << text;
    EXPECT_NE(text.find("> Pending Remove: \n"), std::string::npos) << text;
    EXPECT_NE(text.find("> Delegates: \n>   MsgType: 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find(">     Delegate 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(">     Delegate 1\n"), std::string::npos) << text;
}
