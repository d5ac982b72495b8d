#include "model/scene/SimObjectFactory.h"

#include <algorithm>

#include "core/EnumNameTable.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "core/Vec3d.h"
#include "model/objects/ObjectDisplayColor.h"
#include "model/objects/ObjectTypeNames.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"
#include "model/scene/ActorTypeNames.h"
#include "model/scene/BuiltInObjectKinds.h"
#include "model/scene/EventTypeNames.h"
#include "model/scene/GroupKindNames.h"
#include "model/scene/GroupObject.h"
#include "model/scene/ReferenceGeometryTypeNames.h"
#include "model/scene/SceneObject.h"

namespace {

const ObjectKind* FindKind(int typeId, int subTypeId)
{
    const bool withSubTypes = SimObjectFactory::HasSubTypes(typeId);
    for (const ObjectKind& kind : BuiltInObjectKinds()) {
        if (kind.typeId != typeId)
            continue;
        if (!withSubTypes || kind.subTypeId == ObjectKind::S_anySubType || kind.subTypeId == subTypeId)
            return &kind;
    }
    return nullptr;
}

// Reference geometry of a sub-kind it does not know (an older or foreign
// sub-type name reads as -1) still loads, as generic reference geometry.
int NormaliseSubType(int typeId, int subTypeId)
{
    if (typeId == SimObjectReferenceGeometry && subTypeId != ReferenceGeometryDrawing &&
        subTypeId != ReferenceGeometryIfc && subTypeId != ReferenceGeometryPdfImageLayer)
        return ReferenceGeometryGeneric;
    return subTypeId;
}

std::string NameFromDisplayName(std::string name)
{
    name.erase(std::remove_if(name.begin(), name.end(),
                              [](char c) { return c == '/' || c == '-' || c == ' ' || c == '[' || c == ']'; }),
               name.end());
    return name;
}

// A new group takes the chosen objects that are not groups themselves (and
// that the member filter accepts) as its members.
bool ApplyGroupContext(GroupObject& group, const ObjectCreationContext& context)
{
    std::vector<qx::GlobalID> members;
    if (context.objects) {
        for (const SimObject* object : *context.objects) {
            if (object == nullptr || object->GetTypeId() == SimObjectGroup)
                continue;
            if (context.memberFilter && !context.memberFilter(object))
                continue;
            members.push_back(object->GetGlobalID());
        }
    }
    if (!members.empty())
        group.SetBaseMembers(members);
    return true;
}

}  // namespace

SimObjectFactory::~SimObjectFactory() = default;

bool SimObjectFactory::HasSubTypes(int typeId)
{
    return typeId == SimObjectActor || typeId == SimObjectEvent || typeId == SimObjectGroup ||
           typeId == SimObjectQuery || typeId == SimObjectReferenceGeometry;
}

const EnumNameTable* SimObjectFactory::GetSubTypeNameTable(int typeId)
{
    switch (typeId) {
        case SimObjectActor:
            return &GetActorTypeNameTable();
        case SimObjectGroup:
            return &GetGroupKindNameTable();
        case SimObjectReferenceGeometry:
            return &GetReferenceGeometryTypeNameTable();
        case SimObjectEvent:
            return &GetEventTypeNameTable();
        default:
            // Queries bring their kind table with their classes.
            return nullptr;
    }
}

SimObject* SimObjectFactory::CreateObject(int typeId, int subTypeId) const
{
    subTypeId = NormaliseSubType(typeId, subTypeId);
    if (const ObjectKind* kind = FindKind(typeId, subTypeId))
        return kind->create();
    if (IsPlannedObjectKind(typeId, subTypeId)) {
        const EnumNameTable* table = GetSubTypeNameTable(typeId);
        const std::string kind = table ? table->IdentifierFromValue(subTypeId) + " (" + IntToString(typeId) + ":" +
                                             IntToString(subTypeId) + ")"
                                       : GetObjectTypeIdentifier(typeId) + " (" + IntToString(typeId) + ")";
        throw zr::Exception(FormatArgs("Objects of the kind %1 are not available in this build.", {kind}));
    }
    return nullptr;
}

int SimObjectFactory::SubTypeIdFromName(int typeId, const std::string& identifier) const
{
    const EnumNameTable* table = GetSubTypeNameTable(typeId);
    if (table == nullptr || !table->HasIdentifier(identifier))
        return -1;
    return table->ValueFromIdentifier(identifier);
}

bool SimObjectFactory::ApplyCreationContext(SimObject* object, const ObjectCreationContext& context) const
{
    if (object == nullptr)
        return false;
    if (SceneObject* scene = object->AsSceneObject()) {
        if (context.offset)
            scene->Translate(*context.offset);
        return true;
    }
    if (GroupObject* group = object->AsGroupObject())
        return ApplyGroupContext(*group, context);
    const ObjectKind* kind = FindKind(object->GetTypeId(), object->GetSubTypeId());
    return kind != nullptr && kind->contextRule != nullptr && kind->contextRule(object, context);
}

SimObject* SimObjectFactory::CreateNamedObject(int typeId, int subTypeId, const std::string& name) const
{
    SimObject* object = CreateObject(typeId, subTypeId);
    if (object == nullptr)
        return nullptr;
    // Outside a database the name is taken as it is, without the name test.
    object->SetName(name.empty() ? NameFromDisplayName(object->GetTypeDisplayName()) : name);
    object->SetDefaultColor(GetObjectDisplayColor(*object));
    return object;
}

SimObject* SimObjectFactory::CreateObjectFromTypeNames(const std::string& typeName, const std::string& subTypeName,
                                                       const std::string& name) const
{
    if (!GetObjectTypeNameTable().HasIdentifier(typeName))
        return nullptr;
    const int typeId = GetObjectTypeNameTable().ValueFromIdentifier(typeName);
    // Without the kind table no sub-type name can be told from a wrong one.
    if (HasSubTypes(typeId) && GetSubTypeNameTable(typeId) == nullptr)
        throw zr::Exception(FormatArgs("Objects of the kind %1 (%2) are not available in this build.",
                                       {typeName + ":" + subTypeName, IntToString(typeId)}));
    return CreateNamedObject(typeId, SubTypeIdFromName(typeId, subTypeName), name);
}

SimObject* SimObjectFactory::CreateObjectInContext(int typeId, int subTypeId, const ObjectCreationContext& context,
                                                   const std::string& name) const
{
    SimObject* object = CreateNamedObject(typeId, subTypeId, name);
    if (object)
        ApplyCreationContext(object, context);
    return object;
}

const SimObjectFactory& GetSimObjectFactory()
{
    static const SimObjectFactory S_factory;
    return S_factory;
}

SimObject* CreateEmptySimObject(int typeId, int subTypeId)
{
    return GetSimObjectFactory().CreateObject(typeId, subTypeId);
}

SimObject* CreateSimObjectFromTypeNames(const std::string& typeName, const std::string& subTypeName,
                                        const std::string& name)
{
    return GetSimObjectFactory().CreateObjectFromTypeNames(typeName, subTypeName, name);
}

SimObject* CreateNamedSimObject(int typeId, int subTypeId, const std::string& name)
{
    return GetSimObjectFactory().CreateNamedObject(typeId, subTypeId, name);
}

SimObject* CreateSimObjectWithGeometry(int typeId, int subTypeId, geometry::Geometry* geometry,
                                       const std::string& name)
{
    SimObject* object = CreateNamedSimObject(typeId, subTypeId, name);
    if (object)
        if (SceneObject* scene = object->AsSceneObject())
            scene->ResetGeometryAtIndex(0, geometry);
    return object;
}

SimObject* CreateSimObjectInContext(int typeId, int subTypeId, const ObjectCreationContext& context,
                                    const std::string& name)
{
    return GetSimObjectFactory().CreateObjectInContext(typeId, subTypeId, context, name);
}
