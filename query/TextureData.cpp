#include "query/TextureData.h"

TextureData::~TextureData() = default;
