/*
 * Silences ALSA's error reports for this object's lifetime. It opens the library by name, looks up
 * snd_lib_error_set_handler and installs a handler that does nothing. The destructor passes null
 * to restore the default reporting, then closes the library.
 */
#include "platform/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace tirenka::platform {

namespace {

// The shape of ALSA's snd_lib_error_handler_t.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

SetErrorHandler setter(void* library) {
    // A missing library or symbol yields null, and the constructor and destructor then skip the
    // call.
    return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (SetErrorHandler set = setter(library_)) set(ignoreAlsaError);
}

QuietAlsa::~QuietAlsa() {
    if (SetErrorHandler set = setter(library_)) set(nullptr);
    if (library_) dlclose(library_);
}

}  // namespace tirenka::platform
