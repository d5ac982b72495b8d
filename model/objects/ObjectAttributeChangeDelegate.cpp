#include "model/objects/ObjectAttributeChangeDelegate.h"

#include <utility>

ObjectAttributeChangeDelegate::ObjectAttributeChangeDelegate(int objectIndex, Callback callback)
    : objectIndex(objectIndex)
{
    SetCallback(std::move(callback));
}

ObjectAttributeChangeDelegate::~ObjectAttributeChangeDelegate()
{
    Disconnect();
    ResetCallback();
}

void ObjectAttributeChangeDelegate::SetCallback(Callback callback)
{
    if (!callback) {
        SetBaseCallback(MsgDelegateBase::Callback());
        return;
    }
    // Only messages of this delegate's channel arrive, and every id from 12 up
    // on an object database is an attribute-change id.
    SetBaseCallback([typed = std::move(callback)](const Msg& message) {
        typed(static_cast<const ObjectAttributeChangeMsg&>(message));
    });
}

void ObjectAttributeChangeDelegate::SetObjectIndex(int index)
{
    if (index == objectIndex)
        return;
    MsgManager* const manager = GetManager();
    // The manager files a delegate under the id it had when it connected.
    Disconnect();
    objectIndex = index;
    if (manager)
        Connect(manager);
}
