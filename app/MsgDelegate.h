#pragma once

#include <functional>
#include <utility>

#include "app/Msg.h"
#include "app/MsgDelegateBase.h"

/// A subscription to messages of class T (a Msg subclass that can be default
/// constructed). Typical use, in a subscriber:
///
///     MsgDelegate<AppUpdateBeginMsg> updateBegin_;
///     updateBegin_.SetCallback([this](const AppUpdateBeginMsg& m) { OnUpdateBegin(m); });
///     updateBegin_.Connect(&app);
///
/// The destructor disconnects, so the subscriber needs no cleanup of its own.
template <typename T>
class MsgDelegate : public MsgDelegateBase {
public:
    using TypedCallback = std::function<void(const T&)>;

    MsgDelegate() = default;
    explicit MsgDelegate(TypedCallback callback) { SetCallback(std::move(callback)); }

    ~MsgDelegate() override {
        Disconnect();
        ResetCallback();
    }

    /// Replaces the callback; the old one is destroyed (after it returns, when
    /// it is the one running). An empty callback is never called.
    void SetCallback(TypedCallback callback) {
        if (!callback) {
            SetBaseCallback(Callback());
            return;
        }
        // The manager hands over a message of this delegate's type id, and type
        // ids are unique among the messages one manager sends.
        SetBaseCallback([typed = std::move(callback)](const Msg& message) {
            typed(static_cast<const T&>(message));
        });
    }

    void DisconnectFromManager() override { Disconnect(); }

    std::int32_t GetTypeId() const override {
        // One prototype per message class, built on first use.
        static const T S_prototype{};
        return S_prototype.GetTypeId();
    }
};
