#pragma once
// The backend of the interactive program: a real window through SDL2. Input arrives as
// SDL events and is kept until the program polls; polls that find nothing new idle on
// the event queue. SDL is process-wide, so only one SdlBackend exists at a time.
#include <cstdint>
#include <string>

#include <SDL_events.h>

#include "platform/backend.h"
#include "platform/button_latch.h"
#include "platform/display_state.h"
#include "platform/frame_pacer.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl_tone.h"
#include "platform/sdl/sdl_window.h"

namespace tirenka::platform {

class SdlBackend : public Backend {
public:
    // Polls wait at most this long for input when nothing happens.
    static constexpr int IdleWaitMs = 10;

    // Tests of the window allow SDL's drivers that show nothing; the program never does.
    explicit SdlBackend(const Screen& screen, VirtualVideo virtualVideo = VirtualVideo::Refused)
        : screen_(screen), virtualVideo_(virtualVideo) {}

    bool open(std::string& error) override;
    MouseReading readMouse() override;
    void setMousePosition(int x, int y) override;
    void setMouseLimits(int x1, int y1, int x2, int y2) override;
    void setPointerVisible(bool visible) override { pointerVisible_ = visible; }
    // Long operations that never poll the mouse check for keys instead: the check also
    // takes new events and shows the screen's progress.
    bool keyAvailable() override;
    int readKey() override;
    void beep(int hertz, int milliseconds) override { tone_.play(hertz, milliseconds); }
    uint64_t millis() override;
    void present() override;
    void setTitle(const std::string& title) override {
        if (title_.take(title)) window_.setTitle(title);
    }
    bool closeRequested() override { return closeRequested_; }
    void clearCloseRequest() override { closeRequested_ = false; }

    uint32_t windowId() const { return window_.id(); }  // the target of events sent by tests

private:
    bool pumpEvents();  // true when any event arrived
    void waitForInput();
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& event);
    void pointerMovedTo(int windowX, int windowY);
    bool presentPending() const;
    void presentIfDue();
    void presentNow();

    const Screen& screen_;
    VirtualVideo virtualVideo_;
    SdlWindow window_;
    SdlTone tone_;
    ButtonLatch buttons_;
    KeyQueue keys_;
    WheelTurns wheel_;
    FramePacer pacer_;
    ShownPicture shown_;  // what the window shows at the moment
    PushedTitle title_;
    uint64_t polledVersion_ = 0;
    PointerPlace pointer_;
    bool pointerVisible_ = false;
    bool closeRequested_ = false;
};

}  // namespace tirenka::platform
