#pragma once
// The graphics and pointer services: the program's only contact with the display, the
// mouse and the keyboard emulation of the mouse.
#include <string>

#include "platform/backend.h"
#include "platform/painter.h"
#include "toolkit/dialog_state.h"

namespace tirenka {

// Key codes as the keyboard queue delivers them.
namespace key {
inline constexpr int Extended = 0;
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Redo = 25;  // Ctrl+Y, Ctrl+Shift+Z
inline constexpr int Undo = 26;  // Ctrl+Z
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int F7 = 65;
inline constexpr int F8 = 66;
inline constexpr int Up = 72;
inline constexpr int Left = 75;
inline constexpr int Right = 77;
inline constexpr int Down = 80;
inline constexpr int Delete = 83;
}  // namespace key

struct PointerReading {
    int x = 0;
    int y = 0;
    unsigned buttons = 0;  // bit 0 left, bit 1 right
    bool escape = false;   // Escape was typed: a menu or dialog closes as at a click outside
    int key = 0;           // a typed key the pointer emulation leaves alone (0: none)
    int wheel = 0;         // the wheel's notches since the last poll, away from the user counted up
};

class Graphics {
public:
    Graphics(platform::Painter& painter, platform::Backend& backend) : painter_(painter), backend_(backend) {}

    platform::Painter& painter() { return painter_; }
    platform::Backend& backend() { return backend_; }

    // Opens the display, resets the pointer, sets the palette and the default text style.
    // False, with the reason, when the display cannot be used.
    bool startGraphics(int font, platform::TextDirection direction, int size, std::string& reason);

    bool resetPointer();
    void showPointer();
    void hidePointer();
    bool pointerVisible() const { return visible_; }
    PointerReading pollPointer();  // one poll, with at most one key of the keyboard emulation
    const PointerReading& lastPointer() const { return last_; }  // what the last poll read
    void setPointerPosition(int x, int y);
    void waitForRelease();
    // A press of any button, or Escape, which answers a box as a click does; then waits
    // out the release.
    PointerReading waitForAnswer();
    void limitPointer(int x1, int y1, int x2, int y2);
    // Keeps the pointer in the box of a one-row dialog, at the row's right end: over its
    // first letters it would hide them ("Invalid parameter" read as "valid parameter").
    void holdPointerAtRowEnd(int x1, int y1, int x2, int y2);
    void unlimitPointer();
    bool escapePressed();
    // Up and Down come as keys (key::Up, key::Down) rather than moving the pointer, for a
    // loop that steps a value with them.
    void keepVerticalArrows(bool kept) { verticalArrowsKept_ = kept; }
    int keyStepX() const { return stepX_; }
    int keyStepY() const { return stepY_; }

    void beep(int hertz, int milliseconds) { backend_.beep(hertz, milliseconds); }
    // The one beep of the program: a message box, a refused key, a refused edit.
    void refusalBeep() { beep(100, 100); }
    uint64_t millis() { return backend_.millis(); }

    void useDefaultTextStyle();
    void useSmallFont(platform::TextDirection direction);
    // The style startGraphics chose, and the small font's: what texts drawn elsewhere
    // than on the screen are measured in.
    const platform::TextStyle& defaultTextStyle() const { return defaultStyle_; }
    static platform::TextStyle smallFont(platform::TextDirection direction) { return {2, direction, 4}; }
    int captionColour = 0;
    DialogState dialogs;  // the dialog item arrays, geometry, highlight and wait box

private:
    void emulateKey(int code, PointerReading& reading);
    void clampToLimits(PointerReading& reading) const;

    platform::Painter& painter_;
    platform::Backend& backend_;
    platform::TextStyle defaultStyle_{};
    PointerReading last_;
    bool visible_ = false;
    bool verticalArrowsKept_ = false;
    int stepX_ = 16, stepY_ = 16;
    int limX1_ = 0, limY1_ = 0, limX2_ = 639, limY2_ = 479;
};

}  // namespace tirenka
