#pragma once

// Choices of circulation elements (links, paths, ramps, stairs, escalators).
// Tables are reached through GetEnumNameTable (argument-dependent lookup from
// EnumAttributeData<E>).

class EnumNameTable;

namespace qx {

/// Which way agents may travel along an element. "Alpha" is the ball end,
/// "Omega" the box end.
enum CEDirection {
    DirectionAlphaToOmega = 0,
    DirectionOmegaToAlpha = 1,
    DirectionBidirectional = 2,
};

/// How an element's entry flow limit is given.
enum FlowRateMetric {
    FlowRateAbsolute = 0,
    FlowRatePerMeter = 1,
};

const EnumNameTable& GetEnumNameTable(CEDirection);
const EnumNameTable& GetEnumNameTable(FlowRateMetric);

}  // namespace qx

/// Commands of a gate controller.
struct ControllerEnums {
    enum CommandType {
        CommandOpen = 0,
        CommandClose = 1,
    };
};

const EnumNameTable& GetEnumNameTable(ControllerEnums::CommandType);

/// What a link's geometry is: a free mesh or a parametric rectangle.
struct LinkActorEnums {
    enum GeometryType {
        MeshGeometry = 0,
        RectangleGeometry = 1,
    };
};

const EnumNameTable& GetEnumNameTable(LinkActorEnums::GeometryType);
