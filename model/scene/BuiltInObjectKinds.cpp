#include "model/scene/BuiltInObjectKinds.h"

#include "model/SimObjectType.h"
#include "model/scene/DrawingReferenceGeometry.h"
#include "model/scene/GenericReferenceGeometry.h"
#include "model/scene/IfcReferenceGeometry.h"
#include "model/scene/PdfImageLayerReferenceGeometry.h"
#include "model/scene/ReferenceGeometryTypeNames.h"

const std::vector<ObjectKind>& BuiltInObjectKinds()
{
    static const std::vector<ObjectKind> S_kinds = {
        // Reference geometry (kind 18). The factory makes generic reference
        // geometry for every sub-kind it does not know.
        {SimObjectReferenceGeometry, ReferenceGeometryGeneric,
         []() -> SimObject* { return new GenericReferenceGeometry(); }, nullptr},
        {SimObjectReferenceGeometry, ReferenceGeometryDrawing,
         []() -> SimObject* { return new DrawingReferenceGeometry(); }, nullptr},
        {SimObjectReferenceGeometry, ReferenceGeometryIfc, []() -> SimObject* { return new IfcReferenceGeometry(); },
         nullptr},
        {SimObjectReferenceGeometry, ReferenceGeometryPdfImageLayer,
         []() -> SimObject* { return new PdfImageLayerReferenceGeometry(); }, nullptr},
    };
    return S_kinds;
}
