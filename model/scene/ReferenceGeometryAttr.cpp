#include "model/scene/ReferenceGeometryAttr.h"

namespace ReferenceGeometryAttr {

const AttributeDeclarationStatics& Locked::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrReferenceGeometryLocked", "ctxReferenceGeometry", "Locked");
    return S_statics;
}

const BoolAttributeData& Locked::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& IfcName::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrReferenceGeometryIfcName", "ctxIfc", "Ifc Name");
    return S_statics;
}

const AttributeDeclarationStatics& IfcGlobalID::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrReferenceGeometryIfcGlobalID", "ctxIfc", "Ifc GlobalID");
    return S_statics;
}

const AttributeDeclarationStatics& IfcType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrReferenceGeometryIfcType", "ctxIfc", "Ifc Type");
    return S_statics;
}

const EnumAttributeData<ifc::IfcElementEnums::IfcType>& IfcType::Default()
{
    static const EnumAttributeData<ifc::IfcElementEnums::IfcType> S_default(ifc::IfcElementEnums::IfcElement);
    return S_default;
}

const AttributeDeclarationStatics& IfcTypeDisplayName::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrReferenceGeometryIfcTypeDisplayName", "ctxIfc", "Ifc Type Name");
    return S_statics;
}

}  // namespace ReferenceGeometryAttr

namespace DrawingReferenceGeometryAttr {

const AttributeDeclarationStatics& RegionsEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawingReferenceGeometryRegionsEnabled");
    return S_statics;
}

const BoolAttributeData& RegionsEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

}  // namespace DrawingReferenceGeometryAttr
