#pragma once

// Reads a PNG file back as 8-bit RGB for the image tests.

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace grid_test {

struct RgbImage {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::vector<int> Pixel(int column, int row) const
    {
        const std::size_t at = (static_cast<std::size_t>(row) * width + column) * 3u;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }
};

inline RgbImage ReadPng(const std::string& path)
{
    RgbImage image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        return image;
    }
    png.format = PNG_FORMAT_RGB;
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return image;
    }
    image.ok = true;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    return image;
}

}  // namespace grid_test
