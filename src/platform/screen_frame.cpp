/*
 * Converts the 16-colour screen into a true-colour frame incrementally. update compares the
 * screen's version and palette with what was last converted, then decides for each row whether its
 * indices differ or it holds a colour whose RGB changed. updateRow copies only the changed stretch
 * of indices, re-measures where each colour lies in the row, and recolours the union of both
 * spans. The per-row colour masks and spans let a palette change repaint just the pixels carrying
 * that colour, and each converted span goes into the Damage.
 */
#include "platform/screen_frame.h"

#include <algorithm>
#include <cstring>

namespace tirenka::platform {

namespace {
constexpr std::size_t PixelCount = static_cast<std::size_t>(Screen::Width) * Screen::Height;
}

ScreenFrame::ScreenFrame()
    : indices_(PixelCount, 0),
      pixels_(PixelCount, 0),
      rowColours_(Screen::Height, 0),
      colourSpans_(static_cast<std::size_t>(Screen::Height) * 16) {}

void ScreenFrame::update(const Screen& screen, Damage& damage) {
    // Nothing has changed since the last update, so the frame is already current.
    if (converted_ && screen.version() == version_) return;
    // At the first update every colour counts as changed, and every row counts as having changed
    // pixels.
    uint16_t changedColours = converted_ ? 0 : 0xffff;
    std::array<uint32_t, 16> palette{};
    for (int c = 0; c < 16; ++c) {
        palette[c] = opaque(screen.colourRgb(c));
        if (palette[c] != palette_[c]) changedColours |= static_cast<uint16_t>(1u << c);
    }
    palette_ = palette;
    // Every change bumps the version once: one change that altered the palette left
    // the pixels alone (a palette pulse), and no row needs comparing.
    bool onlyPalette = converted_ && changedColours != 0 && screen.version() == version_ + 1;
    version_ = screen.version();
    for (int y = 0; y < Screen::Height; ++y) {
        const uint8_t* row = screen.row(y);
        bool pixelsChanged =
            !converted_ || (!onlyPalette && std::memcmp(row, &indices_[static_cast<std::size_t>(y) * Screen::Width],
                                                        Screen::Width) != 0);
        // rowColours_ starts at zero, which is harmless at the first update because pixelsChanged
        // is then true for every row.
        if (pixelsChanged || (rowColours_[y] & changedColours) != 0)
            damage.add(updateRow(screen, y, changedColours, pixelsChanged));
    }
    converted_ = true;
}

// Converts the span of a row from its first to its last pixel whose index or colour
// changed, and returns that span.
Box ScreenFrame::updateRow(const Screen& screen, int y, uint16_t changedColours, bool pixelsChanged) {
    const uint8_t* row = screen.row(y);
    uint8_t* indices = &indices_[static_cast<std::size_t>(y) * Screen::Width];
    uint32_t* pixels = &pixels_[static_cast<std::size_t>(y) * Screen::Width];
    // Taken before the indices change, this covers where the changed colours lay; outside the
    // copied stretch those positions are still right.
    Box span = paletteSpan(y, changedColours);
    if (pixelsChanged) {
        int first = 0, last = Screen::Width - 1;
        while (first <= last && (row[first] & 15) == indices[first]) ++first;
        while (last > first && (row[last] & 15) == indices[last]) --last;
        for (int x = first; x <= last; ++x) indices[x] = row[x] & 15;
        span.add(Box{first, y, last, y});
        // Measured only after the copy, so the spans describe the new indices.
        measureColours(y);
        span.add(paletteSpan(y, changedColours));  // colours that are new in the row
    }
    // Pixels outside the span keep their RGB, since neither their index nor their colour changed.
    for (int x = span.x1; x <= span.x2; ++x) pixels[x] = palette_[indices[x]];
    return span;
}

// Where the row holds one of the colours.
Box ScreenFrame::paletteSpan(int y, uint16_t colours) const {
    Box span;
    // Only colours present in the row count; the spans of absent ones are empty.
    colours &= rowColours_[y];
    for (int c = 0; c < 16; ++c) {
        if (((colours >> c) & 1) == 0) continue;
        const ColourSpan& at = colourSpans_[static_cast<std::size_t>(y) * 16 + c];
        span.add(Box{at.first, y, at.last, y});
    }
    return span;
}

void ScreenFrame::measureColours(int y) {
    const uint8_t* indices = &indices_[static_cast<std::size_t>(y) * Screen::Width];
    ColourSpan* spans = &colourSpans_[static_cast<std::size_t>(y) * 16];
    // Cleared first so colours that left the row read as absent; last = -1 marks a colour not yet
    // seen.
    std::fill(spans, spans + 16, ColourSpan{});
    uint16_t colours = 0;
    for (int x = 0; x < Screen::Width; ++x) {
        ColourSpan& span = spans[indices[x]];
        // The first occurrence sets first and every occurrence moves last: colour 3 at x 5 and 9
        // gives 5..9.
        if (span.last < 0) span.first = static_cast<int16_t>(x);
        span.last = static_cast<int16_t>(x);
        colours |= static_cast<uint16_t>(1u << indices[x]);
    }
    rowColours_[y] = colours;
}

}  // namespace tirenka::platform
