#include "model/objects/SelectionModeNames.h"

#include "core/EnumNameTable.h"
#include "model/objects/SelectionComponentType.h"

const EnumNameTable& GetSelectionModeNameTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        // Listed in the order mode pickers show them.
        t.AddEntry(ComponentObject, "ComponentObject", "Object");
        t.AddEntry(ComponentPlaybackAgent, "ComponentPlaybackAgent", "Agent");
        t.AddEntry(ComponentHandleObject, "ComponentHandleObject", "Handle");
        t.AddEntry(ComponentHandleProcess, "ComponentHandleProcess", "Process");
        t.AddEntry(ComponentFace, "ComponentFace", "Face");
        t.AddEntry(ComponentRegion, "ComponentRegion", "Region");
        t.AddEntry(ComponentEdge, "ComponentEdge", "Edge");
        t.AddEntry(ComponentCurve, "ComponentCurve", "Curve");
        t.AddEntry(ComponentShape, "ComponentShape", "Line");
        t.AddEntry(ComponentVertex, "ComponentVertex", "Vertex");
        t.AddEntry(ComponentPoint, "ComponentPoint", "Point");
        t.SetContext("ctxSelectionMode");
        return t;
    }();
    return table;
}

std::string GetSelectionModeDisplayName(int componentType)
{
    return TranslateEnumName(GetSelectionModeNameTable(), componentType);
}
