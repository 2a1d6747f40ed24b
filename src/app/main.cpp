// Tirenka in a real window.
#include "platform/sdl/sdl_backend.h"
#include "shell/start_up.h"

int main() {
    tirenka::platform::Screen screen;
    tirenka::platform::SdlBackend backend(screen);
    tirenka::Context ctx(screen, backend);
    return tirenka::startUp(ctx);
}
