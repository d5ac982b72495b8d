#include "model/scene/PdfImageLayerReferenceGeometry.h"

#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/scene/ReferenceGeometryTypeNames.h"

PdfImageLayerReferenceGeometry::PdfImageLayerReferenceGeometry(const qx::GlobalID& globalId, int index, std::string name)
    : ReferenceGeometry(globalId, index, std::move(name))
{
}

SimObject* PdfImageLayerReferenceGeometry::CreateBlank() const
{
    return new PdfImageLayerReferenceGeometry();
}

int PdfImageLayerReferenceGeometry::GetReferenceGeometryType() const
{
    return ReferenceGeometryPdfImageLayer;
}

void PdfImageLayerReferenceGeometry::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<PdfImageLayerReferenceGeometry>(db, this);
}

void PdfImageLayerReferenceGeometry::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<PdfImageLayerReferenceGeometry>(db, this);
}
