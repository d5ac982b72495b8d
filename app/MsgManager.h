#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace qxpl {
class Mutex;
}
namespace zr {
class Log;
}
class Msg;
class MsgDelegateBase;

/// Synchronous typed message dispatch.
///
/// SendMsg calls every connected, enabled delegate of the message's type on
/// the sender's thread while holding the manager's recursive mutex for the
/// whole dispatch; other threads that send, connect or disconnect wait. From
/// inside a callback one may send further messages, connect and disconnect any
/// delegate and destroy subscribers:
///  - a delegate connected during a dispatch of its type is first called by the
///    next dispatch that starts when no dispatch of that type runs;
///  - a delegate disconnected (or destroyed) during a dispatch is not called
///    again by it, nor by dispatches nested in it.
/// The active table of a type therefore never changes while the type is being
/// dispatched; changes wait in the pending tables until the outermost dispatch
/// of the type ends. The order of calls among delegates of one type is not
/// defined.
///
/// Delegates register through MsgDelegateBase::Connect and Disconnect, which
/// keep the delegate's own record (manager, id) in step with the manager's
/// tables. The manager owns neither delegates nor messages.
class MsgManager {
public:
    /// Delegate id -> delegate, for one message type.
    using DelegateTable = std::unordered_map<std::int32_t, MsgDelegateBase*>;
    /// Message type id -> delegates of that type.
    using TypeTable = std::unordered_map<std::int32_t, DelegateTable>;

    MsgManager();
    /// Uninit, so no delegate stays connected to a destroyed manager.
    virtual ~MsgManager();
    MsgManager(const MsgManager&) = delete;
    MsgManager& operator=(const MsgManager&) = delete;

    /// Called by subclasses when they initialise; does nothing here.
    virtual void Init();
    /// Disconnects every delegate and forgets the pending changes and the id
    /// counters, so the next delegate of each type gets id 0 again. Called from
    /// inside a callback, it also ends the dispatches in progress: no further
    /// delegate is called by them.
    virtual void Uninit();

    /// Delivers message to every active, enabled delegate of its type that has
    /// a callback. An exception from a callback ends the dispatch and passes on
    /// to the caller; the manager is left consistent (dispatch depth restored,
    /// pending changes applied when it was the outermost dispatch).
    void SendMsg(const Msg& message);

    /// Moves the type's pending additions into its active table and applies its
    /// pending removals. Does nothing while the type is being dispatched: the
    /// running dispatch applies them when it ends.
    void ApplyPendingChanges(std::int32_t typeId);

    /// The type's pending removals, or null. The pointer is valid until the next
    /// call that changes the manager.
    const DelegateTable* FindPendingRemovals(std::int32_t typeId) const;

    /// True while at least one dispatch of the type runs.
    bool IsDispatching(std::int32_t typeId) const;

    /// Writes the pending additions, pending removals and active delegates, one
    /// line each prefixed by indent, to log at its current entry level.
    void Dump(zr::Log& log, const std::string& indent) const;

private:
    friend class MsgDelegateBase;

    /// Registers delegate for its type; returns its id, or -1 for no delegate.
    std::int32_t Connect(MsgDelegateBase* delegate);
    /// Unregisters delegate; an unknown delegate changes nothing.
    void Disconnect(MsgDelegateBase* delegate);

    // The following expect the caller to hold the mutex.
    bool IsDispatchingLocked(std::int32_t typeId) const;
    void ApplyPendingChangesLocked(std::int32_t typeId);

    TypeTable delegates_;
    std::unordered_map<std::int32_t, std::int32_t> nextDelegateId_;
    std::unique_ptr<qxpl::Mutex> lock_;
    TypeTable pendingAdditions_;
    TypeTable pendingRemovals_;
    std::unordered_map<std::int32_t, std::int32_t> dispatchDepth_;
    // Advanced by Uninit, so that dispatches it interrupts stop calling
    // delegates whose tables it has emptied.
    std::uint64_t generation_ = 0;
};
