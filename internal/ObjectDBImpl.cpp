#include "internal/ObjectDBImpl.h"

#include <utility>

#include "api/Exception.h"
#include "api/SimObject.h"
#include "api/detail/HandleAccess.h"
#include "api/detail/ValueConversion.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"

namespace Quorvix {

namespace {

// The event kinds that have an interface class: gate, server, evacuation,
// broadcast, reference time, timetable, vehicle arrival, circulate, journey
// and tally events. The others (the generic event and the workbench's own
// events) are never handed out.
bool EventKindHasHandle(int eventKind)
{
    switch (eventKind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 12: case 13:
        return true;
    default:
        return false;
    }
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

ObjectDBImpl::ObjectDBImpl(std::shared_ptr<ObjectDB> objectDB) : objectDB_(std::move(objectDB))
{
    removeDelegate_.SetCallback([this](const ObjectRemoveMsg& message) { OnObjectRemove(message); });
    if (objectDB_)
        removeDelegate_.Connect(objectDB_.get());
}

ObjectDBImpl::~ObjectDBImpl()
{
    removeDelegate_.Disconnect();
    // The objects go with the project, which outlives this object only
    // briefly; handles that callers keep must not reach them then.
    for (auto& [object, handle] : handles_)
        detail::HandleAccess::Detach(*handle);
}

std::shared_ptr<Quorvix::SimObject> ObjectDBImpl::FindHandle(const ::SimObject* object) const
{
    const auto found = handles_.find(object);
    return found == handles_.end() ? nullptr : found->second;
}

std::shared_ptr<Quorvix::SimObject> ObjectDBImpl::GetHandle(::SimObject* object)
{
    if (!object)
        return nullptr;
    if (auto cached = FindHandle(object))
        return cached;
    // Held while the handle is made, as every handle maker does; throws
    // std::bad_weak_ptr when this object is not owned through a shared pointer.
    const std::shared_ptr<ObjectDBImpl> self = shared_from_this();
    auto handle = MakeSimObjectHandle(object);
    if (handle)
        handles_.emplace(object, handle);
    return handle;
}

void ObjectDBImpl::RegisterHandle(const std::shared_ptr<Quorvix::SimObject>& handle)
{
    if (!handle)
        return;
    const ::SimObject* object = detail::HandleAccess::Peek(*handle);
    if (!object)
        return;
    handles_.emplace(object, handle);
}

std::shared_ptr<Quorvix::SimObject> ObjectDBImpl::MakeSimObjectHandle(::SimObject* object) const
{
    // Every kind gets the plain handle until its own handle class exists;
    // then the kind's row here makes that class instead.
    if (object->GetTypeId() == SimObjectEvent && !EventKindHasHandle(object->GetSubTypeId()))
        return nullptr;
    return detail::HandleAccess::Make<Quorvix::SimObject>(object);
}

std::shared_ptr<Quorvix::SimObject> ObjectDBImpl::GetObject(const std::string& name)
{
    const int index = objectDB_->GetObjectIndexByName(name);
    if (index >= 0) {
        if (::SimObject* object = objectDB_->GetObjectByIndex(index))
            return GetHandle(object);
    }
    if (objectDB_->ContainsName(name))
        throw Exception("Object with name " + Quoted(name) + " exists but is of the wrong type.");
    throw Exception("No object with name " + Quoted(name) + " found in project.");
}

std::shared_ptr<Quorvix::SimObject> ObjectDBImpl::GetObject(const GlobalId& id)
{
    const qx::GlobalID internalId = ToInternalGlobalId(id);
    const int index = objectDB_->GetObjectIndexById(internalId);
    if (index >= 0) {
        if (::SimObject* object = objectDB_->GetObjectByIndex(index))
            return GetHandle(object);
    }
    if (objectDB_->ContainsId(internalId))
        throw Exception("Object with GlobalId " + id.GetString() + " exists but is of the wrong type.");
    throw Exception("No object with GlobalId " + id.GetString() + " found in project.");
}

std::vector<std::shared_ptr<Quorvix::SimObject>> ObjectDBImpl::GetObjects()
{
    // The objects are collected before the first handle is made.
    const std::vector<int> indexes = objectDB_->GetAllObjectIndexes();
    std::vector<::SimObject*> objects;
    objects.reserve(indexes.size());
    for (int index : indexes)
        objects.push_back(objectDB_->GetObjectByIndex(index));
    std::vector<std::shared_ptr<Quorvix::SimObject>> result;
    for (::SimObject* object : objects) {
        if (auto handle = GetHandle(object))
            result.push_back(std::move(handle));
    }
    return result;
}

bool ObjectDBImpl::HasObject(const std::string& name) const
{
    const int index = objectDB_->GetObjectIndexByName(name);
    return index >= 0 && objectDB_->GetObjectByIndex(index) != nullptr;
}

bool ObjectDBImpl::HasObject(const GlobalId& id) const
{
    const int index = objectDB_->GetObjectIndexById(ToInternalGlobalId(id));
    return index >= 0 && objectDB_->GetObjectByIndex(index) != nullptr;
}

void ObjectDBImpl::RemoveAndDeleteObject(const std::string& name) { Delete(GetObject(name)); }

void ObjectDBImpl::RemoveAndDeleteObject(const GlobalId& id) { Delete(GetObject(id)); }

void ObjectDBImpl::RemoveAndDeleteObject(int index) { Delete(GetHandle(objectDB_->GetObjectByIndex(index))); }

void ObjectDBImpl::RemoveAndDeleteObject(const std::shared_ptr<Quorvix::SimObject>& handle)
{
    if (!handle)
        return;
    // A handle whose object is gone was emptied, and so cannot lead to it.
    ::SimObject& object = detail::HandleAccess::ObjectOf(*handle);
    if (object.GetObjectDB() != objectDB_.get() || objectDB_->GetObjectByIndex(object.GetIndex()) != &object)
        throw Exception("The object \"" + object.GetName() + "\" does not belong to this project.");
    Delete(handle);
}

void ObjectDBImpl::Delete(const std::shared_ptr<Quorvix::SimObject>& handle)
{
    if (!handle)
        return;
    if (::SimObject* object = detail::HandleAccess::Peek(*handle))
        objectDB_->DeleteObject(object);
}

std::string ObjectDBImpl::FindNextUniqueName(const std::string& name) const { return objectDB_->MakeUniqueName(name, 1); }

void ObjectDBImpl::OnObjectRemove(const ObjectRemoveMsg& message)
{
    for (::SimObject* object : message.objects) {
        const auto found = handles_.find(object);
        if (found == handles_.end())
            continue;
        detail::HandleAccess::Detach(*found->second);
        handles_.erase(found);
    }
}

}  // namespace Quorvix
