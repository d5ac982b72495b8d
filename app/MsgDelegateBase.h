#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class Msg;
class MsgManager;

/// A subscription to one message type of one MsgManager. Subscribers embed a
/// MsgDelegate<T> per message class they listen to; the delegate disconnects
/// itself when it is destroyed, so a manager never calls a destroyed
/// subscriber. Delegates are neither copyable nor movable: the manager holds
/// their address.
class MsgDelegateBase {
public:
    using Callback = std::function<void(const Msg&)>;

    MsgDelegateBase() = default;
    virtual ~MsgDelegateBase();
    MsgDelegateBase(const MsgDelegateBase&) = delete;
    MsgDelegateBase& operator=(const MsgDelegateBase&) = delete;

    /// Disconnects through the most derived delegate; MsgManager::Uninit uses it.
    virtual void DisconnectFromManager() = 0;
    /// The type id of the message this delegate listens to.
    virtual std::int32_t GetTypeId() const = 0;

    /// Disconnects from the current manager, if any, then registers with
    /// manager. Stays unconnected when manager is null or refuses it.
    void Connect(MsgManager* manager);
    /// Unregisters from the manager when connected; then the delegate is
    /// unconnected (no manager, id -1). Safe to call from inside a dispatch.
    void Disconnect();

    bool IsConnected() const { return id_ >= 0 && manager_ != nullptr; }
    MsgManager* GetManager() const { return manager_; }
    /// Id within the manager and message type; -1 when not connected.
    std::int32_t GetId() const { return id_; }

    /// A disabled delegate stays connected but dispatch skips it.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

protected:
    /// Replaces the callback. A callback that is running keeps its own copy
    /// alive until it returns, so a callback may replace itself or destroy its
    /// subscriber.
    void SetBaseCallback(Callback callback);
    /// Destroys the callback (a running call keeps its own copy).
    void ResetCallback();

private:
    friend class MsgManager;

    MsgManager* manager_ = nullptr;
    std::int32_t id_ = -1;
    bool enabled_ = true;
    // Shared so that dispatch can hold the callback across the call: the
    // callback may destroy the delegate that owns it.
    std::shared_ptr<const Callback> callback_;
};
