#include "model/scene/ReferenceGeometryTypeNames.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetReferenceGeometryTypeNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable t;
        t.AddEntry(ReferenceGeometryGeneric, "GenericReferenceGeometry", "Generic Geometry");
        t.AddEntry(ReferenceGeometryDrawing, "DrawingReferenceGeometry", "Drawing Layer");
        t.AddEntry(ReferenceGeometryIfc, "IfcReferenceGeometry", "IFC Geometry");
        t.AddEntry(ReferenceGeometryPdfImageLayer, "PdfReferenceGeometry", "PDF Image Layer");
        return t;
    }();
    return S_table;
}
