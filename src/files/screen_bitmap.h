#pragma once
// The work area of the screen as a 4-bit Windows bitmap with a grey palette that turns
// the black background white, for printing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace tirenka {

inline constexpr int BitmapWidth = 640;
inline constexpr int BitmapHeight = 438;  // screen rows 0..437; the toolbar is left out
inline constexpr int BitmapHeaderSize = 118;
inline constexpr int BitmapRowSize = BitmapWidth / 2;
inline constexpr int BitmapFileSize = BitmapHeaderSize + BitmapRowSize * BitmapHeight;

// Called before each screen row is encoded, from row 437 up to row 0; false stops the
// capture.
using BitmapRowProgress = std::function<bool(int row)>;

// The share of the capture done when it reaches `row`, as the progress display shows
// it: 0.2 at the first row, never above 99.
double bitmapProgressPercent(int row);

// The whole file, or nothing when the progress callback stopped it.
std::optional<std::vector<uint8_t>> encodeScreenBitmap(const platform::Screen& screen,
                                                       const BitmapRowProgress& progress = {});

enum class CaptureOutcome { Saved, Stopped, WriteFailed };

// Encodes and writes the file; a stopped or failed capture leaves any earlier file there.
CaptureOutcome saveScreenBitmap(const std::string& path, const platform::Screen& screen,
                                const BitmapRowProgress& progress = {});

}  // namespace tirenka
