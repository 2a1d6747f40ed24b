/*
 * Compares pictures with golden PNGs in the fixtures directory and reports the outcome as gtest
 * assertion results. The public entry points turn screen memory, a checked rectangle of it, or a
 * PNG file into an RGB image for compare. When TIRENKA_UPDATE_GOLDEN is 1, compare rewrites the
 * golden; otherwise it checks the size, then every pixel. A missing golden or a mismatch writes
 * the actual image under test-output/golden-diff, and a pixel mismatch also writes a diff image.
 */
#include "support/golden.h"

#include <cstdlib>
#include <filesystem>

#include "platform/png_writer.h"

namespace tirenka::test {

namespace fs = std::filesystem;
using platform::RgbImage;

std::string fixturePath(const std::string& relative) { return std::string(TIRENKA_FIXTURES_DIR) + "/" + relative; }

// Parent folders are created before returning, so a caller can write to the path straight away.
std::string outputPath(const std::string& relative) {
    fs::path path = fs::path(TIRENKA_BINARY_DIR) / "test-output" / relative;
    fs::create_directories(path.parent_path());
    return path.string();
}

namespace {

// Bounds are inclusive: 80..560 by 438..479 gives 481 by 42. Each row copies width*3 bytes
// starting at (y*image.width + x1)*3, and the caller has already checked the rectangle.
RgbImage crop(const RgbImage& image, int x1, int y1, int x2, int y2) {
    RgbImage out{x2 - x1 + 1, y2 - y1 + 1, {}};
    out.rgb.reserve(static_cast<size_t>(out.width) * out.height * 3);
    for (int y = y1; y <= y2; ++y) {
        auto begin = image.rgb.begin() + (static_cast<size_t>(y) * image.width + x1) * 3;
        out.rgb.insert(out.rgb.end(), begin, begin + static_cast<size_t>(out.width) * 3);
    }
    return out;
}

// Differing pixels in red over a faded copy of the expected picture.
RgbImage diffImage(const RgbImage& expected, const RgbImage& actual, int& differing) {
    RgbImage diff = expected;
    differing = 0;
    // Steps one RGB pixel at a time; compare has already checked that both images are the same
    // size.
    for (size_t i = 0; i + 2 < diff.rgb.size(); i += 3) {
        bool same = expected.rgb[i] == actual.rgb[i] && expected.rgb[i + 1] == actual.rgb[i + 1] &&
                    expected.rgb[i + 2] == actual.rgb[i + 2];
        if (same) {
            // A matching pixel is faded toward white, 128 + v/2, which maps 0 to 128 and 255 to
            // 255, so the pure red marks stand out.
            for (int k = 0; k < 3; ++k) diff.rgb[i + k] = static_cast<uint8_t>(128 + expected.rgb[i + k] / 2);
        } else {
            ++differing;
            diff.rgb[i] = 255;
            diff.rgb[i + 1] = 0;
            diff.rgb[i + 2] = 0;
        }
    }
    return diff;
}

bool updating() {
    const char* flag = std::getenv("TIRENKA_UPDATE_GOLDEN");
    // Only the exact value 1 turns updating on; unset or any other value compares.
    return flag && std::string(flag) == "1";
}

::testing::AssertionResult compare(const RgbImage& actual, const std::string& name) {
    std::string golden = fixturePath("golden/" + name + ".png");
    // In update mode the actual image becomes the golden and the check passes without comparing
    // anything.
    if (updating()) {
        fs::create_directories(fs::path(golden).parent_path());
        if (!platform::writeRgbPng(actual, golden)) return ::testing::AssertionFailure() << "cannot write " << golden;
        return ::testing::AssertionSuccess();
    }
    RgbImage expected;
    std::string actualPath = outputPath("golden-diff/" + name + ".actual.png");
    if (!platform::readRgbPng(golden, expected)) {
        platform::writeRgbPng(actual, actualPath);
        return ::testing::AssertionFailure() << "no golden picture " << golden << "; actual written to " << actualPath
                                             << " (TIRENKA_UPDATE_GOLDEN=1 creates it)";
    }
    if (expected.width != actual.width || expected.height != actual.height) {
        platform::writeRgbPng(actual, actualPath);
        return ::testing::AssertionFailure() << name << ": size " << actual.width << "x" << actual.height
                                             << " differs from the golden " << expected.width << "x"
                                             << expected.height;
    }
    int differing = 0;
    RgbImage diff = diffImage(expected, actual, differing);
    if (differing == 0) return ::testing::AssertionSuccess();
    std::string diffPath = outputPath("golden-diff/" + name + ".diff.png");
    platform::writeRgbPng(actual, actualPath);
    platform::writeRgbPng(diff, diffPath);
    return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ; see " << actualPath
                                         << " and " << diffPath;
}

}  // namespace

::testing::AssertionResult matchesGolden(const platform::Screen& screen, const std::string& name) {
    return compare(platform::screenToRgb(screen), name);
}

::testing::AssertionResult matchesGolden(const platform::Screen& screen, const std::string& name, int x1, int y1,
                                         int x2, int y2) {
    // Rejects a rectangle that reaches off the screen or has reversed corners, since crop does no
    // bounds checks of its own.
    if (x1 < 0 || y1 < 0 || x2 >= platform::Screen::Width || y2 >= platform::Screen::Height || x1 > x2 || y1 > y2)
        return ::testing::AssertionFailure() << "rectangle outside the screen";
    return compare(crop(platform::screenToRgb(screen), x1, y1, x2, y2), name);
}

::testing::AssertionResult matchesGoldenFile(const std::string& pngPath, const std::string& name) {
    RgbImage actual;
    if (!platform::readRgbPng(pngPath, actual)) return ::testing::AssertionFailure() << "cannot read " << pngPath;
    return compare(actual, name);
}

}  // namespace tirenka::test
