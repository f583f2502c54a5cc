/*
 * Ties the one window to the graphics context and its pipeline. The window has no state of its
 * own: whether it is open is asked of the context each time, so drawing and reading back take the
 * same path with or without one.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/gl/context.h"

namespace skerry::engine {

void Window::open() {
    Context::require(Context::Kind::Visible);
    // Needs the context from the line before; without one the answer would be the fallback of
    // 2048.
    Device::current().maxTextureSize = maxTextureSize();
    followSize();
}

void Window::close() {
    Context::release();
}

bool Window::isOpen() {
    return handle() != nullptr;
}

SDL_Window* Window::handle() {
    return Context::current() ? Context::current()->visibleWindow() : nullptr;
}

void Window::followSize() {
    if (!isOpen()) return;
    Int2 size;
    // This is in pixels, which on dense displays are more than the window's own units.
    SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
    // Never below 1, so that an aspect ratio taken from it does not divide by zero.
    Screen::size = max(size, Int2(1));
}

void Window::draw() {
    const Framebuffer& screen = Context::require().pipeline().drawScreen();
    if (isOpen()) {
        screen.present();
        SDL_GL_SwapWindow(handle());
    } else {
        glFinish();  // So that the frame's time includes its drawing.
    }
}

void Window::prepare() {
    if (Context::current()) Context::current()->pipeline().prepare();
}

Bitmap Window::screenshot() {
    Bitmap image = Context::require().pipeline().drawScreen().read();
    // The alpha left over from blending would make parts of the saved picture see-through.
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

FrameStats Window::lastFrame() {
    return Context::current() ? Context::current()->pipeline().stats() : FrameStats{};
}

int Window::maxTextureSize() {
    GLint size = 2048;  // What every driver must offer.
    if (Context::current()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

}  // namespace skerry::engine
