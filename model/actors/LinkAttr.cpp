#include "model/actors/LinkAttr.h"

namespace LinkAttr {

const AttributeDeclarationStatics& GeometryType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrLinkGeometryType", "ctxCEObject", "Link Geometry Type");
    return S_statics;
}

const EnumAttributeData<LinkActorEnums::GeometryType>& GeometryType::Default()
{
    static const EnumAttributeData<LinkActorEnums::GeometryType> S_default(LinkActorEnums::MeshGeometry);
    return S_default;
}

const AttributeDeclarationStatics& Width::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrLinkWidth", "ctxCEObject", "Link Width");
    return S_statics;
}

const DoubleAttributeData& Width::Default()
{
    static const DoubleAttributeData S_default(1.0);
    return S_default;
}

const AttributeDeclarationStatics& Length::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrLinkLength", "ctxCEObject", "Link Length");
    return S_statics;
}

const DoubleAttributeData& Length::Default()
{
    static const DoubleAttributeData S_default(2.0);
    return S_default;
}

}  // namespace LinkAttr
