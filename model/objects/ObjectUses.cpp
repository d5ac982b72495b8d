// The object database's record of uses: which user attributes refer to which
// objects, kept so that a leaving object can be taken out of its users'
// attributes and users can be told when an object they use changes.

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "core/MessageFormat.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/SimObject.h"

namespace {

std::string FormatTags(const std::vector<int>& tags)
{
    std::string text = "[";
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (i > 0)
            text += ",";
        text += std::to_string(tags[i]);
    }
    return text + "]";
}

}  // namespace

ObjectDescription::UsersMap* ObjectDB::FindUsersOfReference(int userIndex, int attributeTypeId,
                                                           const AttributeObjectReference& reference,
                                                           const char* warning)
{
    // Unknown identifiers are passed over without a word; a registered one
    // without a description means the maps disagree.
    const int index = GetObjectIndexById(reference.id);
    if (index < 0)
        return nullptr;
    ObjectDescription* description = FindDescription(index);
    if (description == nullptr) {
        std::string text = warning;
        FormatArgInt(text, index);
        FormatArgInt(text, userIndex);
        FormatArgInt(text, attributeTypeId);
        zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
        return nullptr;
    }
    return &description->GetUsers();
}

const ObjectDescription::UsersMap* ObjectDB::GetUsers(int index) const
{
    const ObjectDescription* description = FindDescription(index);
    return description ? &description->GetUsers() : nullptr;
}

void ObjectDB::RegisterUse(int userIndex, int attributeTypeId, const AttributeObjectReference& reference)
{
    ObjectDescription::UsersMap* users = FindUsersOfReference(
        userIndex, attributeTypeId, reference,
        "Internal DB: Attempt to register use of unknown object %1 by object %2 for attribute << %3");
    if (users == nullptr)
        return;
    std::vector<int>& tags = (*users)[ObjectUse{userIndex, attributeTypeId}];
    if (reference.index >= 0)
        tags.push_back(reference.index);
}

void ObjectDB::DeregisterUse(int userIndex, int attributeTypeId, const AttributeObjectReference& reference)
{
    ObjectDescription::UsersMap* users = FindUsersOfReference(
        userIndex, attributeTypeId, reference,
        "Internal DB: Attempt to deregister use of unknown object %1 by object %2 for attribute << %3");
    if (users == nullptr)
        return;
    // The whole entry goes: a changing attribute deregisters all references of
    // its old value and then registers those of the new one.
    users->erase(ObjectUse{userIndex, attributeTypeId});
}

void ObjectDB::ClearReferencesTo(SimObject* object)
{
    if (object == nullptr)
        return;
    const ObjectDescription::UsersMap* users = GetUsers(object->GetIndex());
    if (users == nullptr || users->empty())
        return;
    // A copy: each removal changes a user attribute, which re-registers its
    // references in this very map.
    const ObjectDescription::UsersMap entries = *users;
    const qx::GlobalID id = object->GetGlobalID();
    for (const auto& [use, tags] : entries) {
        if (SimObject* user = GetObjectByIndex(use.userIndex))
            user->RemoveReference(id, use.attributeTypeId, tags);
    }
}

void ObjectDB::ClearReferencesToObjects(const std::vector<SimObject*>& objects)
{
    struct Removal {
        std::vector<qx::GlobalID> ids;
        std::vector<std::vector<int>> positions;
    };
    // user index -> attribute type id -> identifiers with their positions, so
    // that each user attribute is rewritten once for all the leaving objects.
    std::map<int, std::map<int, Removal>> grouped;
    for (const SimObject* object : objects) {
        if (object == nullptr)
            continue;
        const ObjectDescription::UsersMap* users = GetUsers(object->GetIndex());
        if (users == nullptr)
            continue;
        for (const auto& [use, tags] : *users) {
            Removal& removal = grouped[use.userIndex][use.attributeTypeId];
            removal.ids.push_back(object->GetGlobalID());
            removal.positions.push_back(tags);
        }
    }
    for (const auto& [userIndex, attributes] : grouped) {
        SimObject* user = GetObjectByIndex(userIndex);
        if (user == nullptr)
            continue;
        for (const auto& [typeId, removal] : attributes)
            user->RemoveReferences(removal.ids, typeId, removal.positions);
    }
}

void ObjectDB::NotifyUsersOfAttributeChange(SimObject* object, const Attribute& attribute,
                                            const AttributeData& previous)
{
    if (object == nullptr)
        return;
    const ObjectDescription::UsersMap* users = GetUsers(object->GetIndex());
    if (users == nullptr || users->empty())
        return;
    // A copy: a user's handler may change its own references.
    std::vector<ObjectUse> uses;
    uses.reserve(users->size());
    for (const auto& entry : *users)
        uses.push_back(entry.first);
    for (const ObjectUse& use : uses) {
        SimObject* user = GetObjectByIndex(use.userIndex);
        if (user == nullptr || !user->HasAttribute(use.attributeTypeId))
            continue;
        // Attributes that restrict the objects they may hold would be asked
        // here whether they accept the changed object; object filters have no
        // test interface yet, so every user attribute is told.
        MarkObjectChanged(user);
        user->HandleReferencedAttributeChange(use.attributeTypeId, object, attribute, previous);
    }
}

void ObjectDB::DumpObjects(const std::vector<int>& indexes, zr::Log& log, const std::string& prefix) const
{
    if (indexes.empty()) {
        log << prefix << "<empty>" << std::endl;
        return;
    }
    log << prefix << "Count=" << std::to_string(indexes.size()) << std::endl;
    for (const int index : indexes) {
        const ObjectDescription* description = index >= 0 ? FindDescription(index) : nullptr;
        if (description == nullptr) {
            log << "<null>" << std::endl;
            continue;
        }
        const SimObject* object = description->GetObject();
        const ObjectDescription::UsersMap& users = description->GetUsers();
        log << prefix << "  ID=" << std::to_string(object->GetIndex()) << ", Name=" << object->GetName()
            << ", Type=" << object->GetTypeDisplayName() << ", Users=" << std::to_string(users.size())
            << std::endl;
        for (const auto& [use, tags] : users) {
            const SimObject* user = GetObjectByIndex(use.userIndex);
            log << prefix << "    Referenced by ID = " << std::to_string(use.userIndex)
                << ", Name=" << (user ? user->GetName() : std::string())
                << ", AttrID=" << std::to_string(use.attributeTypeId)
                << ", AttrName=" << (user ? user->GetAttributeKey(use.attributeTypeId) : std::string("<none>"))
                << ", AttrTags=" << FormatTags(tags) << std::endl;
        }
    }
}
