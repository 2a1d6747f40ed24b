// Font 3: the Hershey "futural" font, read at start-up through libhersheyfont. Its
// capitals are 21 units high, scaled to 10 rows of pixels at size 4.
#include <algorithm>
#include <climits>
#include <memory>

extern "C" {
#include <hersheyfont.h>
}

#include "platform/font_accents.h"
#include "platform/stroked_fonts.h"

namespace tirenka::platform {

namespace {

constexpr int CapitalHeight = 21;  // the library's y runs up from the baseline
constexpr int SmallLetterTop = 7;  // in our y, down from the top of the capitals

using FontHandle = std::unique_ptr<hershey_font, decltype(&hershey_font_free)>;

StrokedGlyph convert(const hershey_glyph& source) {
    StrokedGlyph glyph{source.width, {}};
    for (const hershey_path* path = source.paths; path; path = path->next) {
        Stroke stroke;
        for (unsigned short i = 0; i < path->nverts; ++i)
            stroke.points.emplace_back(path->verts[i].x, CapitalHeight - path->verts[i].y);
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

// The library takes an empty file, or a directory, for a font without glyphs.
bool hasLetters(hershey_font& source) {
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
        if (hershey_font_glyph(&source, c)->npaths == 0) return false;
    return true;
}

}  // namespace

StrokedFont loadHersheyFont(const std::string& path) {
    StrokedFont font;
    FontHandle source(hershey_jhf_font_load(path.c_str()), &hershey_font_free);
    if (!source || !hasLetters(*source)) return font;
    for (int code = ' '; code <= '~'; ++code)
        font.glyphs[code] = convert(*hershey_font_glyph(source.get(), static_cast<unsigned char>(code)));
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
