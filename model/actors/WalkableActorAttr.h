#pragma once

// The attribute declarations of walkable actors: the local overrides a
// surface imposes on the agents walking on it, and its map resolution.
// WalkableActor adds the agent-radius pair; the kinds add the others they
// offer, and every reader has an answer for a missing one.

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/enums/ResolutionEnums.h"
#include "attributes/enums/WalkableActorEnums.h"

namespace WalkableActorAttr {

/// "AttrWalkableActorLocalAgentRadius": body radius of agents on the surface, metres; used while LocalAgentRadiusEnabled.
struct LocalAgentRadius : AttrWithDefault<AttributeImpl<LocalAgentRadius, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalAgentRadiusEnabled": switches the radius override on.
struct LocalAgentRadiusEnabled : AttrWithDefault<AttributeImpl<LocalAgentRadiusEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorIsVirtual": a virtual surface has no obstacle map; agents cross it without walking.
struct IsVirtual : AttrWithDefault<AttributeImpl<IsVirtual, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorIsIgnoreBarrieres": the obstacle map leaves barriers out (the key keeps its stored spelling).
struct IsIgnoreBarriers : AttrWithDefault<AttributeImpl<IsIgnoreBarriers, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorIsIgnoreNeighbors": agents on the surface do not avoid one another.
struct IsIgnoreNeighbors : AttrWithDefault<AttributeImpl<IsIgnoreNeighbors, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalMovementStandardEnabled": switches the local speed-density standard on.
struct LocalMovementStandardEnabled : AttrWithDefault<AttributeImpl<LocalMovementStandardEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalMovementStandard": the speed-density standard used on the surface.
struct LocalMovementStandard : AttrWithDefault<AttributeImpl<LocalMovementStandard, EnumAttributeData<qx::MovementStandard>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::MovementStandard>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalDirectionBias": the side on which agents on the surface keep.
struct LocalDirectionBias : AttrWithDefault<AttributeImpl<LocalDirectionBias, EnumAttributeData<qx::DirectionBias::Type>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::DirectionBias::Type>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalDirectionBiasEnabled": switches the local direction bias on.
struct LocalDirectionBiasEnabled : AttrWithDefault<AttributeImpl<LocalDirectionBiasEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalMaxSpeedEnabled": switches the local speed limits on.
struct LocalMaxSpeedEnabled : AttrWithDefault<AttributeImpl<LocalMaxSpeedEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalMaxSpeedFlat": maximum walking speed on the level, m/s.
struct LocalMaxSpeedFlat : AttrWithDefault<AttributeImpl<LocalMaxSpeedFlat, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalMaxSpeedUp": maximum speed of agents moving upwards, m/s.
struct LocalMaxSpeedUp : AttrWithDefault<AttributeImpl<LocalMaxSpeedUp, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrWalkableActorLocalMaxSpeedDown": maximum speed of agents moving downwards, m/s.
struct LocalMaxSpeedDown : AttrWithDefault<AttributeImpl<LocalMaxSpeedDown, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace WalkableActorAttr

namespace SurfaceAttr {

/// "AttrSurfaceMapResolution": cell size of the surface's obstacle map ("0.1m" by default).
struct MapResolution : AttrWithDefault<AttributeImpl<MapResolution, EnumAttributeData<qx::SurfaceMapResolution>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::SurfaceMapResolution>& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace SurfaceAttr
