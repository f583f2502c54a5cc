#pragma once

#include <stdexcept>

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace skerry::engine {

/// There is no way to draw on this machine. The text is fit to show to the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the last drawn frame took, shadows and interface included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The one window and its graphics context. A program that never opens it still draws, off screen and with no display,
/// from the first time that it asks for pixels. Whatever draws may throw `GraphicsError`.
class Window {
public:
    /// Shows a window as `Application::options` asks. Each drawn frame is presented in it.
    static void open();
    static void close();
    static bool isOpen();
    /// Null unless it is open.
    static SDL_Window* handle();
    /// Sets `Screen::size` to the window's. It runs at the start of each frame.
    static void followSize();

    /// Draws every camera and the overlays.
    static void draw();
    /// Readies the graphics card for the world as it now stands, when there is a context already.
    static void prepare();
    /// Draws the screen now and reads it back.
    static Bitmap screenshot();
    static FrameStats lastFrame();

    static int maxTextureSize();
};

}  // namespace skerry::engine
