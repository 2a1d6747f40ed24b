// Text metrics, vertical text, the fallback of font 3 and the composed accented letters.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/codepage860.h"
#include "platform/painter_fixture.h"
#include "platform/stroked_fonts.h"
#include "support/golden.h"

namespace tirenka::test {
namespace {

using platform::TextDirection;

// The letters of code page 860 that Portuguese texts use, and the check mark.
const std::string PortugueseLetters = utf8ToCp860("áàâãéêíóôõúüçÁÀÂÃÉÊÍÓÔÕÚÜÇºª") + "\x10";

// draw() clears the screen first and returns the pixels lit in colour 15, so each call sees only
// its own text.
class TextTest : public PainterTest {
protected:
    PixelSet draw(int font, TextDirection direction, int size, int x, int y, const std::string& text) {
        screen.clear();
        painter.setColor(15);
        painter.setTextStyle(font, direction, size);
        painter.outTextXY(x, y, text);
        return pixelsOf(screen, 15);
    }
};

TEST_F(TextTest, HeightsAndWidthsOfEachFont) {
    struct Case {
        int font, size, height, widthOfVer;
    };
    // Font 0 uses 8 pixels per size step, both in height and per letter, so size 1 gives 8 and 24,
    // and size 2 doubles them. The stroked fonts scale differently, for example font 2 gives 5 at
    // size 4 and 9 at size 8.
    const Case cases[] = {{0, 1, 8, 24}, {0, 2, 16, 48}, {2, 4, 5, 16}, {2, 8, 9, 32}, {3, 4, 10, 21}};
    for (const Case& c : cases) {
        painter.setTextStyle(c.font, TextDirection::Horizontal, c.size);
        EXPECT_EQ(painter.textHeight("Ver"), c.height) << "font " << c.font << " size " << c.size;
        EXPECT_EQ(painter.textWidth("Ver"), c.widthOfVer) << "font " << c.font << " size " << c.size;
        EXPECT_EQ(painter.textWidth(""), 0);
        painter.setTextStyle(c.font, TextDirection::Vertical, c.size);
        // In vertical text textWidth() still measures the length along the text, not the
        // horizontal extent.
        EXPECT_EQ(painter.textWidth("Ver"), c.widthOfVer) << "measured along the text";
    }
}

// Toolbar captions in the small font make buttons (text + 8 by text + 5) that match
// their 10-pixel-high mouse rectangles.
TEST_F(TextTest, CaptionButtonsFitTheirHotspots) {
    struct Case {
        const char* caption;
        int hotspotWidth;
    };
    const Case cases[] = {{"Ver", 24}, {"Hor", 24}, {"Inc", 24}, {"Del", 24}, {"Fio", 24}, {"Wir", 24},
                          {"Cfg", 24}, {"Set", 24}, {"Fim", 24}, {"End", 24}, {"Vt", 18},  {"dB", 18},
                          {"Lg", 18},  {"Ln", 18},  {"Rd", 18},  {"Hz", 18},  {" CA ", 32}, {" AC ", 32},
                          {"M", 11},   {"Z", 11},   {"+", 11},   {"-", 11}};
    painter.setTextStyle(2, TextDirection::Horizontal, 4);
    for (const Case& c : cases) {
        // The button width, text + 8, must lie between hotspot - 8 and hotspot + 3. For example
        // "Ver" is 16 + 8 = 24, matching its 24-pixel hotspot.
        EXPECT_LE(painter.textWidth(c.caption) + 8, c.hotspotWidth + 3) << c.caption;
        EXPECT_GE(painter.textWidth(c.caption) + 8, c.hotspotWidth - 8) << c.caption;
    }
    EXPECT_LE(painter.textWidth(utf8ToCp860("Nós")) + 8, 24);
    // The small font's text height is 5, and 5 + 5 = 10.
    EXPECT_EQ(painter.textHeight("Ver") + 5, 10);
}

// Capitals of the stroked fonts fill the box's height; the bitmap font's stay inside it.
TEST_F(TextTest, TextSitsInItsBoxByTheTopLeftCorner) {
    for (int font : {0, 2, 3}) {
        const std::string text = "HIT";  // no descenders, no accents
        const PixelSet pixels = draw(font, TextDirection::Horizontal, 4, 100, 50, text);
        ASSERT_FALSE(pixels.empty());
        const int width = painter.textWidth(text), height = painter.textHeight(text);
        int top = 480, bottom = 0, left = 640, right = 0;
        for (auto [x, y] : pixels) {
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
        }
        // The ink spans the box's full height exactly when the font is stroked, that is font 2 or
        // 3, and not for bitmap font 0.
        EXPECT_EQ(top == 50 && bottom == 50 + height - 1, font != 0) << "font " << font;
        EXPECT_GE(top, 50) << "font " << font;
        EXPECT_LT(bottom, 50 + height) << "font " << font;
        EXPECT_GE(left, 100) << "font " << font;
        EXPECT_LT(right, 100 + width) << "font " << font;
    }
}

// Vertical text is the horizontal text turned a quarter to the left: a pixel u along
// and v down from the corner lands at (x + v, y + width - 1 - u).
TEST_F(TextTest, VerticalTextIsTheHorizontalTextTurnedToReadUpward) {
    const std::string text = utf8ToCp860("Atenção: Nós") + "\x10";
    for (int font : {0, 2, 3}) {
        const PixelSet across = draw(font, TextDirection::Horizontal, 4, 10, 20, text);
        const int width = painter.textWidth(text);
        const PixelSet upward = draw(font, TextDirection::Vertical, 4, 300, 30, text);
        PixelSet turned;
        // For example the corner pixel u = 0, v = 0 lands at (300, 30 + width - 1).
        for (auto [x, y] : across) turned.emplace(300 + (y - 20), 30 + width - 1 - (x - 10));
        EXPECT_EQ(upward, turned) << "font " << font;
    }
}

TEST_F(TextTest, TextFarOffTheScreenIsClipped) {
    for (int font : {0, 2, 3})
        for (auto direction : {TextDirection::Horizontal, TextDirection::Vertical}) {
            const std::string text = utf8ToCp860("Tensão Tensão");
            // Positions near the ends of int must neither wrap around onto the screen nor draw
            // anything.
            EXPECT_TRUE(draw(font, direction, 4, INT_MAX - 3, INT_MAX - 3, text).empty());
            EXPECT_TRUE(draw(font, direction, 4, INT_MIN, INT_MIN, text).empty());
            EXPECT_FALSE(draw(font, direction, 4, -3, -3, text).empty()) << "partly on the screen";
        }
}

TEST(FontFallback, UnreadableFont3ShowsTheBitmapFontAtSize1) {
    // Three unreadable sources are tried: a missing file, an empty file, and a directory.
    const std::string empty = outputPath("fonts/empty.jhf");
    std::ofstream(empty).close();
    for (const std::string& path : {std::string("/nonexistent/futural.jhf"), empty, outputPath("fonts")}) {
        platform::FontSet fonts = platform::loadFonts(path);
        EXPECT_FALSE(fonts.sans.loaded) << path;
        platform::Screen shown, expected;
        // Two painters on separate screens share the same fonts: one asks for font 3 at size 4,
        // the other for bitmap font 0 at size 1.
        platform::Painter fallback(shown, fonts), bitmap(expected, fonts);
        fallback.setTextStyle(3, TextDirection::Horizontal, 4);
        bitmap.setTextStyle(0, TextDirection::Horizontal, 1);
        fallback.outTextXY(10, 10, utf8ToCp860("Atenção"));
        bitmap.outTextXY(10, 10, utf8ToCp860("Atenção"));
        EXPECT_EQ(nonBlack(shown), nonBlack(expected));
        // The metrics fall back as well: 8 high, and 3 * 8 = 24 wide for "Fim".
        EXPECT_EQ(fallback.textHeight("X"), 8);
        EXPECT_EQ(fallback.textWidth("Fim"), 24);
    }
    // loadFonts() with no argument loads the default Hershey font.
    EXPECT_TRUE(platform::loadFonts().sans.loaded);
}

TEST_F(TextTest, EveryPortugueseLetterHasAGlyphInEveryFont) {
    const platform::StrokedFont* stroked[] = {&fonts.small, &fonts.sans};
    for (unsigned char code : PortugueseLetters) {
        const auto& rows = fonts.bitmap[code];
        // A bitmap glyph whose rows are all zero would draw nothing.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](uint8_t r) { return r != 0; })) << int(code);
        for (const platform::StrokedFont* font : stroked) EXPECT_FALSE(font->glyphs[code].strokes.empty()) << int(code);
    }
    EXPECT_NE(fonts.bitmap[0xA2], fonts.bitmap['o']) << "the accent is in the glyph";
}

// An accented letter is its base letter, the same width, plus strokes wholly above it
// (below it for the cedilla); í and ì lose the dot of i.
TEST_F(TextTest, AccentedLettersAreComposedFromTheBaseLetter) {
    struct Case {
        const char* letter;
        char base;
        bool below;
    };
    const Case cases[] = {{"ã", 'a', false}, {"ó", 'o', false}, {"Ê", 'E', false}, {"ü", 'u', false},
                          {"ç", 'c', true},  {"Ç", 'C', true},  {"í", 'i', false}, {"Õ", 'O', false}};
    // With lowest set it returns the largest y, the lowest point since y grows downward; otherwise
    // it returns the smallest y. With no strokes it returns INT_MIN or INT_MAX.
    auto extent = [](const std::vector<platform::Stroke>& strokes, bool lowest) {
        int v = lowest ? INT_MIN : INT_MAX;
        for (const auto& s : strokes)
            for (auto [x, y] : s.points) v = lowest ? std::max(v, y) : std::min(v, y);
        return v;
    };
    for (const platform::StrokedFont* font : {&fonts.small, &fonts.sans}) {
        for (const Case& c : cases) {
            const auto& glyph = font->glyphs[static_cast<unsigned char>(utf8ToCp860(c.letter)[0])];
            const auto& base = font->glyphs[static_cast<unsigned char>(c.base)];
            EXPECT_EQ(glyph.advance, base.advance) << c.letter;
            std::vector<platform::Stroke> kept, added;
            // A stroke equal point for point to some stroke of the base letter counts as kept; the
            // rest are the accent.
            for (const auto& s : glyph.strokes) {
                const bool inBase = std::any_of(base.strokes.begin(), base.strokes.end(),
                                                [&](const platform::Stroke& b) { return b.points == s.points; });
                (inBase ? kept : added).push_back(s);
            }
            ASSERT_FALSE(added.empty()) << c.letter;
            // For i the dot stroke is dropped, so one fewer base stroke is kept.
            EXPECT_EQ(kept.size(), base.strokes.size() - (c.base == 'i' ? 1 : 0)) << c.letter;
            // A cedilla must start at or below the base letter's lowest point, and any other
            // accent must end strictly above its highest point.
            if (c.below)
                EXPECT_GE(extent(added, false), extent(kept, true)) << c.letter;
            else
                EXPECT_LT(extent(added, true), extent(kept, false)) << c.letter;
        }
    }
}

TEST(StrokeOutline, ParsesPolylinesAndDotsAndRejectsMalformedText) {
    // '|' separates strokes and spaces separate "x,y" points; a stroke of one point is a dot, and
    // negative coordinates are allowed.
    const auto strokes = platform::parseStrokes("0,4 0,0 3,0 | 2,2 | -1,-2 10,3");
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].points, (std::vector<std::pair<int, int>>{{0, 4}, {0, 0}, {3, 0}}));
    EXPECT_EQ(strokes[1].points.size(), 1u);
    EXPECT_EQ(strokes[2].points, (std::vector<std::pair<int, int>>{{-1, -2}, {10, 3}}));
    // One malformed token makes the whole text give no strokes.
    for (const char* bad : {"0,", "0 4", "a,b", "1,2 3"}) EXPECT_TRUE(platform::parseStrokes(bad).empty()) << bad;
    EXPECT_TRUE(platform::parseStrokes("").empty());
}

}  // namespace
}  // namespace tirenka::test
