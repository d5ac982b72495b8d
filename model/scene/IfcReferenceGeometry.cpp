#include "model/scene/IfcReferenceGeometry.h"

#include "attributes/Attribute.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/scene/ReferenceGeometryAttr.h"
#include "model/scene/ReferenceGeometryTypeNames.h"

namespace {

// Not written as display data and not compared: set from the IFC model only.
constexpr std::uint32_t S_ifcAttributeFlags = 48;

}  // namespace

IfcReferenceGeometry::IfcReferenceGeometry(const qx::GlobalID& globalId, int index, std::string name)
    : ReferenceGeometry(globalId, index, std::move(name))
{
    AddAttributeWithFlags(std::make_unique<ReferenceGeometryAttr::IfcName>(), S_ifcAttributeFlags);
    AddAttributeWithFlags(std::make_unique<ReferenceGeometryAttr::IfcGlobalID>(), S_ifcAttributeFlags);
    AddAttributeWithFlags(std::make_unique<ReferenceGeometryAttr::IfcType>(), S_ifcAttributeFlags);
    AddAttributeWithFlags(std::make_unique<ReferenceGeometryAttr::IfcTypeDisplayName>(), S_ifcAttributeFlags);
}

SimObject* IfcReferenceGeometry::CreateBlank() const
{
    return new IfcReferenceGeometry();
}

int IfcReferenceGeometry::GetReferenceGeometryType() const
{
    return ReferenceGeometryIfc;
}

std::string IfcReferenceGeometry::GetReferenceGeometryTypeDisplayName() const
{
    return GetIfcTypeDisplayName();
}

void IfcReferenceGeometry::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<IfcReferenceGeometry>(db, this);
}

void IfcReferenceGeometry::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<IfcReferenceGeometry>(db, this);
}

std::string IfcReferenceGeometry::GetIfcName() const
{
    return GetAttributeData(ReferenceGeometryAttr::IfcName::TypeId()).GetString();
}

std::string IfcReferenceGeometry::GetIfcGlobalID() const
{
    return GetAttributeData(ReferenceGeometryAttr::IfcGlobalID::TypeId()).GetString();
}

int IfcReferenceGeometry::GetIfcType() const
{
    return GetAttributeData(ReferenceGeometryAttr::IfcType::TypeId()).GetInt();
}

std::string IfcReferenceGeometry::GetIfcTypeDisplayName() const
{
    return GetAttributeData(ReferenceGeometryAttr::IfcTypeDisplayName::TypeId()).GetString();
}
