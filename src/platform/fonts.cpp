/*
 * Builds the font set: copies the bitmap font, builds the small stroked font and reads the sans
 * font from the given Hershey file.
 */
#include "platform/fonts.h"

#include "platform/font_bitmap.h"
#include "platform/stroked_fonts.h"

namespace tirenka::platform {

std::string defaultHersheyFile() { return "/usr/share/hershey-fonts/futural.jhf"; }

FontSet loadFonts(const std::string& hersheyFile) {
    FontSet fonts;
    fonts.bitmap = bitmapFont8x8();
    fonts.small = makeSmallFont();
    fonts.sans = loadHersheyFont(hersheyFile);
    return fonts;
}

}  // namespace tirenka::platform
