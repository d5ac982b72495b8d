#pragma once

// The attribute declarations of floors: the network actors through which
// agents arrive on a floor and leave it. Both are kept by those actors when
// they recompute their floor connections, and are never stored.

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/GlobalIDSetAttributeData.h"

namespace FloorAttr {

/// "AttrFloorConnectedIn": network actors from which agents arrive on the floor.
struct ConnectedIn : AttrWithDefault<AttributeImpl<ConnectedIn, GlobalIDSetAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDSetAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrFloorConnectedOut": network actors into which agents leave the floor.
struct ConnectedOut : AttrWithDefault<AttributeImpl<ConnectedOut, GlobalIDSetAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDSetAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace FloorAttr
