#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/input/dom_keys.h"

namespace tirenka::platform {

namespace {

constexpr const char* Canvas = "#screen";

// The box x1..x2, y1..y2 of the picture's 0xAARRGGBB words into the canvas, whose
// pixels are R, G, B, A bytes; the rest of the canvas shows it already.
EM_JS(void, showPicture, (const uint32_t* pixels, int width, int height, int x1, int y1, int x2, int y2), {
    const canvas = document.getElementById('screen');
    if (!Module.screenImage) Module.screenImage = canvas.getContext('2d').createImageData(width, height);
    const image = Module.screenImage;
    const words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    const bytes = image.data;
    for (let y = y1; y <= y2; ++y) {
        for (let i = y * width + x1, j = 4 * i; i <= y * width + x2; ++i, j += 4) {
            const w = words[i];
            bytes[j] = (w >>> 16) & 255;
            bytes[j + 1] = (w >>> 8) & 255;
            bytes[j + 2] = w & 255;
            bytes[j + 3] = 255;
        }
    }
    canvas.getContext('2d').putImageData(image, 0, 0, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    Module.pictures = (Module.pictures || 0) + 1;  // read by the page's tests
});

EM_JS(void, showTitle, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(void, countYield, (), { Module.yields = (Module.yields || 0) + 1; });

// Each beep has a sound context of its own, closed when the tone ends: an open one keeps
// the browser's audio running, and the page busy, long after the last beep.
EM_JS(void, playTone, (int hertz, int milliseconds), {
    try {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        const audio = new Context();
        // Counted for the page's tests.
        Module.tones = (Module.tones || 0) + 1;
        Module.openAudio = (Module.openAudio || 0) + 1;
        const oscillator = audio.createOscillator();
        const gain = audio.createGain();
        oscillator.type = 'square';
        oscillator.frequency.value = hertz;
        gain.gain.value = 0.05;
        oscillator.connect(gain).connect(audio.destination);
        oscillator.start();
        oscillator.stop(audio.currentTime + milliseconds / 1000);
        // By the clock: a context the browser holds suspended never reports the end.
        setTimeout(() => {
            audio.close().catch(() => {});
            Module.openAudio -= 1;
        }, milliseconds + 50);
    } catch (e) {
        // A page without sound stays silent.
    }
});

// Sleeps until the time is up or the page has input for the program, whichever is
// first: a waiting page wakes a few times a second, yet answers at once.
EM_ASYNC_JS(void, waitForInput, (int milliseconds), {
    if (!Module.wakeOnInput) {
        Module.wakeOnInput = () => { if (Module.wakeForInput) Module.wakeForInput(); };
        for (const type of ['mousemove', 'mousedown', 'mouseup', 'keydown', 'mouseleave', 'wheel'])
            document.getElementById('screen').addEventListener(type, Module.wakeOnInput);
    }
    Module.waits = (Module.waits || 0) + 1;  // read by the page's tests
    await new Promise((resolve) => {
        const timer = setTimeout(resolve, milliseconds);
        Module.wakeForInput = () => {
            clearTimeout(timer);
            resolve();
        };
    });
    Module.wakeForInput = null;
});

unsigned buttonBit(unsigned short button) {
    switch (button) {
        case 0: return 1;
        case 2: return 2;
        default: return 0;
    }
}

WebBackend& backendOf(void* data) { return *static_cast<WebBackend*>(data); }

void follow(WebBackend& backend, const EmscriptenMouseEvent& e) {
    double width = 0, height = 0;
    emscripten_get_element_css_size(Canvas, &width, &height);
    backend.pointerMovedTo(e.targetX, e.targetY, width, height);
}

EM_BOOL onMove(int, const EmscriptenMouseEvent* e, void* data) {
    follow(backendOf(data), *e);
    return EM_TRUE;
}

EM_BOOL onDown(int, const EmscriptenMouseEvent* e, void* data) {
    follow(backendOf(data), *e);
    backendOf(data).buttonsPressed(buttonBit(e->button));
    return EM_TRUE;
}

EM_BOOL onUp(int, const EmscriptenMouseEvent* e, void* data) {
    follow(backendOf(data), *e);
    backendOf(data).buttonsReleased(buttonBit(e->button));
    return EM_TRUE;
}

// A release outside the canvas, or after the page lost the focus, never arrives here.
EM_BOOL onLeave(int, const EmscriptenMouseEvent*, void* data) {
    backendOf(data).buttonsReleased(3);
    return EM_FALSE;
}

// One notch for each event, whatever the distance the browser gives it; the page does not
// scroll under the canvas.
EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void* data) {
    if (e->deltaY != 0) backendOf(data).wheelTurned(e->deltaY < 0 ? 1 : -1);
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* data) {
    const std::vector<int> codes =
        codesForDomKey({e->key, e->ctrlKey != 0, e->shiftKey != 0, e->altKey != 0, e->metaKey != 0});
    backendOf(data).keysTyped(codes);
    return codes.empty() ? EM_FALSE : EM_TRUE;
}

}  // namespace

bool WebBackend::open(std::string&) {
    emscripten_set_canvas_element_size(Canvas, Screen::Width, Screen::Height);
    emscripten_set_mousemove_callback(Canvas, this, EM_TRUE, onMove);
    emscripten_set_mousedown_callback(Canvas, this, EM_TRUE, onDown);
    emscripten_set_mouseup_callback(Canvas, this, EM_TRUE, onUp);
    emscripten_set_mouseleave_callback(Canvas, this, EM_TRUE, onLeave);
    emscripten_set_keydown_callback(Canvas, this, EM_TRUE, onKey);
    emscripten_set_wheel_callback(Canvas, this, EM_TRUE, onWheel);
    return true;
}

// The page's events are delivered, and the canvas painted, only while the program
// sleeps.
void WebBackend::yieldToPage(uint64_t milliseconds) {
    countYield();
    if (milliseconds == 0)
        emscripten_sleep(0);
    else
        waitForInput(static_cast<int>(milliseconds));
    lastYield_ = millis();
}

// Soon after the screen changed, polls wait briefly, as animations expect; a page left
// alone waits long (input still ends the wait at once).
MouseReading WebBackend::readMouse() {
    const uint64_t now = millis();
    if (screen_.version() != polledVersion_) lastChange_ = now;
    if (keys_.empty() && screen_.version() == polledVersion_) {
        const uint64_t idle = now < lastChange_ + BriefWaitsMs ? BriefWaitMs : IdleWaitMs;
        // A frame held back by the pacer is shown as soon as it may be.
        yieldToPage(presentPending() ? std::min<uint64_t>(pacer_.wait(now), idle) : idle);
    }
    presentIfDue();
    polledVersion_ = screen_.version();
    return MouseReading{pointer_.at().x, pointer_.at().y, buttons_.poll(), wheel_.take()};
}

void WebBackend::pointerMovedTo(double x, double y, double shownWidth, double shownHeight) {
    if (shownWidth <= 0 || shownHeight <= 0) return;
    pointer_.moveTo(Point{static_cast<int>(std::floor(x * Screen::Width / shownWidth)),
                          static_cast<int>(std::floor(y * Screen::Height / shownHeight))});
}

void WebBackend::setMousePosition(int x, int y) { pointer_.moveTo(Point{x, y}); }

void WebBackend::setMouseLimits(int x1, int y1, int x2, int y2) { pointer_.limit(x1, y1, x2, y2); }

// A loop that only asks for keys still lets the page deliver them.
bool WebBackend::keyAvailable() {
    if (keys_.empty()) {
        presentIfDue();
        if (millis() >= lastYield_ + FramePacer::IntervalMs) yieldToPage(0);
    }
    return !keys_.empty();
}

int WebBackend::readKey() { return keys_.take(); }

void WebBackend::beep(int hertz, int milliseconds) { playTone(hertz, milliseconds); }

uint64_t WebBackend::millis() { return static_cast<uint64_t>(emscripten_get_now()); }

bool WebBackend::presentPending() const { return shown_.differsFrom(screen_, pointerVisible_, pointer_.at()); }

void WebBackend::presentIfDue() {
    if (presentPending() && pacer_.due(millis())) presentNow();
}

void WebBackend::present() {
    if (presentPending()) presentNow();
}

void WebBackend::setTitle(const std::string& title) {
    if (title_.take(title)) showTitle(title.c_str());
}

// Shown, and handed to the browser at once, so that a long computation that polls
// shows its progress.
void WebBackend::presentNow() {
    const std::optional<Point> arrow = pointerVisible_ ? std::optional<Point>(pointer_.at()) : std::nullopt;
    const Box changed = composer_.compose(screen_, arrow, !shown_.any()).bounds();
    if (!changed.empty())
        showPicture(composer_.picture().pixels, Screen::Width, Screen::Height, changed.x1, changed.y1, changed.x2,
                    changed.y2);
    shown_.record(screen_, pointerVisible_, pointer_.at());
    pacer_.presented(millis());
    yieldToPage(0);
}

}  // namespace tirenka::platform
