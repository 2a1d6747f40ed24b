// The .jhf reader gives, code by code, what libhersheyfont gives for the same file.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

extern "C" {
#include <hersheyfont.h>
}

#include "platform/hershey_jhf.h"
#include "support/golden.h"

namespace tirenka::test {
namespace {

using platform::HersheyFont;
using platform::HersheyPath;

// Installed font files are read from here; a missing file gives no glyphs on both sides, which
// still compares equal.
const std::string FontFolder = "/usr/share/hershey-fonts/";

// Turns the library's linked list of paths into one vertex list per path, in list order, so both
// fonts compare with ==.
std::vector<HersheyPath> pathsOf(const hershey_glyph& glyph) {
    std::vector<HersheyPath> paths;
    for (const hershey_path* path = glyph.paths; path; path = path->next) {
        HersheyPath& vertices = paths.emplace_back();
        for (unsigned short i = 0; i < path->nverts; ++i) vertices.emplace_back(path->verts[i].x, path->verts[i].y);
    }
    return paths;
}

// Every one of the 256 codes must have width 0 and no paths.
void expectNoGlyphs(const HersheyFont& font, const std::string& path) {
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(font.glyphs[code].width, 0) << path << " code " << code;
        EXPECT_TRUE(font.glyphs[code].paths.empty()) << path << " code " << code;
    }
}

// Where the library rejects the file, our font has no glyphs.
void expectSameAsLibrary(const std::string& path) {
    const HersheyFont ours = platform::readJhfFont(path);
    // The unique_ptr frees the library font with hershey_font_free on every return, the early one
    // included.
    const std::unique_ptr<hershey_font, decltype(&hershey_font_free)> theirs(hershey_jhf_font_load(path.c_str()),
                                                                               &hershey_font_free);
    // A null load means the library rejected the file, and then our reader must give an empty
    // font.
    if (!theirs) return expectNoGlyphs(ours, path);
    for (int code = 0; code < 256; ++code) {
        const hershey_glyph& reference = theirs->glyphs[code];
        EXPECT_EQ(ours.glyphs[code].width, reference.width) << path << " code " << code;
        // The path count is checked on its own first, so a mismatch shows both counts before the
        // full comparison.
        EXPECT_EQ(ours.glyphs[code].paths.size(), reference.npaths) << path << " code " << code;
        EXPECT_EQ(ours.glyphs[code].paths, pathsOf(reference)) << path << " code " << code;
    }
}

TEST(HersheyJhf, DebianFontsReadAsTheLibraryReadsThem) {
    // Japanese has 193 lines, markers 97: codes past 127 too.
    for (const char* name : {"futural", "rowmans", "timesr", "cursive", "gothiceng", "japanese", "markers"})
        expectSameAsLibrary(FontFolder + name + ".jhf");
}

// Each text is a whole small file at one edge of the format; the expected result is whatever the
// library makes of it, not a value fixed here.
TEST(HersheyJhf, EdgesOfTheFormatReadAsTheLibraryReadsThem) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"two-glyphs", "  123  3JZRRSS\n   77  2AzRR\n"},
        {"no-final-newline", "  123  2JZRR\n   77  2JZST"},
        {"only-bounds", "  123  1JZ\n"},
        {"zero-width", "  123  2RRST\n"},
        {"pen-up-first", "  123  5JZ RSS RTT\n"},
        {"pen-ups-in-a-row", "  123  5JZSS R RTT\n"},
        {"pen-up-last", "  123  3JZSS R\n"},
        {"space-not-pen-up", "  123  4JZSS SR \n"},
        {"bytes-past-ascii", "  123  2JZ\xe9R\n  124  2\xe9\xeaRR\n"},
        {"bounds-reversed", "  123  2ZJRR\n"},
        {"count-too-big", "  123  4JZRR\n"},
        {"count-too-small", "  123  2JZRRSS\n"},
        {"too-short", "  123  1J\n"},
        {"blank-line", "  123  2JZRR\n\n   77  2JZRR\n"},
        {"trailing-blank-line", "  123  2JZRR\n\n"},
        {"carriage-returns", "  123  2JZRR\r\n"},
        {"record-split", "  123  3JZRR\nSS\n"},
    };
    for (const Case& c : cases) {
        const std::string path = outputPath(std::string("jhf/") + c.name + ".jhf");
        // Written in binary so carriage returns and bytes past ASCII reach the file as given; the
        // temporary stream closes at the end of the statement, before either reader opens it.
        std::ofstream(path, std::ios::binary) << c.text;
        expectSameAsLibrary(path);
    }
}

TEST(HersheyJhf, UnreadableEmptyOrFolderGivesNoGlyphs) {
    const std::string empty = outputPath("jhf/empty.jhf");
    // Closing at once leaves a zero-length file; the third path is the folder the edge cases are
    // written into.
    std::ofstream(empty).close();
    for (const std::string& path : {std::string("/nonexistent/futural.jhf"), empty, outputPath("jhf")})
        expectNoGlyphs(platform::readJhfFont(path), path);
}

}  // namespace
}  // namespace tirenka::test
