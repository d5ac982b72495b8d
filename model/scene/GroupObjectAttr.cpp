#include "model/scene/GroupObjectAttr.h"

namespace GroupObjectAttr {

const AttributeDeclarationStatics& BaseMembersDirtyCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrGroupObjectBaseMembersDirtyCount");
    return S_statics;
}

const IntAttributeData& BaseMembersDirtyCount::Default()
{
    static const IntAttributeData S_default(0);
    return S_default;
}

}  // namespace GroupObjectAttr
