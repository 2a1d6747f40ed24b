#pragma once
// The backend of the program in a web page, on emscripten's HTML5 API: the screen is
// shown in the canvas #screen through the palette, the pointer and keys come from that
// canvas, the beep from Web Audio. The program's polling loops stay as they are: a poll
// that finds nothing to do sleeps, which with ASYNCIFY hands the page back to the
// browser, so a waiting page costs almost nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/button_latch.h"
#include "platform/display_state.h"
#include "platform/frame_composer.h"
#include "platform/frame_pacer.h"
#include "platform/letterbox.h"

namespace tirenka::platform {

class WebBackend : public Backend {
public:
    // Input ends a wait at once, so a poll that finds nothing may sleep long; for half a
    // second after the screen changed it sleeps briefly, as in a window.
    static constexpr uint64_t IdleWaitMs = 250;
    static constexpr uint64_t BriefWaitMs = 10;
    static constexpr uint64_t BriefWaitsMs = 500;

    explicit WebBackend(const Screen& screen) : screen_(screen) {}

    bool open(std::string& reason) override;
    MouseReading readMouse() override;
    void setMousePosition(int x, int y) override;
    void setMouseLimits(int x1, int y1, int x2, int y2) override;
    void setPointerVisible(bool visible) override { pointerVisible_ = visible; }
    bool keyAvailable() override;
    int readKey() override;
    void beep(int hertz, int milliseconds) override;
    uint64_t millis() override;
    void present() override;
    void setTitle(const std::string& title) override;
    bool closeRequested() override { return false; }  // a page is closed by the browser
    void clearCloseRequest() override {}

    // From the page's events: a position in the canvas's own pixels of its shown size.
    void pointerMovedTo(double x, double y, double shownWidth, double shownHeight);
    void buttonsPressed(unsigned bits) { buttons_.press(bits); }
    void buttonsReleased(unsigned bits) { buttons_.release(bits); }
    void keysTyped(const std::vector<int>& codes) { keys_.add(codes); }
    void wheelTurned(int notches) { wheel_.turn(notches); }

private:
    void yieldToPage(uint64_t milliseconds);
    bool presentPending() const;
    void presentIfDue();
    void presentNow();

    const Screen& screen_;
    FrameComposer composer_;
    ButtonLatch buttons_;
    KeyQueue keys_;
    WheelTurns wheel_;
    FramePacer pacer_;
    ShownPicture shown_;
    PushedTitle title_;
    uint64_t lastYield_ = 0;
    uint64_t lastChange_ = 0;  // when a poll last found the screen changed
    uint64_t polledVersion_ = 0;
    PointerPlace pointer_;
    bool pointerVisible_ = false;
};

}  // namespace tirenka::platform
