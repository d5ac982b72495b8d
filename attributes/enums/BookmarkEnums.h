#pragma once

// Choices of bookmarks. Tables are reached through GetEnumNameTable
// (argument-dependent lookup from EnumAttributeData<E>); all use context
// "ctxBookmark" and set no default.

class EnumNameTable;

struct BookmarkEnums {
    enum ViewpointMode {
        ViewpointModeApplyViewpoint = 0,
        ViewpointModeApplyCamera = 1,
    };

    /// Labels end with a colon: the UI lists the excepted objects after them.
    enum ObjectVisibilityMode {
        ObjectVisibilityModeShowAllExcept = 0,
        ObjectVisibilityModeHideAllExcept = 1,
    };

    enum ObjectRenderType {
        ObjectRenderShaded = 0,
        ObjectRenderWireframe = 1,
    };
};

const EnumNameTable& GetEnumNameTable(BookmarkEnums::ViewpointMode);
const EnumNameTable& GetEnumNameTable(BookmarkEnums::ObjectVisibilityMode);
const EnumNameTable& GetEnumNameTable(BookmarkEnums::ObjectRenderType);
