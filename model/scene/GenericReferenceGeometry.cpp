#include "model/scene/GenericReferenceGeometry.h"

#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/scene/ReferenceGeometryTypeNames.h"

GenericReferenceGeometry::GenericReferenceGeometry(const qx::GlobalID& globalId, int index, std::string name)
    : ReferenceGeometry(globalId, index, std::move(name))
{
}

SimObject* GenericReferenceGeometry::CreateBlank() const
{
    return new GenericReferenceGeometry();
}

int GenericReferenceGeometry::GetReferenceGeometryType() const
{
    return ReferenceGeometryGeneric;
}

void GenericReferenceGeometry::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<GenericReferenceGeometry>(db, this);
}

void GenericReferenceGeometry::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<GenericReferenceGeometry>(db, this);
}
