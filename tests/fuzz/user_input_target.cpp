// Bytes as a person's input: toolbar clicks, moves, presses, clicks, keys and a close,
// played through the headless backend into the whole program from its title screen, in a
// private folder holding a few circuits. The program must end, or keep waiting, without
// a fault; a run that keeps waiting after its input is stopped there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless_backend.h"
#include "shell/start_up.h"
#include "toolbar/toolbar.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;
using platform::HeadlessBackend;

constexpr size_t MostEvents = 200;
constexpr int PollsAfterTheInput = 3000;

struct StillWaiting {};

struct Folder {
    fs::path path;
    fs::path home;  // the fuzzer's own working folder, where its corpus and findings are
    std::vector<std::pair<std::string, std::string>> circuits;  // name, bytes
};

Folder& folder() {
    static Folder f;
    return f;
}

const platform::FontSet& fonts() {
    static const platform::FontSet set = platform::loadFonts();
    return set;
}

// The same files at the start of every run, whatever the last one saved.
void refillFolder() {
    Folder& f = folder();
    for (const fs::directory_entry& entry : fs::directory_iterator(f.path)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : f.circuits) std::ofstream(f.path / name, std::ios::binary) << bytes;
    fs::current_path(f.path);  // a load may have made another folder the working one
}

// Reads one byte of the input; 0 once it is used up.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t next() { return at < size ? data[at++] : 0; }
    int x() { return next() * 640 / 256; }
    int y() { return next() * 480 / 256; }
};

constexpr int Arrows[] = {key::Up, key::Down, key::Left, key::Right};
constexpr const char* Texts[] = {"1", "1E3", "-5", "0", "2.5", "1e400", "RC", "TANK", "NEW", "..", "/", "9999999999"};

void clickControl(HeadlessBackend& b, Input& in, bool leftEdge) {
    const auto controls = toolbarControls();
    const ScreenRect& a = controls[in.next() % controls.size()].area;
    b.click(leftEdge ? a.x1 + 2 : (a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2);
}

void pointerEvent(HeadlessBackend& b, Input& in, int kind) {
    switch (kind) {
        case 0: clickControl(b, in, false); break;
        case 1: clickControl(b, in, true); break;
        case 2: b.move(in.x(), in.y()); break;
        case 3: { const int x = in.x(); b.click(x, in.y()); break; }
        case 4: { const int x = in.x(); b.click(x, in.y(), 2); break; }
        case 5: b.press(); break;
        case 6: b.press(2); break;
        case 7: b.release(); break;
        case 8: b.quickClick(); break;
        case 9: b.quickClick(2); break;
        case 10: { const int x = in.x(); b.moveAndPress(x, in.y()); break; }
        default: { const int x = 10 + in.next() * 610 / 256; b.click(x, 10 + in.next() * 427 / 256); break; }
    }
}

void keyEvent(HeadlessBackend& b, Input& in, int kind) {
    switch (kind) {
        case 12: b.key(32 + in.next() % 95); break;
        case 13: b.key(key::Enter); break;
        case 14: b.key(key::Escape); break;
        case 15: b.key(key::Backspace); break;
        case 16: b.keys({key::Extended, Arrows[in.next() % 4]}); break;
        case 17: b.keys({key::Extended, key::Delete}); break;
        case 18: b.keys({key::Extended, in.next() % 2 ? key::F7 : key::F8}); break;
        case 19: b.text(Texts[in.next() % std::size(Texts)]); break;
        case 20: b.key(in.next()); break;  // any code, accents and controls too
        case 21: b.idle(1 + in.next() % 40); break;
        case 22: b.key(key::Space); break;
        default: b.close(); break;
    }
}

void script(HeadlessBackend& b, Input& in) {
    b.idle(2).move(5, 5).quickClick().idle(2);  // past the title screen
    for (size_t events = 0; in.more() && events < MostEvents; ++events) {
        const int kind = in.next() % 24;
        if (kind < 12)
            pointerEvent(b, in, kind);
        else
            keyEvent(b, in, kind);
    }
    b.close();
}

}  // namespace
}  // namespace tirenka

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace tirenka;
    Folder& f = folder();
    for (const fs::directory_entry& entry : fs::directory_iterator(TIRENKA_FUZZ_CIRCUITS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        f.circuits.emplace_back(entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::string pattern = (fs::temp_directory_path() / "tirenka-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    f.path = pattern;
    f.home = fs::current_path();
    std::atexit([] { std::error_code ignored; fs::remove_all(folder().path, ignored); });
    fonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tirenka;
    refillFolder();
    platform::Screen screen;
    HeadlessBackend backend;
    backend.exhaustedPollLimit = PollsAfterTheInput;
    backend.onExhausted = [] { throw StillWaiting{}; };
    backend.onStuck = [](const std::string&) {};
    Input input{data, size};
    script(backend, input);
    Context ctx(screen, backend, fonts());
    try {
        startUp(ctx);
    } catch (const StillWaiting&) {
    }
    fs::current_path(folder().home);
    return 0;
}
