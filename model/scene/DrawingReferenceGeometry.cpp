#include "model/scene/DrawingReferenceGeometry.h"

#include "attributes/Attribute.h"
#include "core/ReferenceCounted.h"
#include "core/Vec2d.h"
#include "geometry/DrawingGeometry.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/scene/ReferenceGeometryAttr.h"
#include "model/scene/ReferenceGeometryTypeNames.h"

DrawingReferenceGeometry::DrawingReferenceGeometry(const qx::GlobalID& globalId, int index, std::string name)
    : ReferenceGeometry(globalId, index, std::move(name))
{
    AddInternalAttribute(std::make_unique<DrawingReferenceGeometryAttr::RegionsEnabled>());
    // Outside a database this sends nothing; the body takes its own reference.
    GetBody()->SetGeometryAtIndex(0, GetDefaultDrawing(), false);
}

geometry::DrawingGeometry* DrawingReferenceGeometry::GetDefaultDrawing()
{
    // Held for the life of the process: one reference is never released.
    static geometry::DrawingGeometry* const S_drawing = [] {
        auto* drawing = new geometry::DrawingGeometry();
        zr::AddReference(drawing);
        const int a = drawing->AddPoint(Vec2d(-5.0, -5.0));
        const int b = drawing->AddPoint(Vec2d(5.0, -5.0));
        const int c = drawing->AddPoint(Vec2d(-5.0, 5.0));
        const int d = drawing->AddPoint(Vec2d(5.0, 5.0));
        drawing->AddLine(a, b);
        drawing->AddLine(c, a);
        drawing->AddLine(d, c);
        drawing->AddLine(b, d);
        return drawing;
    }();
    return S_drawing;
}

SimObject* DrawingReferenceGeometry::CreateBlank() const
{
    return new DrawingReferenceGeometry();
}

int DrawingReferenceGeometry::GetReferenceGeometryType() const
{
    return ReferenceGeometryDrawing;
}

void DrawingReferenceGeometry::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<DrawingReferenceGeometry>(db, this);
}

void DrawingReferenceGeometry::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<DrawingReferenceGeometry>(db, this);
}

bool DrawingReferenceGeometry::GetRegionsEnabled() const
{
    const Attribute* regions = FindAttribute(DrawingReferenceGeometryAttr::RegionsEnabled::TypeId());
    return regions != nullptr && regions->GetData().GetBool();
}

void DrawingReferenceGeometry::SetRegionsEnabled(bool enabled)
{
    if (Attribute* regions = FindAttributeForUpdate(DrawingReferenceGeometryAttr::RegionsEnabled::TypeId()))
        regions->SetValue<bool>(enabled);
}
