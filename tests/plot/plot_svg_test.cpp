// The SVG writer on a few shapes, read back by Python's XML parser.
#include "plot/plot_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codepage860.h"
#include "files/file_bytes.h"
#include "plot/plot_colours.h"
#include "support/golden.h"
#include "support/rig.h"
#include "support/xml_elements.h"

namespace tirenka {
namespace {

using test::XmlElement;

constexpr CurveId Gain = CurveId::Gain, Phase = CurveId::Phase;

PlotLine segment(int x1, int y1, int x2, int y2, CurveId curve) {
    return {x1, y1, x2, y2, plotColour::Curve, false, curve};
}

struct Written {
    test::Rig rig;
    std::vector<XmlElement> elements;

    explicit Written(const PlotShapes& shapes) {
        const std::string path = test::outputPath(
            std::string("plot/svg_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".svg");
        test::writeBytes(path, plotSvg(shapes, paletteOf(rig.screen), PlotFonts::of(rig.ctx.gfx)));
        elements = test::readXml(path);
    }
    // The elements drawn, without the document's own.
    std::vector<XmlElement> drawn() const {
        std::vector<XmlElement> out;
        for (const XmlElement& e : elements)
            if (e.tag != "svg" && e.tag != "g") out.push_back(e);
        return out;
    }
};

std::string hex(const test::Rig& rig, int colour) {
    const platform::Rgb8 c = rig.screen.colourRgb(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// As the sweep gives them: at each column the phase segment, then the gain segment.
TEST(PlotSvg, EachCurvesSegmentsJoinIntoOnePolylineInTheirPlace) {
    const Written svg({
        PlotLine{65, 200, 615, 200, plotColour::Grid, true},
        segment(65, 90, 66, 91, Phase), segment(65, 300, 66, 302, Gain),
        segment(66, 91, 67, 93, Phase), segment(66, 302, 67, 305, Gain),
        segment(67, 93, 68, 96, Phase), segment(67, 305, 68, 309, Gain),
        PlotLine{66, 280, 615, 280, plotColour::HalfPower},
    });
    const std::vector<XmlElement> drawn = svg.drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].tag, "line");
    EXPECT_EQ(drawn[1].attributes.at("class"), "curve phase");
    EXPECT_EQ(drawn[1].attributes.at("points"), "65,90 66,91 67,93 68,96");
    EXPECT_EQ(drawn[2].attributes.at("class"), "curve gain");
    EXPECT_EQ(drawn[2].attributes.at("points"), "65,300 66,302 67,305 68,309");
    EXPECT_EQ(drawn[2].attributes.at("stroke"), hex(svg.rig, plotColour::Curve));
    EXPECT_EQ(drawn[2].attributes.at("fill"), "none");
    EXPECT_EQ(drawn[3].tag, "line");  // over the curves, as on the screen
    EXPECT_EQ(drawn[3].attributes.at("stroke"), hex(svg.rig, plotColour::HalfPower));
}

// The screen leaves out a segment along the edge of the gain graph: the curve breaks
// there. A shape drawn between two segments ends the polyline below it.
TEST(PlotSvg, ACurveBreaksWhereASegmentIsLeftOutOrAShapeComesBetween) {
    const Written svg({
        segment(65, 300, 66, 250, Gain), segment(66, 250, 67, 200, Gain),
        segment(68, 200, 69, 250, Gain),  // 67 -> 68 ran along the top edge
        PlotLine{69, 240, 69, 248, plotColour::Landmark},
        segment(69, 250, 70, 260, Gain),
    });
    std::vector<std::string> drawn;
    for (const XmlElement& e : svg.drawn())
        drawn.push_back(e.tag + " " + (e.tag == "polyline" ? e.attributes.at("points") : ""));
    EXPECT_EQ(drawn, (std::vector<std::string>{"polyline 65,300 66,250 67,200", "polyline 68,200 69,250", "line ",
                                               "polyline 69,250 70,260"}));
}

// Coordinates are the screen's pixels, centred: a bar covers its corners whole, a dotted
// line dashes its two pixels on and two off, and a text's baseline is the bottom of its box.
TEST(PlotSvg, BarsLinesAndTextsStandOnTheScreensPixels) {
    test::Rig rig;
    const PlotFonts fonts = PlotFonts::of(rig.ctx.gfx);
    const std::string name = utf8ToCp860("Razão & <1> \"ok\" 'n'");
    const Written svg({
        PlotBar{635, 433, 5, 5, colour::Black},
        PlotLine{66, 17, 615, 17, plotColour::Grid, true},
        PlotLine{65, 17, 65, 167, plotColour::Axis},
        PlotText{300, 420, name, plotColour::Axis, fonts.title},
        PlotText{40, 87, "   0", plotColour::Axis, fonts.labels},
    });
    const std::vector<XmlElement> drawn = svg.drawn();
    ASSERT_EQ(drawn.size(), 5u);
    const auto& bar = drawn[0].attributes;
    EXPECT_EQ(bar.at("x"), "4.5");
    EXPECT_EQ(bar.at("y"), "4.5");
    EXPECT_EQ(bar.at("width"), "631");
    EXPECT_EQ(bar.at("height"), "429");
    EXPECT_EQ(bar.at("fill"), "#000000");
    EXPECT_EQ(drawn[1].attributes.at("stroke-dasharray"), "1 3");
    EXPECT_EQ(drawn[1].attributes.at("stroke"), hex(rig, plotColour::Grid));
    EXPECT_EQ(drawn[2].attributes.count("stroke-dasharray"), 0u);
    EXPECT_EQ(drawn[2].attributes.at("y2"), "167");

    const XmlElement& title = drawn[3];
    EXPECT_EQ(title.text, "Razão & <1> \"ok\" 'n'");
    EXPECT_EQ(title.attributes.at("x"), "299.5");
    EXPECT_EQ(title.attributes.at("y"), std::to_string(420 + fonts.height(fonts.title) - 1) + ".5");
    EXPECT_EQ(title.attributes.at("textLength"), std::to_string(fonts.width(fonts.title, name)));
    EXPECT_EQ(title.attributes.at("fill"), hex(rig, plotColour::Axis));
    EXPECT_EQ(drawn[4].text, "   0");  // the blanks that align it kept
    EXPECT_EQ(drawn[4].attributes.at("space"), "preserve");
}

}  // namespace
}  // namespace tirenka
