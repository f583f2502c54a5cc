#pragma once

#include "game/core/system_settings.h"

namespace skerry::engine {
class Camera;
class Canvas;
}  // namespace skerry::engine

namespace skerry::game {

/// Keeps its canvas at the player's GUI scale.
class AutoCanvasUpdater : public Component, public IListener_Settings {
public:
    Ref<Canvas> canvas;

    void UpdateRefRes();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override { System_Settings::eventHandlers.RemoveHandler(this); }
    void OnSettingsChanged(std::string_view name) override;
};

/// Hides its object in an online game.
class AutoHideMultiFeature : public Component {
public:
    bool bSingleplayerOnly = true;  ///< False hides it always.

    void onStart() override;
    static void describe(Fields<AutoHideMultiFeature>& fields);
};

/// Makes its camera draw everything, in view or not.
class DisableCullingHack : public Component {
public:
    Ref<Camera> cam;

    void onEnable() override;
    void onDisable() override;
};

/// Glides the menu's camera to the character while the apparel page is open, and back.
class MenuCameraDirector : public Component {
public:
    Ref<Object> baseTransf;  ///< Kept for the scenes that name it; the poses below are what counts.
    Vec3 apparelPos{22.55f, 2.75f, 9.37f};
    Vec3 apparelAngles{10.264f, -90, 0};
    float lerpSpeed = 0.1f;  ///< The share of the way that it goes each frame.

    void onCreate() override;
    void onUpdate() override;
    static void describe(Fields<MenuCameraDirector>& fields);

private:
    Vec3 basePos;
    Vec3 baseAngles;
};

}  // namespace skerry::game
