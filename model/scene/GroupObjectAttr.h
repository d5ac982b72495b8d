#pragma once

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/IntAttributeData.h"

namespace GroupObjectAttr {

/// "AttrGroupObjectBaseMembersDirtyCount": bumped when the members are
/// changed from the group's side; internal.
struct BaseMembersDirtyCount : AttrWithDefault<AttributeImpl<BaseMembersDirtyCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace GroupObjectAttr
