// Tirenka in a real window.
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "shell/start_up.h"

// The arguments after the program name are passed on. The screen is declared first, so it outlives
// the backend and the context that use it.
int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    tirenka::platform::Screen screen;
    tirenka::platform::SdlBackend backend(screen);
    tirenka::Context ctx(screen, backend);
    return tirenka::startUp(ctx, arguments);
}
