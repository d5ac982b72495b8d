#pragma once

// Texts of the drawing shape kinds: the identifier stored in files
// ("DrawingShapeCircleArc") and the display name shown to users ("Circle
// Arc", translated in the context "ctxDrawingComponent"). Kind values outside
// the table answer the texts of kind 0.

#include <string>

class EnumNameTable;

namespace geometry {

/// The table of the seven kinds, built once on first use.
const EnumNameTable& GetDrawingShapeTypeNameTable();
/// The translated display name; "Invalid" for a value outside the table.
std::string GetDrawingShapeTypeDisplayName(int kind);
/// The identifier; "DrawingShapeInvalid" for a value outside the table.
const std::string& GetDrawingShapeTypeIdentifier(int kind);
/// The kind of an identifier (exact, case-sensitive); 0 when it is unknown.
int DrawingShapeTypeFromIdentifier(const std::string& identifier);

}  // namespace geometry
