#include "geometry/DrawingShapeTypeNames.h"

#include "core/EnumNameTable.h"
#include "geometry/DrawingShape.h"

namespace geometry {

const EnumNameTable& GetDrawingShapeTypeNameTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(DrawingShape::Invalid, "DrawingShapeInvalid", "Invalid");
        t.AddEntry(DrawingShape::Line, "DrawingShapeLine", "Line");
        t.AddEntry(DrawingShape::Circle, "DrawingShapeCircle", "Circle");
        t.AddEntry(DrawingShape::CircleArc, "DrawingShapeCircleArc", "Circle Arc");
        t.AddEntry(DrawingShape::Ellipse, "DrawingShapeEllipse", "Ellipse");
        t.AddEntry(DrawingShape::EllipseArc, "DrawingShapeEllipseArc", "Ellipse Arc");
        t.AddEntry(DrawingShape::Spline, "DrawingShapeSpline", "Spline");
        t.SetDefaultValue(DrawingShape::Invalid);
        t.SetDefaultIdentifier("DrawingShapeInvalid");
        t.SetContext("ctxDrawingComponent");
        return t;
    }();
    return table;
}

std::string GetDrawingShapeTypeDisplayName(int kind)
{
    return TranslateEnumName(GetDrawingShapeTypeNameTable(), kind);
}

const std::string& GetDrawingShapeTypeIdentifier(int kind)
{
    return GetDrawingShapeTypeNameTable().IdentifierFromValue(kind);
}

int DrawingShapeTypeFromIdentifier(const std::string& identifier)
{
    return GetDrawingShapeTypeNameTable().ValueFromIdentifier(identifier);
}

}  // namespace geometry
