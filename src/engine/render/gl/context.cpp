#include "engine/render/gl/context.h"

#include <SDL.h>
#include <stdlib.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKERRY_CHECKS_LEAKS 1
#include <dlfcn.h>
#include <link.h>
#endif
#endif

#include "engine/base/text.h"
#include "engine/platform/application.h"

namespace skerry::engine {
namespace {

// Not a static owner: at exit the driver may be gone before our destructors run.
Context* existing = nullptr;

constexpr Int2 kSmallestWindow{320, 240};

/// The leak checker can tell the driver's own leaks from ours only if the driver is still loaded at exit.
void keepDriversLoaded() {
#ifdef SKERRY_CHECKS_LEAKS
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

[[noreturn]] void failWithoutDriver() {
    keepDriversLoaded();
    throw GraphicsError(format("no graphics driver with OpenGL ES 3.0 was found ({})", SDL_GetError()));
}

void startVideo(Context::Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // A missing driver is told in one line of ours, not in the loader's warnings before it.
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    // Left to itself SDL falls back on drawing for nobody, and complains of a Wayland that was never there.
    const char* displays = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, kind == Context::Kind::Offscreen ? "offscreen" : displays);
#ifdef SKERRY_CHECKS_LEAKS
    // SDL lets go of the library at once if no driver answers.
    dlopen("libEGL.so.1", RTLD_NOW | RTLD_NODELETE);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsError(format("there is no display to open a window on ({})", SDL_GetError()));

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

SDL_Window* createWindow(Context::Kind kind) {
    startVideo(kind);
    const LaunchOptions& options = Application::options;
    if (kind == Context::Kind::Offscreen)
        return SDL_CreateWindow("Skerry", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow("Skerry", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                            flags);
}

}  // namespace

Context::Context(Kind kind)
    : kind(kind),
      window(createWindow(kind), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) failWithoutDriver();
    keepDriversLoaded();
    if (kind == Kind::Visible) {
        SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
    }
    renderer = std::make_unique<Pipeline>();
}

Context::~Context() = default;

Context* Context::current() {
    return existing;
}

Context& Context::require(Kind kind) {
    if (!existing) existing = new Context(kind);
    return *existing;
}

void Context::release() {
    if (!existing) return;
    delete std::exchange(existing, nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace skerry::engine
