/*
 * Checks that encodeScreenBitmap turns the 640 by 438 work area of a platform::Screen into an
 * uncompressed four-bit BMP with a grey palette, packing two pixels to a byte and storing the
 * bottom row first. Screen rows 438 to 479 never reach the file. The progress callback is called
 * once per row, from row 437 up to row 0, and returning false ends the encoding with no result.
 * saveScreenBitmap, when stopped that way, leaves the file already at the path as it was and adds
 * no other file.
 */
#include "files/screen_bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "files/file_bytes.h"
#include "support/golden.h"

namespace tirenka {
namespace {

uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened before its shift so that a value of 0x80 or more lands in bit 31 of
    // an unsigned result rather than a signed int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t read16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// The byte holding screen pixel (x, row) and its neighbour.
uint8_t pixelPair(const std::vector<uint8_t>& b, int x, int row) {
    // Rows are stored bottom first, so screen row 437 is stored row 0 at BitmapHeaderSize, and row
    // 0 is the last stored row.
    return b[static_cast<size_t>(BitmapHeaderSize + (BitmapHeight - 1 - row) * BitmapRowSize + x / 2)];
}

TEST(ScreenBitmap, HeadersAnnounceA640By438FourBitPicture) {
    const platform::Screen screen;
    const std::vector<uint8_t> b = *encodeScreenBitmap(screen);
    // 118 header bytes plus 438 rows of 320 bytes (640 pixels at two per byte) give 140278, the
    // size also written at offset 2.
    ASSERT_EQ(b.size(), 140278u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 6), (std::vector<uint8_t>{0x42, 0x4D, 0xF6, 0x23, 0x02, 0x00}));
    const std::pair<size_t, uint32_t> fields32[] = {{6, 0},     {10, 118}, {14, 40},    {18, 640},  {22, 438},
                                                    {30, 0},    {34, 140160}, {38, 7874}, {42, 7874}, {46, 0},
                                                    {50, 0}};
    for (auto [at, value] : fields32) EXPECT_EQ(read32(b, at), value) << "offset " << at;
    EXPECT_EQ(read16(b, 26), 1);
    EXPECT_EQ(read16(b, 28), 4);
}

TEST(ScreenBitmap, PaletteIsGrey) {
    const uint8_t grey[16] = {255, 23, 3, 111, 0, 12, 0, 59, 155, 12, 1, 0, 0, 0, 0, 12};
    const std::vector<uint8_t> b = *encodeScreenBitmap(platform::Screen{});
    for (int i = 0; i < 16; ++i) {
        // Palette entries start after the 14-byte file header and 40-byte info header, each four
        // bytes of blue, green, red and a zero.
        const size_t at = 54 + 4 * static_cast<size_t>(i);
        EXPECT_EQ((std::vector<uint8_t>(b.begin() + at, b.begin() + at + 4)),
                  (std::vector<uint8_t>{grey[i], grey[i], grey[i], 0}))
            << "index " << i;
    }
}

TEST(ScreenBitmap, PixelsTwoToAByteBottomRowFirstToolbarLeftOut) {
    platform::Screen screen;
    screen.setPixel(0, 437, 5);
    screen.setPixel(1, 437, 10);
    screen.setPixel(101, 0, 15);
    screen.setPixel(638, 200, 3);
    const std::vector<uint8_t> before = *encodeScreenBitmap(screen);
    // These pixels lie on rows 438 to 479, below the stored picture, so the encoding must not
    // change.
    for (int y = 438; y < 480; ++y) screen.setPixel(y, y, 9);
    const std::vector<uint8_t> b = *encodeScreenBitmap(screen);
    EXPECT_EQ(b, before);

    // Even x goes to the high nibble: pixel 0 gives 5, pixel 1 gives 10, so 0x5A.
    EXPECT_EQ(b[118], 0x5A);                          // first stored row is screen row 437
    // Pixel 101 is the low nibble of byte 50.
    EXPECT_EQ(b[b.size() - BitmapRowSize + 50], 0x0F);  // last stored row is screen row 0
    EXPECT_EQ(pixelPair(b, 638, 200), 0x30);
    size_t nonzero = 0;
    for (size_t i = BitmapHeaderSize; i < b.size(); ++i) nonzero += b[i] != 0;
    EXPECT_EQ(nonzero, 3u);  // a black work area is all zero bytes, which print white
}

TEST(ScreenBitmap, ProgressGoesUpTheRowsAndCanStop) {
    std::vector<int> rows;
    const platform::Screen screen;
    EXPECT_TRUE(encodeScreenBitmap(screen, [&](int row) {
        rows.push_back(row);
        return true;
    }));
    ASSERT_EQ(rows.size(), 438u);
    EXPECT_EQ(rows.front(), 437);
    EXPECT_EQ(rows.back(), 0);
    // The callback refuses at row 200, so encoding stops partway.
    EXPECT_FALSE(encodeScreenBitmap(screen, [](int row) { return row > 200; }));
}

TEST(ScreenBitmap, ProgressPercentNeverShows100) {
    EXPECT_NEAR(bitmapProgressPercent(437), 100.0 / 438, 1e-9);
    EXPECT_EQ(bitmapProgressPercent(219), 50);
    EXPECT_EQ(bitmapProgressPercent(0), 99);
}

TEST(ScreenBitmap, AStoppedCaptureLeavesTheOldFileAndNoOther) {
    const std::string path = test::outputPath("files/capture/stopped.bmp");
    const auto directory = std::filesystem::path(path).parent_path();
    test::writeBytes(path, "old picture");
    platform::Screen screen;
    screen.setPixel(3, 3, 7);
    // Stopping at row 100 must leave the old bytes and only one entry in the folder.
    EXPECT_EQ(saveScreenBitmap(path, screen, [](int row) { return row > 100; }), CaptureOutcome::Stopped);
    EXPECT_EQ(test::fileBytes(path), "old picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory), {}), 1);

    EXPECT_EQ(saveScreenBitmap(path, screen), CaptureOutcome::Saved);
    const std::string written = test::fileBytes(path);
    const std::vector<uint8_t> expected = *encodeScreenBitmap(screen);
    EXPECT_EQ(written, std::string(expected.begin(), expected.end()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory), {}), 1);
}

}  // namespace
}  // namespace tirenka
