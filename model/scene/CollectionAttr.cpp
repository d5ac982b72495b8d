#include "model/scene/CollectionAttr.h"

#include "model/objects/HasTrait.h"
#include "model/objects/ObjectTypeTraits.h"
#include "model/objects/SimObjectType.h"

namespace CollectionAttr {

const AttributeDeclarationStatics& BaseMembers::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCollectionBaseMembers", "ctxCollection", "Members");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& BaseMembers::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

bool BaseMembers::AcceptsObject(const SimObject* object)
{
    return HasTrait<ObjectTypeTraits::ProjectObject>::S_IncludeObject(object) &&
           GetObjectTypeId(object) != SimObjectGroup;
}

}  // namespace CollectionAttr
