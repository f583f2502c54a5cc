#pragma once

#include <memory>

#include "engine/render/gl/pipeline.h"

namespace skerry::engine {

/// The one OpenGL ES context, with the window that it draws in and everything that lives in it.
class Context {
public:
    enum class Kind { Visible, Offscreen };

    /// Throws `GraphicsError`.
    explicit Context(Kind kind);
    ~Context();

    /// Null until something has needed pixels.
    static Context* current();
    /// Makes one of that kind unless there is one already.
    static Context& require(Kind kind = Kind::Offscreen);
    static void release();

    /// Null off screen.
    SDL_Window* visibleWindow() const { return kind == Kind::Visible ? window.get() : nullptr; }
    Pipeline& pipeline() { return *renderer; }

private:
    Kind kind;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<Pipeline> renderer;
};

}  // namespace skerry::engine
