#include "model/actors/FloorAttr.h"

namespace FloorAttr {

const AttributeDeclarationStatics& ConnectedIn::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrFloorConnectedIn");
    return S_statics;
}

const GlobalIDSetAttributeData& ConnectedIn::Default()
{
    static const GlobalIDSetAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& ConnectedOut::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrFloorConnectedOut");
    return S_statics;
}

const GlobalIDSetAttributeData& ConnectedOut::Default()
{
    static const GlobalIDSetAttributeData S_default;
    return S_default;
}

}  // namespace FloorAttr
