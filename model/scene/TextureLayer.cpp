#include "model/scene/TextureLayer.h"

#include "model/scene/TextureData.h"

TextureLayer::TextureLayer(const qx::GlobalID& source, TextureData* texture, int layerKey,
                           std::shared_ptr<ColorFunction> colorFunction, int colorMode)
    : source_(source), texture_(texture), layerKey_(layerKey), colorFunction_(std::move(colorFunction)),
      colorMode_(colorMode)
{
    zr::AddReference(texture_);
}

TextureLayer::TextureLayer(const TextureLayer& other)
    : source_(other.source_), texture_(other.texture_), layerKey_(other.layerKey_),
      colorFunction_(other.colorFunction_), colorMode_(other.colorMode_)
{
    zr::AddReference(texture_);
}

TextureLayer& TextureLayer::operator=(const TextureLayer& other)
{
    if (this == &other)
        return *this;
    zr::AddReference(other.texture_);
    zr::ReleaseReference(texture_);
    source_ = other.source_;
    texture_ = other.texture_;
    layerKey_ = other.layerKey_;
    colorFunction_ = other.colorFunction_;
    colorMode_ = other.colorMode_;
    return *this;
}

TextureLayer::~TextureLayer()
{
    zr::ReleaseReference(texture_);
}
