#pragma once

// The attribute declarations of scene objects. The four change counters are
// internal (never saved): listeners react to a counter's change, not to its
// value. TransformGroup is declared here but registered only by the kinds that
// can join a transform group.

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/IntAttributeData.h"

namespace SceneObjectAttr {

/// "AttrSceneObjectGeometryChangeCount": bumped by every change of the body's geometry.
struct GeometryChangeCount : AttrWithDefault<AttributeImpl<GeometryChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSceneObjectHandleChangeCount": bumped whenever the edit handles must be rebuilt.
struct HandleChangeCount : AttrWithDefault<AttributeImpl<HandleChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSceneObjectTextureDataChangeCount": bumped by every change of the shown texture.
struct TextureDataChangeCount : AttrWithDefault<AttributeImpl<TextureDataChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSceneObjectColorFunctionChangeCount": bumped by every change of the shown colour function.
struct ColorFunctionChangeCount : AttrWithDefault<AttributeImpl<ColorFunctionChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSceneObjectTransformGroup": the transform group the object belongs to (nil for none).
struct TransformGroup : AttrWithDefault<AttributeImpl<TransformGroup, GlobalIDAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace SceneObjectAttr
