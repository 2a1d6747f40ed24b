// Tirenka in a web page. Its files live in /files, the copy of a folder the browser
// keeps in IndexedDB across reloads; the page (web/tirenka_page.js) reads it in, keeps
// every saved file there and follows what other tabs save. Only that folder keeps
// files, so a save anywhere else is refused.
#include <emscripten.h>
#include <unistd.h>

#include "platform/web/web_backend.h"
#include "shell/start_up.h"

namespace {

constexpr const char* KeptFolder = "/files";

EM_ASYNC_JS(void, openFilesFolder, (), { await Module.openStoredFolder(); });

// The page asks before a reload or a close would lose unsaved work.
EM_JS(void, watchCircuitChanged, (const bool* changed), {
    Module.circuitChanged = () => HEAPU8[changed] !== 0;
});

EM_JS(void, tellProgramEnded, (bool portuguese), { Module.programEnded(portuguese); });

}  // namespace

int main() {
    openFilesFolder();
    chdir(KeptFolder);
    tirenka::platform::Screen screen;
    tirenka::platform::WebBackend backend(screen);
    tirenka::Context ctx(screen, backend);
    ctx.state.keptFolder = KeptFolder;
    watchCircuitChanged(&ctx.state.circuitChanged);
    const int status = tirenka::startUp(ctx);
    tellProgramEnded(ctx.settings.language == tirenka::Language::Portuguese);
    return status;
}
