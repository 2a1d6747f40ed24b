/*
 * Builds the accented letters of code page 860 from the base letters already in a stroked font.
 * Each table entry names a code, a base letter and an accent. compose copies the base letter's
 * strokes, centres the accent's strokes over them, and lowers or raises the accent to a line
 * chosen by the accent and the letter's case. For i and j, the strokes lying wholly above
 * dotBottom are dropped first, so the accent takes the place of the dot. The advance stays the
 * base letter's.
 */
#include "platform/font_accents.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tirenka::platform {

namespace {

struct Composition {
    uint8_t code;  // code page 860
    char base;
    Accent accent;
};

constexpr Composition AccentedLetters[] = {
    {0x80, 'C', Accent::Cedilla},    {0x81, 'u', Accent::Diaeresis}, {0x82, 'e', Accent::Acute},
    {0x83, 'a', Accent::Circumflex}, {0x84, 'a', Accent::Tilde},     {0x85, 'a', Accent::Grave},
    {0x86, 'A', Accent::Acute},      {0x87, 'c', Accent::Cedilla},   {0x88, 'e', Accent::Circumflex},
    {0x89, 'E', Accent::Circumflex}, {0x8A, 'e', Accent::Grave},     {0x8B, 'I', Accent::Acute},
    {0x8C, 'O', Accent::Circumflex}, {0x8D, 'i', Accent::Grave},     {0x8E, 'A', Accent::Tilde},
    {0x8F, 'A', Accent::Circumflex}, {0x90, 'E', Accent::Acute},     {0x91, 'A', Accent::Grave},
    {0x92, 'E', Accent::Grave},      {0x93, 'o', Accent::Circumflex}, {0x94, 'o', Accent::Tilde},
    {0x95, 'o', Accent::Grave},      {0x96, 'U', Accent::Acute},     {0x97, 'u', Accent::Grave},
    {0x98, 'I', Accent::Grave},      {0x99, 'O', Accent::Tilde},     {0x9A, 'U', Accent::Diaeresis},
    {0x9D, 'U', Accent::Grave},      {0x9F, 'O', Accent::Acute},     {0xA0, 'a', Accent::Acute},
    {0xA1, 'i', Accent::Acute},      {0xA2, 'o', Accent::Acute},     {0xA3, 'u', Accent::Acute},
    {0xA4, 'n', Accent::Tilde},      {0xA5, 'N', Accent::Tilde},     {0xA9, 'O', Accent::Grave},
};

// Twice the middle of the horizontal extent of some strokes (doubled to stay whole).
int doubledMiddle(const std::vector<Stroke>& strokes) {
    int low = INT_MAX, high = INT_MIN;
    for (const Stroke& s : strokes)
        for (auto [x, y] : s.points) {
            low = std::min(low, x);
            high = std::max(high, x);
        }
    // Without any points, low stays INT_MAX and the result is 0, so an empty shape centres on grid
    // x 0.
    return low <= high ? low + high : 0;
}

int lowestY(const Stroke& s) {
    // y grows downward, so the lowest point has the largest y; a stroke without points gives
    // INT_MIN and is taken for the dot.
    int y = INT_MIN;
    for (auto point : s.points) y = std::max(y, point.second);
    return y;
}

// An accent replaces the dot of i (and would of j).
std::vector<Stroke> withoutDot(std::vector<Stroke> strokes, int dotBottom) {
    // A stroke whose lowest point lies above dotBottom (smaller y) lies wholly above it.
    std::erase_if(strokes, [dotBottom](const Stroke& s) { return lowestY(s) < dotBottom; });
    return strokes;
}

void appendShifted(std::vector<Stroke>& to, const std::vector<Stroke>& from, int dx, int dy) {
    for (Stroke s : from) {
        for (auto& [x, y] : s.points) {
            x += dx;
            y += dy;
        }
        to.push_back(std::move(s));
    }
}

StrokedGlyph compose(const StrokedFont& font, char base, Accent accent, const AccentMarks& marks) {
    // Cast to uint8_t so the index stays within 0 to 255, whether char is signed or not.
    const StrokedGlyph& letter = font.glyphs[static_cast<uint8_t>(base)];
    const bool dotted = base == 'i' || base == 'j';
    const bool capital = base >= 'A' && base <= 'Z';
    StrokedGlyph glyph{letter.advance, dotted ? withoutDot(letter.strokes, marks.dotBottom) : letter.strokes};
    const std::vector<Stroke>& shape = marks.shapes[static_cast<std::size_t>(accent)];
    // Halving the difference of doubled middles lines up the centres: a letter spanning x 2 to 12
    // (doubled 14) and an acute spanning 0 to 4 (doubled 4) give dx 5, so the acute spans 5 to 9
    // around the letter's 7.
    const int dx = (doubledMiddle(glyph.strokes) - doubledMiddle(shape)) / 2;
    // Each shape has its reference point at y 0, so dy puts the cedilla's top, or another mark's
    // bottom, on the chosen line.
    const int dy = accent == Accent::Cedilla ? marks.cedillaTop
                   : capital                 ? marks.upperMarkBottom
                                             : marks.lowerMarkBottom;
    appendShifted(glyph.strokes, shape, dx, dy);
    return glyph;
}

}  // namespace

void composeAccentedLetters(StrokedFont& font, const AccentMarks& marks) {
    // Every base letter is plain ASCII, so no composed glyph is built from another composed glyph.
    for (const Composition& c : AccentedLetters) font.glyphs[c.code] = compose(font, c.base, c.accent, marks);
}

}  // namespace tirenka::platform
