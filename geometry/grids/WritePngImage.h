#pragma once

#include <cstdint>
#include <string>

namespace geometry {

/// Writes a pixel buffer as an 8-bit RGB PNG file (created or truncated): rows
/// from row 0 down, each width x 3 bytes; only 3 bytes per pixel are taken. Throws zr::Exception when the image is
/// empty, the file cannot be opened or written, or the PNG library fails; a
/// file that fails part-way is removed rather than left truncated.
void WritePngImage(const std::string& path, int width, int height, int bytesPerPixel,
                   const std::uint8_t* pixels);

}  // namespace geometry
