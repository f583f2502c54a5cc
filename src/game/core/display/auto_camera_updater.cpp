/*
 * Each frame the updater compares its object's height with the water level, picks the fog colour
 * and passes the result to setFog. Only a change of level goes on to UpdateCamera, which sets the
 * clip plane, fog range and clear mode for air or water. Enabling the component and changing the
 * draw distance call UpdateCamera directly, with the level last found.
 */
#include "game/core/display/auto_camera_updater.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/world/sky/day_sky.h"
#include "game/world/system_time_of_day.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

constexpr float kFarClipWithoutSettings = 500;
constexpr float kFogStartShare = 0.3f;
constexpr float kFogEndShare = 0.99f;

constexpr Color kDeepWater = Color::bytes(2, 20, 32);
constexpr float kMurkStart = -100;
constexpr float kClipBeyondMurk = 10;

bool hasClearWater() {
    return isEdition(1, 9, 10);
}

Color horizonColor(const Environment& environment) {
    if (const Ref<DaySky> sky = System_TimeOfDay::sky()) return sky->ambientSkyColor();
    return environment.sky->has("_BottomColor") ? environment.sky->getColor("_BottomColor") : environment.fogColor;
}

}  // namespace

// The draw distance blends between minZFar and the farthest clip: at 0.5 with a maximum of 1024
// the result is 16 + 1008 * 0.5 = 520. The two halvings multiply, so a tank battle in the scene
// "Play" on the map "WorldTest" starts from 256.
float AutoCameraUpdater::getCameraFarClip() {
    if (!System_Settings::singleton) return kFarClipWithoutSettings;
    float farthest = maxZFar;
    const bool isTankBattle = Scene_Play::prefs_singleplayer_gamemode_id == AIGameMode::TankAttack;
    if (isTankBattle && Scenes::main().name() == "Play") farthest /= 2;
    if (Scene_Play::requestedMapName == "WorldTest") farthest /= 2;
    return minZFar + (farthest - minZFar) * System_Settings::GetDrawDistance();
}

// The call that finds the camera applies nothing, so it takes a further call to set the clip and
// fog.
void AutoCameraUpdater::UpdateCamera() {
    if (!cam) {
        cam = get<Camera>();
        return;
    }
    Environment::current().fog = true;
    // Until the first frame has told air from water, the camera sees as under water.
    fl == FogLevel::Air ? applyAir() : applyWater();
}

void AutoCameraUpdater::setFog(FogLevel level) {
    // Without a main camera the level stays unrecorded, so the next frame tries again.
    if (level == fl || !Camera::main()) return;
    fl = level;
    UpdateCamera();
}

void AutoCameraUpdater::onCreate() {
    maxZFar = isEdition(6) ? 512 : 1024;
    UpdateCamera();
}

void AutoCameraUpdater::onEnable() {
    System_Settings::eventHandlers.AddHandler(this);
    UpdateCamera();
}

void AutoCameraUpdater::onStart() {
    cam->nearClip = defaultNearClipPlane;
}

void AutoCameraUpdater::onUpdate() {
    // An object exactly at the water level counts as under water.
    const bool isInAir = System_Water::getWaterLevel() < object()->position().y;
    Environment& environment = Environment::current();
    // Under water the fog takes the camera's background, which applyWater sets and applyAir leaves
    // alone, so distant things fade into the cleared colour.
    environment.fogColor = isInAir ? horizonColor(environment) : cam->background;
    setFog(isInAir ? FogLevel::Air : FogLevel::Water);
}

void AutoCameraUpdater::OnSettingsChanged(std::string_view name) {
    if (name != setting::kDrawDistance) return;
    UpdateCamera();
    Log::info("System_Settings.singleton.GetDrawDistance ()={}", toText(System_Settings::GetDrawDistance()));
}

void AutoCameraUpdater::applyAir() {
    Environment& environment = Environment::current();
    zFarReadOnly = cam->farClip = getCameraFarClip();
    // The fog closes just before the clip plane and hides the cut: a far clip of 500 gives fog
    // from 150 to 495.
    environment.fogStart = kFogStartShare * cam->farClip;
    environment.fogEnd = kFogEndShare * cam->farClip;
    cam->clear = CameraClear::Sky;
}

void AutoCameraUpdater::applyWater() {
    Environment& environment = Environment::current();
    environment.fogStart = kMurkStart;
    environment.fogEnd = hasClearWater() ? 140 : 40;
    cam->farClip = environment.fogEnd + kClipBeyondMurk;
    cam->background = kDeepWater;
    cam->clear = CameraClear::Color;
}

}  // namespace skerry::game
