#pragma once
// Where the 640 x 480 screen lands in a window of any size: scaled by a whole number,
// centred, with black bars around it.
namespace tirenka::platform {

struct Letterbox {
    int scale = 1;  // output pixels per screen pixel
    int left = 0;   // output position of screen pixel (0, 0)
    int top = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

// The largest whole-number scale of the screen that fits the area, at least 1.
int largestScaleFitting(int width, int height);

// The letterbox of an output of the given size; a smaller output shows the middle.
Letterbox fitLetterbox(int outputWidth, int outputHeight);

// The screen pixel under an output pixel (may lie outside the screen in the bars).
Point outputToScreen(const Letterbox& box, Point output);

// The output pixel at the middle of a screen pixel, so mapping back gives the same pixel.
Point screenToOutput(const Letterbox& box, Point screen);

}  // namespace tirenka::platform
