#include "model/scene/ReferenceGeometry.h"

#include "attributes/Attribute.h"
#include "core/EnumNameTable.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/scene/ReferenceGeometryAttr.h"
#include "model/scene/ReferenceGeometryTypeNames.h"
#include "model/scene/SceneObjectAttr.h"

ReferenceGeometry::ReferenceGeometry(const qx::GlobalID& globalId, int index, std::string name)
    : SceneObject(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<SimObjectAttr::Visible>());
    AddAttribute(std::make_unique<ReferenceGeometryAttr::Locked>());
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), 64);
}

int ReferenceGeometry::GetTypeId() const
{
    return SimObjectReferenceGeometry;
}

bool ReferenceGeometry::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    return SceneObject::Init(settings);
}

bool ReferenceGeometry::CanEditComponents(const geometry::ComponentList& /*components*/) const
{
    return !IsLocked();
}

std::string ReferenceGeometry::GetReferenceGeometryTypeName() const
{
    return GetReferenceGeometryTypeNameTable().IdentifierFromValue(GetReferenceGeometryType());
}

std::string ReferenceGeometry::GetReferenceGeometryTypeDisplayName() const
{
    return TranslateEnumName(GetReferenceGeometryTypeNameTable(), GetReferenceGeometryType());
}

bool ReferenceGeometry::IsLocked() const
{
    const Attribute* locked = FindAttribute(ReferenceGeometryAttr::Locked::TypeId());
    return locked != nullptr && locked->GetData().GetBool();
}
