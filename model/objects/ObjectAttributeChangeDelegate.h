#pragma once

#include <functional>

#include "app/MsgDelegateBase.h"
#include "model/objects/ObjectAttributeChangeMsg.h"

/// Follows the attribute changes of one object of an object database: it
/// listens on that object's own channel (ObjectAttributeChangeMsg type id 12
/// plus the object's index), which a plain MsgDelegate cannot do. Following
/// another object moves the subscription to that object's channel.
class ObjectAttributeChangeDelegate : public MsgDelegateBase {
public:
    using Callback = std::function<void(const ObjectAttributeChangeMsg&)>;

    explicit ObjectAttributeChangeDelegate(int objectIndex = 0, Callback callback = Callback());
    ~ObjectAttributeChangeDelegate() override;

    /// Replaces the callback; an empty one is never called.
    void SetCallback(Callback callback);
    /// Listens to the object with this index from now on; a connected
    /// delegate reconnects to the same manager under the new channel.
    void SetObjectIndex(int objectIndex);
    int GetObjectIndex() const { return objectIndex; }

    void DisconnectFromManager() override { Disconnect(); }
    std::int32_t GetTypeId() const override { return ObjectAttributeChangeMsg::GetTypeIdFor(objectIndex); }

private:
    int objectIndex;
};
