#include "model/actors/VerticalCEActorAttr.h"

namespace VerticalCEActorAttr {

const AttributeDeclarationStatics& RiseAngleUseCustom::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrVerticalCEActorRiseAngleUseCustom", "ctxCEObject", "Use Custom Rise Angle");
    return S_statics;
}

const BoolAttributeData& RiseAngleUseCustom::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& RiseAngleDegree::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrVerticalCEActorRiseAngle", "ctxCEObject", "Rise Angle");
    return S_statics;
}

const DoubleAttributeData& RiseAngleDegree::Default()
{
    static const DoubleAttributeData S_default(36.8);
    return S_default;
}

}  // namespace VerticalCEActorAttr
