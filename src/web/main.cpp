// Tirenka in a web page. Its files live in /files, a folder kept in the browser's
// IndexedDB across reloads, which holds the example circuits at the first start.
#include <emscripten.h>
#include <unistd.h>

#include "platform/web/web_backend.h"
#include "shell/start_up.h"

namespace {

// The saved folder is read back before the program starts; the page (tirenka_page.js)
// keeps it saved after every change.
EM_ASYNC_JS(void, openFilesFolder, (), {
    FS.mkdir('/files');
    FS.mount(IDBFS, {}, '/files');
    await new Promise((done) => FS.syncfs(true, done));
    if (FS.readdir('/files').length <= 2) {
        for (const name of FS.readdir('/examples')) {
            if (name !== '.' && name !== '..') FS.writeFile('/files/' + name, FS.readFile('/examples/' + name));
        }
        await new Promise((done) => FS.syncfs(false, done));
    }
    if (Module.filesReady) Module.filesReady();
});

}  // namespace

int main() {
    openFilesFolder();
    chdir("/files");
    tirenka::platform::Screen screen;
    tirenka::platform::WebBackend backend(screen);
    tirenka::Context ctx(screen, backend);
    return tirenka::startUp(ctx);
}
