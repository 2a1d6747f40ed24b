#include "plot/plot_svg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "core/codepage860.h"

namespace tirenka {

namespace {

// A capital's height in a sans-serif face, in ems: the font size that gives a text the
// screen's height.
constexpr double CapHeight = 0.7;

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s(text);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string colourOf(const PlotPalette& palette, int colour) {
    const platform::Rgb8 c = palette[static_cast<std::size_t>(colour & 15)];
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Code page 860 to UTF-8 with the characters markup gives a meaning escaped; control
// codes, which XML does not allow, are left out.
std::string escaped(std::string_view cp860) {
    std::string out;
    for (char c : cp860ToUtf8(cp860)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
        }
    }
    return out;
}

const char* curveClass(CurveId curve) { return curve == CurveId::Gain ? "curve gain" : "curve phase"; }

struct Polyline {
    CurveId curve;
    int colour;
    std::vector<std::pair<int, int>> points;
};

// The shapes in order, with the segments of each curve gathered into polylines; any
// other shape closes the polylines, so that nothing drawn between them ends up below.
class SvgWriter {
public:
    SvgWriter(const PlotPalette& palette, const PlotFonts& fonts) : palette_(palette), fonts_(fonts) {}

    void operator()(const PlotLine& l) {
        if (l.curve == CurveId::None) {
            closeCurves();
            out_ += "<line x1=\"" + number(l.x1) + "\" y1=\"" + number(l.y1) + "\" x2=\"" + number(l.x2) +
                    "\" y2=\"" + number(l.y2) + "\" stroke=\"" + colourOf(palette_, l.colour) + "\"" +
                    (l.dotted ? " stroke-dasharray=\"1 3\"" : "") + "/>\n";
            return;
        }
        std::optional<Polyline>& open = l.curve == CurveId::Gain ? gain_ : phase_;
        const std::pair<int, int> from{l.x1, l.y1}, to{l.x2, l.y2};
        if (open && (open->colour != l.colour || open->points.back() != from)) writeCurve(open);
        if (!open) open = Polyline{l.curve, l.colour, {from}};
        open->points.push_back(to);
    }

    void operator()(const PlotText& t) {
        closeCurves();
        if (t.text.empty()) return;
        const int height = fonts_.height(t.style);
        const int width = fonts_.width(t.style, t.text);
        out_ += "<text x=\"" + number(t.x - 0.5) + "\" y=\"" + number(t.y + height - 0.5) + "\" font-family=\"" +
                (t.style.font == 0 ? "monospace" : "sans-serif") + "\" font-size=\"" +
                number(height / CapHeight) + "\"";
        if (width > 0) out_ += " textLength=\"" + number(width) + "\" lengthAdjust=\"spacingAndGlyphs\"";
        out_ += " fill=\"" + colourOf(palette_, t.colour) + "\" xml:space=\"preserve\">" + escaped(t.text) +
                "</text>\n";
    }

    void operator()(const PlotBar& b) {
        closeCurves();
        const int left = std::min(b.x1, b.x2), top = std::min(b.y1, b.y2);
        out_ += "<rect x=\"" + number(left - 0.5) + "\" y=\"" + number(top - 0.5) + "\" width=\"" +
                number(std::abs(b.x2 - b.x1) + 1) + "\" height=\"" + number(std::abs(b.y2 - b.y1) + 1) +
                "\" fill=\"" + colourOf(palette_, b.colour) + "\"/>\n";
    }

    std::string document() {
        closeCurves();
        // Pixel centres lie on whole coordinates, so a line one unit wide with square ends
        // covers the pixels the screen lights, and a dash of 1 the screen's two dots.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"640\" height=\"480\" "
               "viewBox=\"0 0 640 480\">\n"
               "<g transform=\"translate(0.5 0.5)\" stroke-width=\"1\" stroke-linecap=\"square\">\n" +
               out_ + "</g>\n</svg>\n";
    }

private:
    void writeCurve(std::optional<Polyline>& curve) {
        if (!curve) return;
        out_ += std::string("<polyline class=\"") + curveClass(curve->curve) + "\" fill=\"none\" stroke=\"" +
                colourOf(palette_, curve->colour) + "\" points=\"";
        for (std::size_t i = 0; i < curve->points.size(); ++i)
            out_ += (i ? " " : "") + number(curve->points[i].first) + "," + number(curve->points[i].second);
        out_ += "\"/>\n";
        curve.reset();
    }
    void closeCurves() {
        writeCurve(phase_);
        writeCurve(gain_);
    }

    const PlotPalette& palette_;
    const PlotFonts& fonts_;
    std::string out_;
    std::optional<Polyline> gain_, phase_;
};

}  // namespace

PlotPalette paletteOf(const platform::Screen& screen) {
    PlotPalette palette;
    for (int c = 0; c < 16; ++c) palette[static_cast<std::size_t>(c)] = screen.colourRgb(c);
    return palette;
}

std::string plotSvg(const PlotShapes& shapes, const PlotPalette& palette, const PlotFonts& fonts) {
    SvgWriter writer(palette, fonts);
    for (const PlotShape& shape : shapes) std::visit(writer, shape);
    return writer.document();
}

}  // namespace tirenka
