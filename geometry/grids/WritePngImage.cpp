#include "geometry/grids/WritePngImage.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/Log.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"

namespace geometry {

namespace {

void OnPngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// The libpng part, kept free of objects with destructors because libpng
// reports errors with longjmp. Returns an empty text on success, else why it
// failed.
const char* WriteRows(std::FILE* file, int width, int height, const std::uint8_t* pixels)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr) {
        return "png_writer: fail to call png_create_write_struct()";
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return "png_writer: fail to call png_create_info_struct()";
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        // Any error libpng raises while writing (a full disk included) ends here.
        return "png_writer: fail to call setjmp()";
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * 3u;
    for (int row = 0; row < height; ++row) {
        png_write_row(png, const_cast<png_bytep>(pixels + static_cast<std::size_t>(row) * stride));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return "";
}

}  // namespace

void WritePngImage(const std::string& path, int width, int height, int bytesPerPixel,
                   const std::uint8_t* pixels)
{
    zr::GlobalLog().WriteLevel(zr::kLogDebug)
        << FormatArgs(TranslateString("ctxSurfaceMap", "Writing ImageGrid image %1 (%2x%3)"),
                      {path, std::to_string(width), std::to_string(height)})
        << std::endl;

    // A PNG holds at least one pixel; refusing here also keeps an empty file
    // from being left behind.
    if (width <= 0 || height <= 0) {
        throw zr::Exception("png format cannot handle empty views.");
    }
    if (bytesPerPixel != 3) {
        throw zr::Exception("png_writer: only RGB images of 3 bytes per pixel can be written.");
    }
    if (pixels == nullptr) {
        throw zr::Exception("png_writer: no pixels to write.");
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw zr::Exception("file_stream_device: failed to open file for writing");
    }
    std::string failure = WriteRows(file, width, height, pixels);
    if (failure.empty() && (std::fflush(file) != 0 || std::ferror(file) != 0)) {
        failure = "file_stream_device: failed to write file";
    }
    if (std::fclose(file) != 0 && failure.empty()) {
        failure = "file_stream_device: failed to write file";
    }
    if (!failure.empty()) {
        // Only a half-written regular file goes; a device or pipe named by
        // the path is left alone.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) {
            std::filesystem::remove(path, ignored);
        }
        throw zr::Exception(failure);
    }
}

}  // namespace geometry
