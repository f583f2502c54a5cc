/*
 * Keeps one of two sea planes centred under the main camera, at a height taken from the map or
 * from waterLevel. Water_Manager picks the plane from the water quality setting, sizes it by the
 * camera's far clip and moves it each frame, turning it over when the eye is below. Daytime writes
 * colour, scroll offsets and transparency into the surface's material, and DeleteWater tears down
 * the manager with both planes.
 */
#include "game/world/water/water_manager.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/display/auto_camera_updater.h"
#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/world/system_time_of_day.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

struct FixedLevel {
    std::string_view map;
    float level;
};

constexpr std::array kFixedLevels{
    FixedLevel{"Pallidors", -37},
    FixedLevel{"MagicCastle", 81},
    FixedLevel{"MagicCastle2", 81},
    FixedLevel{"NewMap", 39.6f},
};

constexpr float kPlaneScalePerFarClip = 1.4f;
constexpr float kOceanPlaneSink = 0.06f;
constexpr float kRaftMenuPlaneHeight = -0.05f;
constexpr float kVanishingLevel = -9999;

bool isOnOcean() {
    return Scene_Play::requestedMapName == "Ocean";
}

bool isRaftEditionMenu() {
    return isEdition(5) && Scenes::active().name() == "MainMenu";
}

Material& materialOf(const Object& plane) {
    return *plane.getInChildren<Renderer>(true)->ownMaterial();
}

void setTransparency(Material& surface, bool seenFromBelow) {
    // From below the surface is 0.6 on any map; from above it is 0.95 on Ocean and 1 elsewhere.
    surface.setFloat("_Transparency", seenFromBelow ? 0.6f : isOnOcean() ? 0.95f : 1);
}

Color surfaceColor() {
    if (isEdition(6)) return Color::bytes(126, 234, 255, 187);
    const Ref<DaySky> sky = System_TimeOfDay::sky();
    // The raft menu's fixed colour wins over the sky's, and white stands in when there is no sky.
    // The alpha is then replaced by 0.95, whereas edition 6 has returned above with its own.
    const Color color = isRaftEditionMenu() ? Color::bytes(187, 217, 217) : sky ? sky->ambientSkyColor() : Color::white;
    return color.withAlpha(0.95f);
}

}  // namespace

float Water_Manager::surfaceHeight() const {
    if (isRaftEditionMenu()) return kRaftMenuPlaneHeight;
    // With the default level of 24.2, the Ocean plane lies at 24.14.
    return isOnOcean() ? waterLevel - kOceanPlaneSink : waterLevel;
}

void Water_Manager::updateWaterPosition() {
    // This runs every frame, so on a listed map any other value written to waterLevel lasts only
    // until the next update. On other maps the level stays as it was set.
    for (const auto& [map, level] : kFixedLevels)
        if (Scene_Play::requestedMapName == map) waterLevel = level;
    // Obvious fault: before a water quality has chosen a plane there is none to place.
    if (!activeWater) return;

    const Ref<Camera> camera = Camera::main();
    const Vec3 eye = camera ? camera->object()->position() : kZero;
    const bool submerged = eye.y < surfaceHeight();
    // The plane takes x and z from the eye, so its edges stay equally far off wherever the camera
    // goes. The half turn about x points its upper side down at a submerged eye.
    activeWater->setPose(withY(eye, surfaceHeight()), submerged ? euler(180, 0, 0) : kNoRotation);
    if (activeWater == water_pro) setTransparency(materialOf(*water_pro), submerged);
}

void Water_Manager::UpdaterWaterQuality() {
    // Hidden before the choice, so a switch never leaves both planes showing. A quality other than
    // 0 or 1 keeps the previous plane, which is shown again below.
    if (activeWater) activeWater->setActive(false);
    const int quality = System_Settings::GetWaterQuality();
    if (quality == 0) activeWater = water_pro;
    if (quality == 1) activeWater = water_simply;
    // Obvious fault: a setting out of range before any plane was chosen leaves none to show.
    if (!activeWater) return;
    // The size follows the view: a far clip of 1000 gives a scale of 1400. That is why
    // OnSettingsChanged comes here for the draw distance too.
    activeWater->setLocalScale(Vec3(kPlaneScalePerFarClip * AutoCameraUpdater::getCameraFarClip()));
    activeWater->setActive(true);
}

void Water_Manager::destroyManagerAndWaters() {
    System_Water::SetWaterLevel(kVanishingLevel);
    for (const Ref<Object>& plane : {water_simply, water_pro})
        if (plane) plane->destroy();
    object()->destroy();
}

void Water_Manager::OnSettingsChanged(std::string_view name) {
    if (name == setting::kDrawDistance || name == setting::kWaterQuality) UpdaterWaterQuality();
}

void Water_Manager::onCreate() {
    if (System_Water::singleton) System_Water::singleton->waterManager = this;
    // The plane has to be chosen first, because updateWaterPosition places nothing while
    // activeWater is empty.
    UpdaterWaterQuality();
    updateWaterPosition();
}

void Water_Manager::onEnable() {
    System_Settings::eventHandlers.AddHandler(this);
}

void Water_Manager::onDisable() {
    System_Settings::eventHandlers.RemoveHandler(this);
}

void Water_Manager::describe(Fields<Water_Manager>& fields) {
    fields.add("water_simply", &Water_Manager::water_simply)
        .add("water_pro", &Water_Manager::water_pro)
        .add("waterLevel", &Water_Manager::waterLevel);
}

void Daytime::onUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !WaterMat) return;
    const Vec3 eye = camera->object()->position();
    const bool submerged = eye.y <= System_Water::getWaterLevel();
    Material& surface = materialOf(*WaterMat);
    surface.setColor("_Col", surfaceColor());
    surface.setFloat("_MoveDeltaX", eye.x);
    // A half turn about x, as the submerged plane gets, keeps the x axis but reverses z, so only
    // the z offset changes sign.
    surface.setFloat("_MoveDeltaZ", submerged ? -eye.z : eye.z);
    surface.setFloat("_DrawDistScale", System_Settings::GetDrawDistance());
    setTransparency(surface, submerged);
}

void Daytime::describe(Fields<Daytime>& fields) {
    fields.add("WaterMat", &Daytime::WaterMat);
}

void DeleteWater::deleteWater() {
    // The timers in onStart call this four times, so it has to do nothing when there is no water
    // to remove.
    if (System_Water::isWaterEnabled()) System_Water::singleton->waterManager->destroyManagerAndWaters();
}

void DeleteWater::onStart() {
    // The water's scene may arrive after the map's.
    for (const float delay : {0.1f, 0.25f, 0.5f, 1.f}) callAfter(delay, &DeleteWater::deleteWater);
}

}  // namespace skerry::game
