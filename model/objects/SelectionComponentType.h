#pragma once

// The kinds of selectable things. Every selected item carries exactly one of
// these bits; operations that act on several kinds take a mask of them.

/// One bit per kind of selectable item (fourteen bits in all).
enum ComponentType : int {
    ComponentObject = 1,            ///< a whole object
    ComponentVertex = 2,            ///< geometry components: 2 to 256
    ComponentEdge = 4,
    ComponentCurve = 8,
    ComponentFace = 16,
    ComponentPoint = 32,
    ComponentShape = 64,            ///< a shape of a drawing ("Line")
    ComponentRegion = 128,
    ComponentQuadSide = 256,
    ComponentPlaybackAgent = 512,   ///< an agent of a played-back run
    ComponentHandleObject = 1024,   ///< edit handles: 1024 to 8192
    ComponentHandleProcess = 2048,
    ComponentHandle4096 = 4096,
    ComponentHandle8192 = 8192,
};

/// Every kind.
inline constexpr int S_componentMaskAll = 0x3FFF;
/// The geometry components (2 to 256): they are unselected with their object.
inline constexpr int S_componentMaskGeometry = 510;
/// The object part of a mode (Object, Agent, Handle, Process).
inline constexpr int S_componentMaskObjectPart = 0xE01;
/// The object mode (Object, Agent, Handle): the initial mode.
inline constexpr int S_componentMaskObjectMode = 1537;

/// True for exactly one of the fourteen bits.
constexpr bool IsSingleComponentType(int type)
{
    return type > 0 && type <= ComponentHandle8192 && (type & (type - 1)) == 0;
}
