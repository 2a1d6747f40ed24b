// Pictures of Portuguese text in each font, across and upward.
#include "core/codepage860.h"
#include "platform/painter_fixture.h"
#include "support/golden.h"

namespace tirenka::test {
namespace {

using platform::TextDirection;

// The Portuguese strings are converted to code page 860, and byte 0x10 is added as the check mark.
// The vertical caption at (4, 4) sits left of the horizontal lines, which start at x = 30.
void drawSample(platform::Painter& painter, int font, int size) {
    painter.setColor(15);
    painter.setTextStyle(font, TextDirection::Vertical, size);
    painter.outTextXY(4, 4, utf8ToCp860("Tensão ") + "\x10");
    painter.setTextStyle(font, TextDirection::Horizontal, size);
    painter.outTextXY(30, 6, utf8ToCp860("Atenção  Parâmetro inválido  Gráfico de fase"));
    painter.outTextXY(30, 36, utf8ToCp860("Tensão  Nós  freq. específica  ") + "\x10" + utf8ToCp860(" Nº 1ª"));
    painter.setColor(12);
    painter.outTextXY(30, 66, "0123456789 +-.,:;()<>=?! ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    painter.outTextXY(30, 86, "abcdefghijklmnopqrstuvwxyz");
}

TEST(TextGolden, EachFontAcrossAndUpward) {
    struct Case {
        const char* name;
        int font, size;
        bool withHershey;
    };
    // The case without Hershey data loads a path that does not exist, so font 3 falls back, and
    // its picture is compared with its own golden image.
    const Case cases[] = {
        {"text_font0", 0, 1, true},
        {"text_font2", 2, 4, true},
        {"text_font3", 3, 4, true},
        {"text_font3_missing", 3, 4, false},
    };
    for (const Case& c : cases) {
        platform::Screen screen;
        // Each case builds its own Screen, fonts and Painter, so nothing drawn in one case carries
        // into the next.
        const platform::FontSet fonts = platform::loadFonts(c.withHershey ? platform::defaultHersheyFile() : "/nonexistent.jhf");
        platform::Painter painter(screen, fonts);
        drawSample(painter, c.font, c.size);
        // Only the rectangle from (0, 0) to (479, 109) is compared.
        EXPECT_TRUE(matchesGolden(screen, c.name, 0, 0, 479, 109)) << c.name;
    }
}

}  // namespace
}  // namespace tirenka::test
