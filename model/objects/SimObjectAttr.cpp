#include "model/objects/SimObjectAttr.h"

namespace SimObjectAttr {

const AttributeDeclarationStatics& ObjectColor::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrObjectColor");
    return S_statics;
}

const ColorAttributeData& ObjectColor::Default()
{
    static const ColorAttributeData S_default(Color(0.5f, 0.5f, 0.5f, 1.0f));
    return S_default;
}

const AttributeDeclarationStatics& Enabled::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrEnabled");
    return S_statics;
}

const BoolAttributeData& Enabled::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& Visible::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrVisible");
    return S_statics;
}

const BoolAttributeData& Visible::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

}  // namespace SimObjectAttr
