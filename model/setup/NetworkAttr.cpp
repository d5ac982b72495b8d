#include "model/setup/NetworkAttr.h"

namespace NetworkAttr {

const AttributeDeclarationStatics& DefinitionType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkDefinitionType", "ctxNetwork", "Network Type");
    return S_statics;
}

const EnumAttributeData<NetworkEnums::NetworkDefinitionType>& DefinitionType::Default()
{
    static const EnumAttributeData<NetworkEnums::NetworkDefinitionType> S_default(NetworkEnums::NetworkIncludeAll);
    return S_default;
}

const AttributeDeclarationStatics& ByTypeStairs::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkByTypeStairs", "ctxNetwork", "Use All Stairs");
    return S_statics;
}

const BoolAttributeData& ByTypeStairs::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& ByTypeRamps::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkByTypeRamps", "ctxNetwork", "Use All Ramps");
    return S_statics;
}

const BoolAttributeData& ByTypeRamps::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& ByTypeEscalators::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkByTypeEscalators", "ctxNetwork", "Use All Escalators");
    return S_statics;
}

const BoolAttributeData& ByTypeEscalators::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& ByTypeElevators::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkByTypeElevators", "ctxNetwork", "Use All Elevators");
    return S_statics;
}

const BoolAttributeData& ByTypeElevators::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& ByTypePaths::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkByTypePaths", "ctxNetwork", "Use All Paths");
    return S_statics;
}

const BoolAttributeData& ByTypePaths::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& ByTypeObjects::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkByTypeObjects", "ctxDefault", "Objects");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& ByTypeObjects::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const AttributeDeclarationStatics& IncludeObjects::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkIncludeObjects", "ctxDefault", "Objects");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& IncludeObjects::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const AttributeDeclarationStatics& ExcludeObjects::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkExcludeObjects", "ctxDefault", "Objects");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& ExcludeObjects::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

}  // namespace NetworkAttr
