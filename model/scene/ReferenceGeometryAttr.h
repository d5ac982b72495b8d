#pragma once

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "model/scene/IfcTypeNames.h"

namespace ReferenceGeometryAttr {

/// "AttrReferenceGeometryLocked": while true the components report that they
/// cannot be edited; false by default.
struct Locked : AttrWithDefault<AttributeImpl<Locked, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrReferenceGeometryIfcName": the IFC element's Name.
struct IfcName : AttributeImpl<IfcName, StringAttributeData> {
    IfcName() : AttributeImpl(StringAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrReferenceGeometryIfcGlobalID": the IFC GlobalId text (not an object id).
struct IfcGlobalID : AttributeImpl<IfcGlobalID, StringAttributeData> {
    IfcGlobalID() : AttributeImpl(StringAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrReferenceGeometryIfcType": the element's classification, stored by identifier.
struct IfcType : AttrWithDefault<AttributeImpl<IfcType, EnumAttributeData<ifc::IfcElementEnums::IfcType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<ifc::IfcElementEnums::IfcType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrReferenceGeometryIfcTypeDisplayName": the element type as shown.
struct IfcTypeDisplayName : AttributeImpl<IfcTypeDisplayName, StringAttributeData> {
    IfcTypeDisplayName() : AttributeImpl(StringAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace ReferenceGeometryAttr

namespace DrawingReferenceGeometryAttr {

/// "AttrDrawingReferenceGeometryRegionsEnabled": whether the drawing's
/// regions are shown; internal, false by default.
struct RegionsEnabled : AttrWithDefault<AttributeImpl<RegionsEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace DrawingReferenceGeometryAttr
