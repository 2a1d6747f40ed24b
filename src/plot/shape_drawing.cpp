/*
 * Draws plot shapes on a painter: drawShapes visits each shape in order with ScreenShape, whose
 * overloads set the colour and style a line, text or bar needs and then draw it, all within a
 * PenScope.
 */
#include "plot/shape_drawing.h"

#include "toolkit/pen_scope.h"

namespace tirenka {

namespace {

struct ScreenShape {
    platform::Painter& p;

    void operator()(const PlotLine& l) const {
        p.setColor(l.colour);
        p.setLineStyle(l.dotted ? platform::LineStyle::Dotted : platform::LineStyle::Solid, 0, 1);
        p.line(l.x1, l.y1, l.x2, l.y2);
    }
    void operator()(const PlotText& t) const {
        p.setColor(t.colour);
        p.setTextStyle(t.style.font, t.style.direction, t.style.size);
        p.outTextXY(t.x, t.y, t.text);
    }
    void operator()(const PlotBar& b) const {
        p.setFillStyle(1, b.colour);
        p.bar(b.x1, b.y1, b.x2, b.y2);
    }
};

}  // namespace

void drawShapes(platform::Painter& painter, const PlotShapes& shapes) {
    const PenScope pen(painter);
    for (const PlotShape& shape : shapes) std::visit(ScreenShape{painter}, shape);
    // Lines set their own style, so a final dotted line would otherwise leave later drawing
    // dotted.
    painter.setLineStyle(platform::LineStyle::Solid, 0, 1);
}

}  // namespace tirenka
