#include "attributes/DrawFlagDeclarations.h"

#include "core/GlobalID.h"

namespace DrawFlagDecl {

const AttributeDeclarationStatics& DrawObstacleMap::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawObstacleMap", "ctxDrawFlag", "Draw Obstacle Map");
    return S_statics;
}

const BoolAttributeData& DrawObstacleMap::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& MapSource::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrMapSource", "ctxDrawFlag", "Map Source");
    return S_statics;
}

const MapSourceValue& MapSource::Default()
{
    static const MapSourceValue S_default(GlobalIDAttributeData(qx::GlobalID::Nil()), IntAttributeData(-1));
    return S_default;
}

}  // namespace DrawFlagDecl
