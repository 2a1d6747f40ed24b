/*
 * Builds a 4-bit bitmap of the screen's top rows in memory and writes it to a file in one step.
 * putHeaders writes the file header, the info header and a 16-entry grey palette, and putRow packs
 * two pixels into each byte. encodeScreenBitmap emits the rows from the bottom up and asks the
 * progress callback before each one. saveScreenBitmap hands the bytes to writeFileAtomically only
 * when encoding was not stopped.
 */
#include "files/screen_bitmap.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "files/atomic_file.h"

namespace tirenka {

namespace {

constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t PixelsPerMetre = 7874;  // 200 per inch

// Grey of each colour index: the black background prints white, bright colours dark.
constexpr std::array<uint8_t, 16> PaletteGrey{255, 23, 3, 111, 0, 12, 0, 59, 155, 12, 1, 0, 0, 0, 0, 12};

// Little-endian, low byte first: 0x1234 is written as 0x34 then 0x12.
void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// The low half goes first, so the four bytes stay little-endian.
void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The headers take 14 + 40 + 16 × 4 = 118 bytes, which is BitmapHeaderSize, the pixel offset
// written below. Each row is 320 bytes, a multiple of 4, so it needs no padding.
void putHeaders(std::vector<uint8_t>& out) {
    out.push_back('B');
    out.push_back('M');
    put32(out, BitmapFileSize);
    put32(out, 0);
    put32(out, BitmapHeaderSize);
    put32(out, InfoHeaderSize);
    put32(out, BitmapWidth);
    put32(out, BitmapHeight);  // positive: rows stored bottom-up
    put16(out, 1);             // planes
    put16(out, 4);             // bits per pixel
    put32(out, 0);             // no compression
    put32(out, BitmapRowSize * BitmapHeight);
    put32(out, PixelsPerMetre);
    put32(out, PixelsPerMetre);
    put32(out, 0);  // colours used: all
    put32(out, 0);  // important colours: all
    // Each palette entry is blue, green, red and a reserved zero; equal components give a grey.
    for (uint8_t grey : PaletteGrey) {
        for (uint8_t component : {grey, grey, grey, uint8_t{0}}) out.push_back(component);
    }
}

// The left pixel goes in the high nibble: colour indices 3 and 12 give the byte 0x3C. The mask
// keeps each index within the 16 palette entries.
void putRow(std::vector<uint8_t>& out, const platform::Screen& screen, int row) {
    for (int x = 0; x < BitmapWidth; x += 2) {
        const int first = screen.pixel(x, row) & 0x0F;
        const int second = screen.pixel(x + 1, row) & 0x0F;
        out.push_back(static_cast<uint8_t>(first << 4 | second));
    }
}

}  // namespace

// Row 437 gives 100 − 437/438 × 100 ≈ 0.23. Row 0 would give 100, which is held at 99.
double bitmapProgressPercent(int row) {
    return std::min(99.0, 100.0 - static_cast<double>(row) / BitmapHeight * 100.0);
}

std::optional<std::vector<uint8_t>> encodeScreenBitmap(const platform::Screen& screen,
                                                       const BitmapRowProgress& progress) {
    std::vector<uint8_t> out;
    out.reserve(BitmapFileSize);
    putHeaders(out);
    // A positive height in the header means the rows are stored bottom-up, so screen row 437 is
    // written first.
    for (int row = BitmapHeight - 1; row >= 0; --row) {
        // Stopping drops the whole buffer, so no partial bitmap reaches the file.
        if (progress && !progress(row)) return std::nullopt;
        putRow(out, screen, row);
    }
    return out;
}

CaptureOutcome saveScreenBitmap(const std::string& path, const platform::Screen& screen,
                                const BitmapRowProgress& progress) {
    const auto bytes = encodeScreenBitmap(screen, progress);
    if (!bytes) return CaptureOutcome::Stopped;
    const std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return writeFileAtomically(path, view) ? CaptureOutcome::Saved : CaptureOutcome::WriteFailed;
}

}  // namespace tirenka
