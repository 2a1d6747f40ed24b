// The real backend on SDL's dummy video driver: events are pushed into SDL's queue as a
// window system would deliver them, and the presented picture is read back from the
// window's surface.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace tirenka::platform {
namespace {

// Each test opens a real SdlBackend on SDL's dummy video and audio drivers, which
// VirtualVideo::Allowed permits. The environment variables are set before open() because SDL reads
// them when it initialises.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string reason;
        // A failing ASSERT in SetUp stops the test before its body runs, and reports the backend's
        // reason.
        ASSERT_TRUE(backend.open(reason)) << reason;
    }

    // SDL_PushEvent returns 1 when the event was queued; anything else means it was filtered out
    // or failed.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Only the keycode is set; the scan code and the modifiers stay zero from the
    // value-initialised event.
    void key(SDL_Keycode sym, uint8_t repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = backend.windowId();
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat;
        event.key.keysym.sym = sym;
        push(event);
    }
    void text(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = backend.windowId();
        // Copying at most size - 1 bytes leaves the last byte zero from the value-initialised
        // event, so the text stays terminated even when it is too long.
        std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        push(event);
    }
    void motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = backend.windowId();
        event.motion.x = x;
        event.motion.y = y;
        push(event);
    }
    void button(uint32_t type, uint8_t which, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = backend.windowId();
        event.button.button = which;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }
    void windowEvent(uint8_t what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = backend.windowId();
        event.window.event = what;
        push(event);
    }
    // Reads until keyAvailable() is false, so the result holds every code queued so far, in order.
    std::vector<int> drainKeys() {
        std::vector<int> codes;
        while (backend.keyAvailable()) codes.push_back(backend.readKey());
        return codes;
    }
    // The presented picture at a window pixel, as 0xRRGGBB.
    uint32_t shownAt(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(backend.windowId()));
        EXPECT_NE(surface, nullptr) << SDL_GetError();
        // With no surface, or a point outside it, the helper returns 0xdeadbeef, which none of the
        // expected colours equals.
        if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0xdeadbeef;
        uint32_t raw = 0;
        // Pixels are read as 4 bytes each; SDL_GetRGB then decodes them by the surface's own
        // format, so the channel order does not matter.
        std::memcpy(&raw, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(raw, surface->format, &r, &g, &b);
        return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    }

    Screen screen;
    // Declared after screen, so the Screen already exists when the backend is constructed, since
    // members are built in declaration order.
    SdlBackend backend{screen, VirtualVideo::Allowed};
};

TEST_F(SdlBackendTest, KeysAndTextArriveAsDosCodesOnceEach) {
    key(SDLK_UP);
    key(SDLK_F7);
    key(SDLK_RETURN);
    key(SDLK_KP_ENTER);
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    key(SDLK_DELETE);
    key(SDLK_F11);  // full screen, not a code
    key(SDLK_SPACE);
    text(" ");  // the same Space as text
    text("ação€");
    EXPECT_TRUE(backend.keyAvailable());  // a key check takes new events itself
    // F11 and the keydown of Space give nothing, while the text " " gives 32. "ação€" gives 97,
    // 135, 132, 111, with € dropped, so every key appears exactly once.
    EXPECT_EQ(drainKeys(), (std::vector<int>{0, 72, 0, 65, 13, 13, 27, 8, 0, 83, 32, 97, 135, 132, 111}));
    // Reading from an empty queue returns -1.
    EXPECT_EQ(backend.readKey(), -1);
}

TEST_F(SdlBackendTest, QuickClickIsReportedAsPressThenRelease) {
    struct Case {
        uint8_t sdlButton;
        unsigned bits;
    };
    // Left maps to bit 1 and right to bit 2; the middle button is not reported.
    for (Case c : {Case{SDL_BUTTON_LEFT, 1}, Case{SDL_BUTTON_RIGHT, 2}, Case{SDL_BUTTON_MIDDLE, 0}}) {
        button(SDL_MOUSEBUTTONDOWN, c.sdlButton, 30, 40);
        button(SDL_MOUSEBUTTONUP, c.sdlButton, 30, 40);
        // A press and a release handled in the same poll still show the press once, and the next
        // poll shows the button released.
        EXPECT_EQ(backend.readMouse().buttons, c.bits) << int{c.sdlButton};
        EXPECT_EQ(backend.readMouse().buttons, 0u) << int{c.sdlButton};
    }
}

TEST_F(SdlBackendTest, TheWheelsNotchesAddUpUntilThePollThatReadsThem) {
    // These wheel events carry no window id.
    const auto wheel = [this](int y, uint32_t direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        e.wheel.direction = direction;
        push(e);
    };
    wheel(1, SDL_MOUSEWHEEL_NORMAL);
    wheel(2, SDL_MOUSEWHEEL_NORMAL);
    EXPECT_EQ(backend.readMouse().wheel, 3);
    EXPECT_EQ(backend.readMouse().wheel, 0);
    wheel(1, SDL_MOUSEWHEEL_FLIPPED);  // the system turns it the other way: away from the user is still up
    wheel(-2, SDL_MOUSEWHEEL_NORMAL);
    // The flipped notch counts as -1, so -1 + -2 gives -3.
    EXPECT_EQ(backend.readMouse().wheel, -3);
}

TEST_F(SdlBackendTest, HeldButtonsStayPressedUntilReleased) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
    EXPECT_EQ(backend.readMouse().buttons, 1u);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    EXPECT_EQ(backend.readMouse().buttons, 3u);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);
    EXPECT_EQ(backend.readMouse().buttons, 2u);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // the right release will happen elsewhere
    // The poll after the focus loss reports no buttons held, although no release event ever
    // arrived.
    EXPECT_EQ(backend.readMouse().buttons, 0u);
}

TEST_F(SdlBackendTest, PointerFollowsTheWindowWithinTheLimits) {
    motion(100, 50);
    MouseReading reading = backend.readMouse();
    EXPECT_EQ(reading.x, 100);
    EXPECT_EQ(reading.y, 50);

    // This gives x from 10 to 200 and y from 20 to 300; a pointer that is already inside keeps its
    // place.
    backend.setMouseLimits(200, 300, 10, 20);  // corners in either order
    reading = backend.readMouse();
    EXPECT_EQ(reading.x, 100);
    EXPECT_EQ(reading.y, 50);

    // (5, 400) is clamped to (10, 300).
    motion(5, 400);
    reading = backend.readMouse();
    EXPECT_EQ(reading.x, 10);
    EXPECT_EQ(reading.y, 300);

    // Positions set by the program are clamped too: 1000 becomes 200 and -5 becomes 20.
    backend.setMousePosition(1000, -5);
    reading = backend.readMouse();
    EXPECT_EQ(reading.x, 200);
    EXPECT_EQ(reading.y, 20);

    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 60);  // a press carries its own position
    reading = backend.readMouse();
    EXPECT_EQ(reading.x, 150);
    EXPECT_EQ(reading.y, 60);
}

TEST_F(SdlBackendTest, CloseRequestStaysUntilCleared) {
    // Both SDL_QUIT and a window close set the flag. It stays set across polls until
    // clearCloseRequest(), which the second pass checks by expecting false at its start.
    for (bool quit : {false, true}) {
        EXPECT_FALSE(backend.closeRequested());
        if (quit) {
            SDL_Event event{};
            event.type = SDL_QUIT;
            push(event);
        } else {
            windowEvent(SDL_WINDOWEVENT_CLOSE);
        }
        // readMouse() is used here only to make the backend take the pushed event from the queue.
        backend.readMouse();
        EXPECT_TRUE(backend.closeRequested());
        backend.readMouse();
        EXPECT_TRUE(backend.closeRequested());
        backend.clearCloseRequest();
    }
}

TEST_F(SdlBackendTest, PresentsScreenMemoryWithTheArrowOnTop) {
    screen.clear(1);
    screen.setPixel(639, 479, 14);
    motion(200, 100);
    backend.setPointerVisible(true);
    // The poll presents the frame with the arrow composited on top; colour 1 shows as 0x0000aa and
    // colour 14 as 0xffff55.
    backend.readMouse();
    EXPECT_EQ(shownAt(320, 300), 0x0000aau);
    EXPECT_EQ(shownAt(639, 479), 0xffff55u);
    EXPECT_EQ(shownAt(200, 100), 0x000000u);  // the arrow's tip
    EXPECT_EQ(shownAt(201, 105), 0xffffffu);
    EXPECT_EQ(screen.pixel(200, 100), 1) << "the arrow is never drawn into screen memory";

    motion(300, 200);  // only the arrow's old and new places are drawn again
    screen.setPixel(5, 5, 15);
    backend.readMouse();
    backend.present();  // in case the poll came too soon after the last frame
    // The arrow's old place is drawn again from screen memory, so it shows blue once more.
    EXPECT_EQ(shownAt(200, 100), 0x0000aau);
    EXPECT_EQ(shownAt(201, 105), 0x0000aau);
    EXPECT_EQ(shownAt(300, 200), 0x000000u);
    // A pixel changed in screen memory since the last frame also appears, as colour 15.
    EXPECT_EQ(shownAt(5, 5), 0xffffffu);

    backend.setPointerVisible(false);
    backend.present();
    EXPECT_EQ(shownAt(300, 200), 0x0000aau);
    EXPECT_EQ(shownAt(301, 205), 0x0000aau);
}

// 1300 / 640 and 1000 / 480 both round down to 2, so the picture is 1280 by 960. That leaves bars
// of (1300 - 1280) / 2 = 10 at the sides and (1000 - 960) / 2 = 20 at the top and bottom.
TEST_F(SdlBackendTest, LargerWindowShowsWholeNumberScaleInBlackBars) {
    screen.clear(4);
    screen.setPixel(0, 0, 15);
    SDL_SetWindowSize(SDL_GetWindowFromID(backend.windowId()), 1300, 1000);
    backend.readMouse();
    backend.present();
    EXPECT_EQ(shownAt(9, 19), 0x000000u);  // bar
    EXPECT_EQ(shownAt(10, 20), 0xffffffu);  // screen pixel (0, 0) at twice its size
    EXPECT_EQ(shownAt(11, 21), 0xffffffu);
    EXPECT_EQ(shownAt(12, 22), 0xaa0000u);
    // The picture's last pixel is at 10 + 1279 = 1289 and 20 + 959 = 979.
    EXPECT_EQ(shownAt(1289, 979), 0xaa0000u);
    EXPECT_EQ(shownAt(1290, 980), 0x000000u);

    motion(13, 23);
    MouseReading reading = backend.readMouse();
    // The window point (13, 23) maps to ((13 - 10) / 2, (23 - 20) / 2), which is (1, 1).
    EXPECT_EQ(reading.x, 1);
    EXPECT_EQ(reading.y, 1);
    motion(0, 999);  // in the bars: the nearest edge of the screen
    reading = backend.readMouse();
    EXPECT_EQ(reading.x, 0);
    EXPECT_EQ(reading.y, 479);
}

// Beeps, including one of zero length, return without blocking, and a key queued after them is
// still delivered.
TEST_F(SdlBackendTest, BeepReturnsAtOnceAndNeverFails) {
    backend.beep(100, 100);
    backend.beep(100, 0);
    key(SDLK_ESCAPE);
    backend.readMouse();
    EXPECT_EQ(drainKeys(), std::vector<int>{27});
}

// This backend does not allow virtual video, and the reason it reports must contain SDL's error,
// which names the driver.
TEST(SdlBackendStartUp, FailsWithSdlsReasonWhenNoDisplayCanBeOpened) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    Screen screen;
    SdlBackend backend(screen);
    std::string reason;
    EXPECT_FALSE(backend.open(reason));
    EXPECT_NE(reason.find("no-such-driver"), std::string::npos) << reason;
    backend.beep(100, 100);  // a backend that never opened stays harmless
    EXPECT_EQ(backend.readKey(), -1);
}

// A missing audio device does not stop open(); later beeps are simply ignored.
TEST(SdlBackendStartUp, SilentWithoutAnAudioDevice) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Screen screen;
    SdlBackend backend(screen, VirtualVideo::Allowed);
    std::string reason;
    ASSERT_TRUE(backend.open(reason)) << reason;
    backend.beep(100, 100);
    backend.beep(100, 100);
    EXPECT_EQ(backend.readMouse().buttons, 0u);
}

// SDL picks "offscreen" by itself where no display opens, and "dummy" when asked: on
// either the program would run unseen, so only a backend that allows them opens.
TEST(SdlBackendStartUp, RefusesDriversThatShowNothingUnlessAllowed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* driver : {"dummy", "offscreen"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        Screen screen;
        {
            SdlBackend refused(screen);
            std::string reason;
            EXPECT_FALSE(refused.open(reason)) << driver;
            // The reason quotes the driver's name and says that it shows nothing, and no window is
            // created.
            EXPECT_NE(reason.find(std::string("\"") + driver + "\""), std::string::npos) << reason;
            EXPECT_NE(reason.find("shows nothing"), std::string::npos) << reason;
            EXPECT_EQ(refused.windowId(), 0u) << driver << ": no window was made";
        }
        // The inner block has already destroyed the refused backend before this one opens on the
        // same Screen.
        SdlBackend allowed(screen, VirtualVideo::Allowed);
        std::string reason;
        EXPECT_TRUE(allowed.open(reason)) << driver << ": " << reason;
        EXPECT_NE(allowed.windowId(), 0u) << driver;
    }
}

}  // namespace
}  // namespace tirenka::platform
