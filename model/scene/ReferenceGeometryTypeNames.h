#pragma once

class EnumNameTable;

/// The kinds of reference geometry (the sub-kinds of object kind 18).
enum ReferenceGeometryType {
    ReferenceGeometryGeneric = 0,
    ReferenceGeometryDrawing = 1,
    ReferenceGeometryIfc = 2,
    ReferenceGeometryPdfImageLayer = 3,
};

/// Identifiers ("PdfReferenceGeometry" for kind 3, not the class name) are the
/// sub-type names of project files; display names translate in "ctxDefault".
/// Built once, safe against concurrent first use.
const EnumNameTable& GetReferenceGeometryTypeNameTable();
