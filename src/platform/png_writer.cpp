/*
 * Converts screen memory to packed RGB through the screen's sixteen colours, and encodes and
 * decodes RGB as PNG with libpng's simplified png_image API. Encoding finishes in memory before
 * any file is opened, so a failed encode leaves no file behind.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace tirenka::platform {

namespace {
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;
}  // namespace

RgbImage screenToRgb(const Screen& screen) {
    RgbImage image{Screen::Width, Screen::Height, {}};
    image.rgb.resize(static_cast<size_t>(Screen::Width) * Screen::Height * 3);
    // The sixteen colours are looked up once, not once per pixel.
    std::array<Rgb8, 16> colours;
    for (int c = 0; c < 16; ++c) colours[c] = screen.colourRgb(c);
    size_t k = 0;
    for (int y = 0; y < Screen::Height; ++y) {
        const uint8_t* row = screen.row(y);
        for (int x = 0; x < Screen::Width; ++x) {
            // Masking keeps any stored byte inside the sixteen-entry table.
            const Rgb8& c = colours[row[x] & 15];
            image.rgb[k++] = c.r;
            image.rgb[k++] = c.g;
            image.rgb[k++] = c.b;
        }
    }
    return image;
}

std::optional<std::string> encodeRgbPng(const RgbImage& image) {
    // A size mismatch is refused before libpng would read past the end of the buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<size_t>(image.width) * image.height * 3)
        return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    // With a null buffer, libpng only reports the size needed in size. The second call writes and
    // then sets size to the bytes actually used.
    bool ok = png_image_write_to_memory(&png, nullptr, &size, 0, image.rgb.data(), 0, nullptr) != 0;
    std::string bytes(ok ? size : 0, '\0');
    ok = ok && png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!ok) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::optional<std::string> encodeScreenPng(const Screen& screen) { return encodeRgbPng(screenToRgb(screen)); }

bool writeRgbPng(const RgbImage& image, const std::string& path) {
    const std::optional<std::string> bytes = encodeRgbPng(image);
    if (!bytes) return false;
    FilePtr file(std::fopen(path.c_str(), "wb"));
    // The flush result is checked so that a buffered write that fails still returns false.
    return file && std::fwrite(bytes->data(), 1, bytes->size(), file.get()) == bytes->size() &&
           std::fflush(file.get()) == 0;
}

bool readRgbPng(const std::string& path, RgbImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // The format is set after the header is read, so libpng converts whatever the file holds into
    // 8-bit RGB, and PNG_IMAGE_SIZE sizes the buffer for that format.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.assign(PNG_IMAGE_SIZE(png), 0);
    bool ok = png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return ok;
}

}  // namespace tirenka::platform
