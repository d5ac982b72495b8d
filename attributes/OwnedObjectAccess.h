#pragma once

// What every owned-object kind does the same way: the value-or-default
// accessor, the attribute setter through a temporary value, the reference
// records of the owned object, and finding or adding the child group that
// holds the object in XML; and the members of OwnedObjectAttributeData.
// Included by the kinds' .cpp files only.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/OwnedObjectAttributeData.h"
#include "attributes/UniquePtrAttributeData.h"
#include "core/xml/Group.h"

/// The owning pointer of `data` when its class is exactly `Value` (null when
/// that value is empty); for any other value what `sharedDefault()` returns,
/// a reference to a function-local static, so that the shared default is
/// built only by the first call that needs it.
template <typename Value, typename SharedDefault>
const std::unique_ptr<typename Value::Object>& OwnedObjectOrDefault(const AttributeData& data,
                                                                    SharedDefault sharedDefault)
{
    if (typeid(data) == typeid(Value)) {
        return static_cast<const Value&>(data).GetObjectPtr();
    }
    return sharedDefault();
}

/// Hands `attribute` a temporary `Value` holding a copy of `object` (nothing
/// for null) and returns what Attribute::SetData answers; the caller keeps
/// its object, and the attribute keeps a copy of its own.
template <typename Value>
bool SetOwnedObject(Attribute& attribute, const typename Value::Object* object)
{
    Value temporary;
    temporary.SetObjectCopy(object);
    return attribute.SetData(temporary);
}

/// Appends one record per identifier that `object` collects, indexed by its
/// position in the object's own list; nothing for a null object.
template <typename T>
void AppendOwnedObjectReferences(const T* object, std::vector<AttributeObjectReference>& references)
{
    if (object == nullptr) {
        return;
    }
    std::vector<qx::GlobalID> collected;
    object->CollectReferences(collected);
    unique_ptr_attribute_detail::AppendCollectedReferences(collected, references);
}

/// Lets `object` drop every reference to each identifier, in order; the
/// positions a value reported are the object's business and not needed.
template <typename T>
void RemoveOwnedObjectReferences(T* object, const std::vector<qx::GlobalID>& ids)
{
    if (object == nullptr) {
        return;
    }
    for (const qx::GlobalID& id : ids) {
        object->RemoveReference(id);
    }
}

/// The child group named `tag` of `group`; null when the group is missing,
/// the tag is empty, or the child of that name is missing or no group.
inline const xml::Group* FindOwnedObjectGroup(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty()) {
        return nullptr;
    }
    const xml::Node* child = group->FindNode(tag, false);
    return child != nullptr ? child->AsGroup() : nullptr;
}

/// Adds a new child group `tag` to `group` (replacing a child of that name)
/// and lets `object` write itself into it; its answer is the result. False,
/// and nothing added, for a null object or group or an empty tag.
template <typename T>
bool WriteOwnedObject(const T* object, xml::Group* group, const std::string& tag)
{
    if (object == nullptr || group == nullptr || tag.empty()) {
        return false;
    }
    xml::Group* child = group->AddGroupNode(std::make_unique<xml::Group>(tag));
    return child != nullptr && object->WriteXml(child);
}

// ---- The shared members of OwnedObjectAttributeData --------------------------

template <typename Derived, typename T>
int OwnedObjectAttributeData<Derived, T>::GetDataType() const
{
    return Derived::S_DataType();
}

template <typename Derived, typename T>
std::unique_ptr<AttributeData> OwnedObjectAttributeData<Derived, T>::Clone() const
{
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
}

template <typename Derived, typename T>
bool OwnedObjectAttributeData<Derived, T>::HoldsObjectReferences() const
{
    return true;
}

template <typename Derived, typename T>
void OwnedObjectAttributeData<Derived, T>::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    AppendOwnedObjectReferences(this->object_.get(), references);
}

template <typename Derived, typename T>
void OwnedObjectAttributeData<Derived, T>::RemoveObjectReference(const qx::GlobalID& id,
                                                                 const std::vector<int>& /*positions*/)
{
    RemoveOwnedObjectReferences(this->object_.get(), {id});
}

template <typename Derived, typename T>
void OwnedObjectAttributeData<Derived, T>::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                                                  const std::vector<std::vector<int>>& /*positions*/)
{
    RemoveOwnedObjectReferences(this->object_.get(), ids);
}

template <typename Derived, typename T>
bool OwnedObjectAttributeData<Derived, T>::WriteToXml(xml::Group* group, const std::string& tag) const
{
    return WriteOwnedObject(this->object_.get(), group, tag);
}
