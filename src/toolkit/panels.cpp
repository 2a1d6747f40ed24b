/*
 * Draws the raised and sunken 3-D shapes the interface is built from. panelLook works out a
 * panel's face colour and its four edge lines, and drawPanel fills the face first and then draws
 * the edges over it. Caption buttons take their size from the caption measured in the small
 * horizontal font, plus fixed margins. The routines that hide the pointer do so only while they
 * draw.
 */
#include "toolkit/panels.h"

#include "toolkit/pen_scope.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

using platform::TextDirection;

PanelLook panelLook(int x1, int y1, int x2, int y2, bool raised) {
    const int lit = raised ? colour::White : colour::DarkGrey;
    const int shade = raised ? colour::DarkGrey : colour::White;
    // A raised face is light grey, and a sunken one takes the grey of pressed buttons.
    return {raised ? colour::LightGrey : colour::Grey,
            {{{x1, y1, x2, y1, lit}, {x1, y1, x1, y2, lit}, {x2, y1, x2, y2, shade}, {x2, y2, x1, y2, shade}}}};
}

void drawPanel(Graphics& g, int x1, int y1, int x2, int y2, bool raised) {
    auto& p = g.painter();
    const PanelLook look = panelLook(x1, y1, x2, y2, raised);
    p.setFillStyle(1, look.face);
    // The bar covers the edges' pixels, so it must come before the lines.
    p.bar(x1, y1, x2, y2);
    for (const PanelEdge& e : look.edges) {
        p.setColor(e.colour);
        p.line(e.x1, e.y1, e.x2, e.y2);
    }
}

void drawFrame(Graphics& g, int x1, int y1, int x2, int y2, int depth) {
    auto& p = g.painter();
    // Draws depth + 1 rings, the first white and the rest light grey. Each top and left line is at
    // offset i but each right and bottom line is at depth - i, so the white line lies outermost on
    // the top and left and innermost on the right and bottom: for depth 2 that is offsets 0 and 2.
    for (int i = 0; i <= depth; ++i) {
        p.setColor(i == 0 ? colour::White : colour::LightGrey);
        p.line(x1 + i, y1 + i, x2 - i, y1 + i);
        p.line(x1 + i, y2 - i, x1 + i, y1 + i);
        int j = depth - i;
        p.line(x2 - j, y1 + j, x2 - j, y2 - j);
        p.line(x2 - j, y2 - j, x1 + j, y2 - j);
    }
}

void drawFilesButton(Graphics& g, int x, int y, int size, bool pressed) {
    PointerHidden hidden(g);
    auto& p = g.painter();
    int d = pressed ? 1 : 0;
    // Pressed draws the panel sunken, and d moves the symbol one pixel right and down.
    drawPanel(g, x, y, x + size, y + size, !pressed);
    p.setColor(colour::Black);
    p.line(x + size / 2 + d, y + size / 2 + size / 4 - 1 + d, x + size / 2 + d, y + size - size / 8 - 1);
    p.circle(x + size / 2 + d, y + size / 2, size / 8);
    // The caller is left with a light grey fill.
    p.setFillStyle(1, colour::LightGrey);
}

uint8_t captionButtonWidth(Graphics& g, std::string_view caption) {
    // The width is cut to 8 bits, so a caption of 248 pixels or more wraps: 250 gives 2.
    return static_cast<uint8_t>(g.painter().textWidth(caption) + 8);
}

uint8_t captionButtonHeight(Graphics& g, std::string_view caption) {
    return static_cast<uint8_t>(g.painter().textHeight(caption) + 5);
}

void drawCaptionButton(Graphics& g, int x, int y, std::string_view caption, bool pressed) {
    PointerHidden hidden(g);
    // The pen scope puts the caller's colour and text style back when the button is done.
    const PenScope pen(g, TextDirection::Horizontal);
    int w = captionButtonWidth(g, caption);
    int h = captionButtonHeight(g, caption);
    drawPanel(g, x, y, x + w, y + h, !pressed);
    g.painter().setColor(g.captionColour);
    // Pressed text sits one pixel right of and below its raised place.
    if (pressed)
        g.painter().outTextXY(x + 6, y + 2, caption);
    else
        g.painter().outTextXY(x + 5, y + 1, caption);
}

void clickCaptionButton(Graphics& g, int x, int y, std::string_view caption) {
    // Blocks until every button is released.
    drawCaptionButton(g, x, y, caption, true);
    g.waitForRelease();
    drawCaptionButton(g, x, y, caption, false);
}

void drawTogglePair(Graphics& g, const ToggleButton& a, const ToggleButton& b, bool choice) {
    // When choice is true, a is drawn pressed and b raised; when it is false, the other way round.
    drawCaptionButton(g, a.x, a.y, a.caption, choice);
    drawCaptionButton(g, b.x, b.y, b.caption, !choice);
}

void drawTitledPanel(Graphics& g, int x, int y, int w, int h, int textX, int textY, std::string_view text,
                     int textColour, bool centred) {
    auto& p = g.painter();
    drawPanel(g, x, y, x + w, y + h, true);
    p.setColor(textColour);
    if (centred) {
        // The halving is done on the unsigned difference, as the layout always was.
        unsigned difference = static_cast<uint16_t>(w - p.textWidth(text));
        // For a width of 100 and a 40-pixel text, the text starts at x + 30.
        textX = x + static_cast<int>(difference / 2);
    }
    p.outTextXY(textX, textY, text);
    // The caller is left with a light grey pen.
    p.setColor(colour::LightGrey);
}

}  // namespace tirenka
