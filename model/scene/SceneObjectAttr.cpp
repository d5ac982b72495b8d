#include "model/scene/SceneObjectAttr.h"

namespace SceneObjectAttr {

namespace {

const IntAttributeData& Zero()
{
    static const IntAttributeData S_zero(0);
    return S_zero;
}

}  // namespace

const AttributeDeclarationStatics& GeometryChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSceneObjectGeometryChangeCount");
    return S_statics;
}

const IntAttributeData& GeometryChangeCount::Default()
{
    return Zero();
}

const AttributeDeclarationStatics& HandleChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSceneObjectHandleChangeCount");
    return S_statics;
}

const IntAttributeData& HandleChangeCount::Default()
{
    return Zero();
}

const AttributeDeclarationStatics& TextureDataChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSceneObjectTextureDataChangeCount");
    return S_statics;
}

const IntAttributeData& TextureDataChangeCount::Default()
{
    return Zero();
}

const AttributeDeclarationStatics& ColorFunctionChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSceneObjectColorFunctionChangeCount");
    return S_statics;
}

const IntAttributeData& ColorFunctionChangeCount::Default()
{
    return Zero();
}

const AttributeDeclarationStatics& TransformGroup::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSceneObjectTransformGroup");
    return S_statics;
}

const GlobalIDAttributeData& TransformGroup::Default()
{
    static const GlobalIDAttributeData S_default;
    return S_default;
}

}  // namespace SceneObjectAttr
