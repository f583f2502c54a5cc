/*
 * These components adapt single objects to the settings, the game mode or the open menu page. The
 * canvas updater listens for settings only while enabled, the hiding component decides once at
 * start, and the menu camera director works every frame.
 */
#include "game/core/display/display_adapters.h"

#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "game/core/system_main.h"
#include "game/core/windows/system_main_menu.h"
#include "game/player/appearance/content_character.h"
#include "game/ui/menu/ui_main_menu.h"

namespace skerry::game {

void AutoCanvasUpdater::UpdateRefRes() {
    if (System_Settings::singleton && canvas)
        canvas->referenceResolution = System_Settings::GetGUIReferenceResolution();
}

void AutoCanvasUpdater::onCreate() {
    canvas = get<Canvas>();
    UpdateRefRes();
}

void AutoCanvasUpdater::onEnable() {
    System_Settings::eventHandlers.AddHandler(this);
    // Changes made while the component was disabled did not reach it, so the scale is read afresh
    // here.
    UpdateRefRes();
}

void AutoCanvasUpdater::OnSettingsChanged(std::string_view name) {
    if (name == setting::kGuiScale) UpdateRefRes();
}

void AutoHideMultiFeature::onStart() {
    // The object stays active only when the flag is set and the game is single player; the mode is
    // not looked at again afterwards.
    object()->setActive(bSingleplayerOnly && System_Main::IsSinglePlayer());
}

void AutoHideMultiFeature::describe(Fields<AutoHideMultiFeature>& fields) {
    fields.add("bSingleplayerOnly", &AutoHideMultiFeature::bSingleplayerOnly);
}

// Culling nothing is what a culling box far past every side of the world amounts to.
void DisableCullingHack::onEnable() {
    cam = get<Camera>();
    if (cam) cam->frustumCulling = false;
}

void DisableCullingHack::onDisable() {
    if (cam) cam->frustumCulling = true;
}

void MenuCameraDirector::onCreate() {
    // The way back leads to the pose that the director's own object had at creation, not to where
    // the camera stood.
    basePos = object()->position();
    baseAngles = object()->angles();
}

void MenuCameraDirector::onUpdate() {
    const Ref<UI_MainMenu> menu = System_MainMenu::menu();
    if (!menu || !Camera::main()) return;
    const bool isDressing = menu->activeContent.as<Content_Character>() != nullptr;
    Object& camera = *Camera::main()->object();
    // Each frame covers a share of what is left, so the camera slows as it arrives: at 0.1, a gap
    // of 10 shrinks to 9, then 8.1. Changing page halfway simply turns the glide around from the
    // present pose.
    camera.setPose(lerp(camera.position(), isDressing ? apparelPos : basePos, lerpSpeed),
                   slerp(camera.rotation(), euler(isDressing ? apparelAngles : baseAngles), lerpSpeed));
}

void MenuCameraDirector::describe(Fields<MenuCameraDirector>& fields) {
    fields.add("baseTransf", &MenuCameraDirector::baseTransf)
        .add("apparelPos", &MenuCameraDirector::apparelPos)
        .add("apparelAngles", &MenuCameraDirector::apparelAngles)
        .add("lerpSpeed", &MenuCameraDirector::lerpSpeed);
}

}  // namespace skerry::game
