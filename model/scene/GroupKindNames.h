#pragma once

#include <string>

class EnumNameTable;

/// Group kinds (the sub-kinds of object kind 14).
enum GroupKind {
    GroupKindZone = 0,
    GroupKindPerimeter = 1,
    GroupKindRouteBank = 2,
    GroupKindElevatorBank = 3,
    GroupKindCollection = 4,
    GroupKindTransform = 5,
};

/// The group kind name table: identifiers ("GroupCollection") are stored in
/// files as the object sub-type; display names ("Collection") translate in
/// "ctxDefault". Built once, safe against concurrent first use.
const EnumNameTable& GetGroupKindNameTable();
