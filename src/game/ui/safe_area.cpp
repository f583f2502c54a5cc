/*
 * Fits a widget to the safe part of the screen by setting its anchors as fractions of the screen
 * size, redone only when the reported safe area changes.
 */
#include "game/ui/safe_area.h"

#include "engine/platform/application.h"
#include "engine/ui/widget.h"

namespace skerry::game {

void SafeArenaHUDHack::SetRect(float left, float top, float right, float bottom) {
    // Positive margins push the edges inwards, hence the negated right and top.
    Widget::of(*object()).setOffsets({left, bottom}, {-right, -top});
}

void SafeArenaHUDHack::UpdateSafeArena() {
    if (Screen::safeArea() == lastUpdatedSafeArena) return;
    lastUpdatedSafeArena = Screen::safeArea();

    const Rect area = areaWithin(lastUpdatedSafeArena);
    Widget& widget = Widget::of(*object());
    widget.anchorMin = area.min() / Vec2(Screen::size);
    widget.anchorMax = area.max() / Vec2(Screen::size);
}

Rect mainmenusafearena::areaWithin(Rect safeArea) const {
    return {safeArea.x, 0, safeArea.width, static_cast<float>(Screen::height())};
}

}  // namespace skerry::game
