#include "app/MsgDelegateBase.h"

#include <utility>

#include "app/MsgManager.h"

// The derived delegate disconnects in its own destructor: by the time this one
// runs, GetTypeId (which Disconnect needs) can no longer be called.
MsgDelegateBase::~MsgDelegateBase() = default;

void MsgDelegateBase::Connect(MsgManager* manager) {
    Disconnect();
    if (manager == nullptr) {
        return;
    }
    const std::int32_t id = manager->Connect(this);
    if (id >= 0) {
        manager_ = manager;
        id_ = id;
    }
}

void MsgDelegateBase::Disconnect() {
    if (id_ >= 0 && manager_ != nullptr) {
        manager_->Disconnect(this);
        manager_ = nullptr;
        id_ = -1;
    }
}

void MsgDelegateBase::SetBaseCallback(Callback callback) {
    if (callback) {
        callback_ = std::make_shared<const Callback>(std::move(callback));
    } else {
        callback_.reset();
    }
}

void MsgDelegateBase::ResetCallback() {
    callback_.reset();
}
