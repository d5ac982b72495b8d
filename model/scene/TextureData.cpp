#include "model/scene/TextureData.h"

TextureData::~TextureData() = default;
