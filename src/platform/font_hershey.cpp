// Font 3: the Hershey "futural" font, read from its .jhf file at start-up. Its
// capitals are 21 units high, scaled to 10 rows of pixels at size 4.
#include <algorithm>
#include <climits>

#include "platform/font_accents.h"
#include "platform/hershey_jhf.h"
#include "platform/stroked_fonts.h"

namespace tirenka::platform {

namespace {

constexpr int CapitalHeight = 21;  // the file's glyphs have y running up from the baseline
constexpr int SmallLetterTop = 7;  // in our y, down from the top of the capitals

StrokedGlyph convert(const HersheyGlyph& source) {
    StrokedGlyph glyph{source.width, {}};
    for (const HersheyPath& path : source.paths) {
        Stroke stroke;
        for (auto [x, y] : path) stroke.points.emplace_back(x, CapitalHeight - y);
        glyph.strokes.push_back(std::move(stroke));
    }
    return glyph;
}

// The ordinal indicators: the small letter at half size, raised, underlined.
StrokedGlyph ordinal(const StrokedGlyph& letter) {
    StrokedGlyph glyph{letter.advance / 2 + 4, {}};
    for (Stroke s : letter.strokes) {
        for (auto& [x, y] : s.points) {
            x = x / 2 + 2;
            y = (y - SmallLetterTop) / 2;
        }
        glyph.strokes.push_back(std::move(s));
    }
    glyph.strokes.push_back(Stroke{{{2, 10}, {letter.advance / 2 + 1, 10}}});
    return glyph;
}

// The micro sign (code 0xE6): u with its left stem drawn down as far as p's.
StrokedGlyph micro(const StrokedGlyph& u, const StrokedGlyph& p) {
    int left = INT_MAX, bottom = INT_MIN;
    for (const Stroke& s : u.strokes)
        for (auto [x, y] : s.points) left = std::min(left, x);
    for (const Stroke& s : p.strokes)
        for (auto [x, y] : s.points) bottom = std::max(bottom, y);
    StrokedGlyph glyph = u;
    glyph.strokes.push_back(Stroke{{{left, SmallLetterTop}, {left, bottom}}});
    return glyph;
}

// Code 16: a right-pointing triangle, filled with one vertical stroke per grid column.
StrokedGlyph triangle() {
    constexpr int Length = 12, HalfHeight = 8, Middle = 12;
    StrokedGlyph glyph{Length + 6, {}};
    for (int x = 0; x <= Length; ++x) {
        const int half = HalfHeight * (Length - x) / Length;
        glyph.strokes.push_back(Stroke{{{x + 2, Middle - half}, {x + 2, Middle + half}}});
    }
    return glyph;
}

AccentMarks hersheyAccents() {
    AccentMarks marks;
    marks.shapes[static_cast<int>(Accent::Acute)] = parseStrokes("0,0 4,-5");
    marks.shapes[static_cast<int>(Accent::Grave)] = parseStrokes("0,-5 4,0");
    marks.shapes[static_cast<int>(Accent::Circumflex)] = parseStrokes("0,0 4,-4 8,0");
    marks.shapes[static_cast<int>(Accent::Tilde)] = parseStrokes("0,-1 2,-3 4,-3 6,-1 8,-1 10,-3");
    marks.shapes[static_cast<int>(Accent::Diaeresis)] = parseStrokes("0,-2 0,0 | 8,-2 8,0");
    marks.shapes[static_cast<int>(Accent::Cedilla)] = parseStrokes("2,0 1,3 3,3 4,4 4,5 3,6 0,6");
    marks.lowerMarkBottom = 4;
    marks.upperMarkBottom = -3;
    marks.cedillaTop = CapitalHeight;
    marks.dotBottom = SmallLetterTop;
    return marks;
}

// An unreadable, empty or malformed file gives a font without glyphs.
bool hasLetters(const HersheyFont& source) {
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
        if (source.glyphs[c].paths.empty()) return false;
    return true;
}

}  // namespace

StrokedFont loadHersheyFont(const std::string& path) {
    StrokedFont font;
    const HersheyFont source = readJhfFont(path);
    if (!hasLetters(source)) return font;
    for (int code = ' '; code <= '~'; ++code) font.glyphs[code] = convert(source.glyphs[code]);
    font.glyphs[16] = triangle();
    font.glyphs[0xA6] = ordinal(font.glyphs['a']);
    font.glyphs[0xA7] = ordinal(font.glyphs['o']);
    font.glyphs[0xE6] = micro(font.glyphs['u'], font.glyphs['p']);
    composeAccentedLetters(font, hersheyAccents());
    font.cellHeight = CapitalHeight;
    font.scaleNumerator = 9;
    font.scaleDenominator = CapitalHeight;
    font.loaded = true;
    return font;
}

}  // namespace tirenka::platform
