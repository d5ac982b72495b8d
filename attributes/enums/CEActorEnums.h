#pragma once

// Choices of circulation elements (links, paths, ramps, stairs, escalators).
// Tables are reached through GetEnumNameTable (argument-dependent lookup from
// EnumAttributeData<E>).

#include "attributes/EngineEnums.h"

class EnumNameTable;

namespace qx {

/// How an element's entry flow limit is given.
enum FlowRateMetric {
    FlowRateAbsolute = 0,
    FlowRatePerMeter = 1,
};

/// The engine's direction table (GetCEDirectionNameTable), bound for
/// EnumAttributeData<qx::CEDirection>.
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
