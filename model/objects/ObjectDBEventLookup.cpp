#include "model/objects/ObjectDBEventLookup.h"

#include "model/objects/ObjectDB.h"
#include "model/objects/SimObjectType.h"
#include "attributes/TimeReferenceEvent.h"
#include "model/objects/SimObject.h"

ObjectDBEventLookup::ObjectDBEventLookup(const ObjectDB& db) : db_(db) {}

const TimeReferenceEvent* ObjectDBEventLookup::FindEvent(const qx::GlobalID& id) const
{
    if (id == qx::GlobalID::Nil())
        return nullptr;
    const SimObject* object = db_.GetObjectById(id);
    if (object == nullptr || object->GetTypeId() != SimObjectEvent)
        return nullptr;
    return dynamic_cast<const TimeReferenceEvent*>(object);
}

bool ObjectDBEventLookup::HasObject(const qx::GlobalID& id) const
{
    return id != qx::GlobalID::Nil() && db_.ContainsId(id);
}

bool ObjectDBEventLookup::FindObjectName(const qx::GlobalID& id, std::string& name) const
{
    const SimObject* object = id != qx::GlobalID::Nil() ? db_.GetObjectById(id) : nullptr;
    if (object == nullptr)
        return false;
    name = object->GetName();
    return true;
}
