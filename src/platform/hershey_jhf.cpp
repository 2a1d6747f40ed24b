#include "platform/hershey_jhf.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace tirenka::platform {

namespace {

constexpr int FirstCode = ' ';
constexpr size_t HeaderLength = 8;  // glyph number in 5 columns, count of coordinate pairs in 3
constexpr int Baseline = 9;         // the file's y of the baseline; its y runs down
constexpr std::string_view PenUp = " R";

// A directory reads as empty, like an empty file.
std::string readWhole(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::string text;
    if (!file) return text;
    char block[16384];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) text.append(block, got);
    return text;
}

// Coordinates are letters counted from 'R'; bytes past ASCII count as negative, as C's char does.
int coordinate(char letter) { return static_cast<signed char>(letter) - 'R'; }

// The first pair is the left and right bound; a pen-up anywhere after the first vertex
// starts a new path, even an empty one.
std::optional<HersheyGlyph> parseGlyph(std::string_view line) {
    if (line.size() < HeaderLength + 2) return std::nullopt;
    const int pairs = std::atoi(std::string(line.substr(5, 3)).c_str());
    if (pairs < 1 || line.size() - HeaderLength != 2 * static_cast<size_t>(pairs)) return std::nullopt;
    const int left = coordinate(line[HeaderLength]), right = coordinate(line[HeaderLength + 1]);
    if (left > right) return std::nullopt;
    HersheyGlyph glyph{right - left, {}};
    if (pairs > 1) glyph.paths.emplace_back();
    for (int i = 1; i < pairs; ++i) {
        const std::string_view pair = line.substr(HeaderLength + 2 * i, 2);
        if (i > 1 && pair == PenUp)
            glyph.paths.emplace_back();
        else
            glyph.paths.back().emplace_back(coordinate(pair[0]) - left, Baseline - coordinate(pair[1]));
    }
    return glyph;
}

}  // namespace

HersheyFont readJhfFont(const std::string& path) {
    const std::string text = readWhole(path);
    HersheyFont font;
    std::string_view rest = text;
    // Lines past code 255 have no code to land at and are left unread.
    for (int code = FirstCode; !rest.empty() && code < static_cast<int>(font.glyphs.size()); ++code) {
        const size_t end = rest.find('\n');
        const std::optional<HersheyGlyph> glyph = parseGlyph(rest.substr(0, end));
        if (!glyph) return {};
        font.glyphs[code] = *glyph;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return font;
}

}  // namespace tirenka::platform
