#include "app/MsgManager.h"

#include <ostream>
#include <vector>

#include "app/Log.h"
#include "app/Msg.h"
#include "app/MsgDelegateBase.h"
#include "app/Mutex.h"
#include "app/ScopedLock.h"

namespace {

using Guard = qxpl::ScopedLock<qxpl::Mutex>;

void DumpTable(zr::Log& log, const std::string& indent, const char* title,
               const MsgManager::TypeTable& table) {
    log << indent << title << std::endl;
    for (const auto& [typeId, delegates] : table) {
        log << indent << "  MsgType: " << typeId << std::endl;
        for (const auto& entry : delegates) {
            log << indent << "    Delegate " << entry.first << std::endl;
        }
    }
}

}  // namespace

MsgManager::MsgManager() : lock_(std::make_unique<qxpl::Mutex>(true)) {}

MsgManager::~MsgManager() {
    // Not virtual dispatch: a subclass is already gone here, and this manager's
    // own Uninit is what disconnects the delegates.
    MsgManager::Uninit();
}

void MsgManager::Init() {}

void MsgManager::Uninit() {
    Guard guard(lock_.get());
    nextDelegateId_.clear();

    // Delegates connected during a dispatch sit in the pending additions only;
    // applying every type's changes first collects them too, and drops the
    // delegates that were disconnected (possibly destroyed) meanwhile.
    std::vector<std::int32_t> types;
    types.reserve(delegates_.size() + pendingAdditions_.size());
    for (const auto& entry : delegates_) {
        types.push_back(entry.first);
    }
    for (const auto& entry : pendingAdditions_) {
        types.push_back(entry.first);
    }
    std::vector<MsgDelegateBase*> connected;
    for (const std::int32_t type : types) {
        ApplyPendingChangesLocked(type);
    }
    for (const auto& entry : delegates_) {
        for (const auto& [id, delegate] : entry.second) {
            if (delegate != nullptr) {
                connected.push_back(delegate);
            }
        }
    }
    delegates_.clear();
    ++generation_;

    for (MsgDelegateBase* delegate : connected) {
        if (delegate->GetId() >= 0) {
            delegate->DisconnectFromManager();
        }
    }
    pendingAdditions_.clear();
    pendingRemovals_.clear();
}

std::int32_t MsgManager::Connect(MsgDelegateBase* delegate) {
    if (delegate == nullptr) {
        return -1;
    }
    const std::int32_t type = delegate->GetTypeId();
    Guard guard(lock_.get());
    TypeTable& target = IsDispatchingLocked(type) ? pendingAdditions_ : delegates_;
    std::int32_t& next = nextDelegateId_[type];  // 0 for a type seen first
    const std::int32_t id = next;
    next = id + 1;
    target[type][id] = delegate;
    return id;
}

void MsgManager::Disconnect(MsgDelegateBase* delegate) {
    if (delegate == nullptr) {
        return;
    }
    const std::int32_t type = delegate->GetTypeId();
    const std::int32_t id = delegate->GetId();
    Guard guard(lock_.get());
    if (IsDispatchingLocked(type)) {
        pendingRemovals_[type].emplace(id, delegate);  // keeps an existing entry
        return;
    }
    const auto active = delegates_.find(type);
    if (active != delegates_.end()) {
        active->second.erase(id);
    }
}

void MsgManager::SendMsg(const Msg& message) {
    const std::int32_t type = message.GetTypeId();
    Guard guard(lock_.get());

    if (dispatchDepth_[type] < 1) {
        ApplyPendingChangesLocked(type);
    }
    const auto active = delegates_.find(type);
    if (active == delegates_.end() || active->second.empty()) {
        return;
    }

    // Ends this dispatch also when a callback throws, so the type does not stay
    // "dispatching" for good with its pending changes never applied.
    struct DispatchScope {
        MsgManager& manager;
        std::int32_t type;
        ~DispatchScope() {
            std::int32_t& depth = manager.dispatchDepth_[type];
            --depth;
            if (depth < 1) {
                manager.ApplyPendingChangesLocked(type);
            }
        }
    };
    ++dispatchDepth_[type];
    DispatchScope scope{*this, type};

    const std::uint64_t generation = generation_;
    const DelegateTable& table = active->second;
    for (auto it = table.begin(); it != table.end(); ++it) {
        MsgDelegateBase* delegate = it->second;
        if (delegate == nullptr) {
            continue;
        }
        // The id is checked before the delegate is touched: a delegate removed
        // during this dispatch may already be destroyed.
        if (!pendingRemovals_.empty()) {
            const auto removals = pendingRemovals_.find(type);
            if (removals != pendingRemovals_.end() && removals->second.count(it->first) != 0) {
                continue;
            }
        }
        if (!delegate->enabled_) {
            continue;
        }
        // Held across the call: the callback may replace itself or destroy its
        // delegate.
        const std::shared_ptr<const MsgDelegateBase::Callback> callback = delegate->callback_;
        if (!callback) {
            continue;
        }
        (*callback)(message);
        if (generation_ != generation) {
            break;  // Uninit emptied the table under this loop
        }
    }
}

void MsgManager::ApplyPendingChanges(std::int32_t typeId) {
    Guard guard(lock_.get());
    // The running dispatch iterates the active table; it applies the changes
    // itself when it ends.
    if (IsDispatchingLocked(typeId)) {
        return;
    }
    ApplyPendingChangesLocked(typeId);
}

void MsgManager::ApplyPendingChangesLocked(std::int32_t typeId) {
    const auto additions = pendingAdditions_.find(typeId);
    if (additions != pendingAdditions_.end()) {
        DelegateTable& active = delegates_[typeId];
        for (const auto& entry : additions->second) {
            active.emplace(entry.first, entry.second);  // an active id stays as it is
        }
        additions->second.clear();
    }
    const auto removals = pendingRemovals_.find(typeId);
    if (removals != pendingRemovals_.end()) {
        const auto active = delegates_.find(typeId);
        if (active != delegates_.end()) {
            for (const auto& entry : removals->second) {
                active->second.erase(entry.first);
            }
        }
        // Without an active table none of these ids is active; ids are never
        // handed out twice, so nothing is lost by forgetting them.
        removals->second.clear();
    }
}

const MsgManager::DelegateTable* MsgManager::FindPendingRemovals(std::int32_t typeId) const {
    Guard guard(lock_.get());
    const auto removals = pendingRemovals_.find(typeId);
    return removals == pendingRemovals_.end() ? nullptr : &removals->second;
}

bool MsgManager::IsDispatching(std::int32_t typeId) const {
    Guard guard(lock_.get());
    return IsDispatchingLocked(typeId);
}

bool MsgManager::IsDispatchingLocked(std::int32_t typeId) const {
    const auto depth = dispatchDepth_.find(typeId);
    return depth != dispatchDepth_.end() && depth->second >= 1;
}

void MsgManager::Dump(zr::Log& log, const std::string& indent) const {
    Guard guard(lock_.get());
    DumpTable(log, indent, "Pending Add: ", pendingAdditions_);
    DumpTable(log, indent, "Pending Remove: ", pendingRemovals_);
    DumpTable(log, indent, "Delegates: ", delegates_);
}
