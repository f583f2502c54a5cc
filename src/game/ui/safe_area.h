#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// Keeps its widget clear of the screen's notches and rounded corners.
class SafeArenaHUDHack : public Component {
public:
    Rect lastUpdatedSafeArena;

    /// Margins from the anchors.
    void SetRect(float left, float top, float right, float bottom);
    void UpdateSafeArena();
    /// Does nothing: the area is followed each frame.
    void ApplySafeArea() {}

    void onStart() override { UpdateSafeArena(); }
    void onUpdate() override { UpdateSafeArena(); }

protected:
    /// The part of the screen to cover, in pixels.
    virtual Rect areaWithin(Rect safeArea) const { return safeArea; }
};

/// The same for the main menu, which avoids them only at the sides.
class mainmenusafearena : public SafeArenaHUDHack {
protected:
    Rect areaWithin(Rect safeArea) const override;
};

}  // namespace skerry::game
