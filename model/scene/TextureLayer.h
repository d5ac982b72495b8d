#pragma once

#include <memory>

#include "core/GlobalID.h"

class ColorFunction;
class TextureData;

/// One map texture laid on a scene object by an analysis object. A layer is
/// identified by (source, layer key); the last layer of an object is shown.
/// Each layer holds one reference on its texture.
class TextureLayer {
public:
    TextureLayer() = default;
    /// Takes a reference on the texture (null allowed).
    TextureLayer(const qx::GlobalID& source, TextureData* texture, int layerKey,
                 std::shared_ptr<ColorFunction> colorFunction, int colorMode);
    TextureLayer(const TextureLayer& other);
    TextureLayer& operator=(const TextureLayer& other);
    ~TextureLayer();

    const qx::GlobalID& GetSource() const { return source_; }
    TextureData* GetTexture() const { return texture_; }
    int GetLayerKey() const { return layerKey_; }
    const std::shared_ptr<ColorFunction>& GetColorFunction() const { return colorFunction_; }
    int GetColorMode() const { return colorMode_; }
    bool Is(const qx::GlobalID& source, int layerKey) const { return source_ == source && layerKey_ == layerKey; }

private:
    qx::GlobalID source_;
    TextureData* texture_ = nullptr;
    int layerKey_ = 0;
    std::shared_ptr<ColorFunction> colorFunction_;
    int colorMode_ = 0;
};
