#pragma once
// The styles the plot's texts are written in, and their sizes, so that the places of
// texts come out the same whether they are drawn on the screen or not.
#include <string_view>

#include "platform/text_renderer.h"
#include "toolkit/graphics.h"

namespace tirenka {

struct PlotFonts {
    const platform::FontSet& fonts;
    platform::TextStyle title;  // the program's own style: the circuit's name and the quantity
    platform::TextStyle labels = Graphics::smallFont(platform::TextDirection::Horizontal);  // values, levels

    static PlotFonts of(Graphics& g) { return {g.painter().fonts(), g.defaultTextStyle()}; }

    int width(const platform::TextStyle& style, std::string_view text) const {
        return platform::measureTextWidth(fonts, style, text);
    }
    int height(const platform::TextStyle& style) const { return platform::measureTextHeight(fonts, style); }
};

}  // namespace tirenka
