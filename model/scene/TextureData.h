#pragma once

#include "core/ReferenceCounted.h"

/// The reference-counted base of the texture grids that map queries paint on
/// objects. Holders (bodies) keep one reference each; the last release
/// deletes the grid through this virtual destructor.
class TextureData : public zr::ReferenceCounted {
public:
    TextureData() = default;
    TextureData(const TextureData& other) = default;
    TextureData& operator=(const TextureData& other) = default;
    virtual ~TextureData();
};
