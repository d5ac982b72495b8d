#include "attributes/enums/BookmarkEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEnumNameTable(BookmarkEnums::ViewpointMode)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "ViewpointModeApplyViewpoint", "Set viewpoint");
        t.AddEntry(1, "ViewpointModeApplyCamera", "Set camera");
        t.SetContext("ctxBookmark");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(BookmarkEnums::ObjectVisibilityMode)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "ObjectVisibilityModeShowAllExcept", "Show all objects except:");
        t.AddEntry(1, "ObjectVisibilityModeHideAllExcept", "Hide all objects except:");
        t.SetContext("ctxBookmark");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(BookmarkEnums::ObjectRenderType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "ObjectRenderShaded", "Shaded");
        t.AddEntry(1, "ObjectRenderWireframe", "Wireframe");
        t.SetContext("ctxBookmark");
        return t;
    }();
    return table;
}
