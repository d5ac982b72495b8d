#pragma once

// Attribute declarations of the draw flags that objects register. Their type
// ids are the ones DrawFlagAttr hands out for the same keys. View switches
// only: registered with the internal word plus 512 (566), never stored.

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/PairAttributeData.h"

namespace DrawFlagDecl {

/// "AttrDrawObstacleMap": views draw the actor's obstacle map; false by default.
struct DrawObstacleMap : AttrWithDefault<AttributeImpl<DrawObstacleMap, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// The value of MapSource: the object whose map is shown and the type id of
/// the draw flag that chose it.
using MapSourceValue = PairAttributeData<GlobalIDAttributeData, IntAttributeData>;

/// "AttrMapSource": which map a surface shows; (nil, -1) by default.
struct MapSource : AttrWithDefault<AttributeImpl<MapSource, MapSourceValue>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const MapSourceValue& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace DrawFlagDecl
