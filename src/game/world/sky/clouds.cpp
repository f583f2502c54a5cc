/*
 * Keeps a pool of drifting clouds around the camera, feeds the material of the high cloud dome and
 * gives two editions their own atmosphere. The pool is rebuilt, with its clouds inactive, when the
 * draw distance or the clouds setting changes. In a frame, active clouds first drift with the
 * wind, those too far from the camera are switched off, and the inactive ones then look for a new
 * place. A cloud's active flag is thus the state that the steps share: an inactive cloud is free
 * to be placed and doesn't count as a neighbour.
 */
#include "game/world/sky/clouds.h"

#include <algorithm>
#include <ranges>

#include "engine/render/camera.h"
#include "game/core/display/auto_camera_updater.h"
#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/world/system_time_of_day.h"

namespace skerry::game {
namespace {

constexpr float kWindSpeed = 1.5f;
constexpr float kHeightSpread = 20;
constexpr int kPlacementTries = 10;

// The requested map decides first, then the game mode; the height set on the component is used
// only when neither has one of its own.
float cloudHeightOr(float usual) {
    const std::string& map = Scene_Play::requestedMapName;
    if (map == "MagicCastle" || map == "MagicCastle2" || map == "MagicCastle3") return 150;
    if (map == "WorldTest") return 300;
    return Scene_Play::prefs_singleplayer_gamemode_id == AIGameMode::TankAttack ? 150 : usual;
}

Color cloudColor() {
    const Ref<DaySky> sky = System_TimeOfDay::sky();
    return sky && Scenes::active().name() != "MainMenu" ? sky->ambientSkyColor() : Color::white;
}

float randomSign() {
    return Random::range(0, 2) == 0 ? -1.f : 1.f;
}

std::vector<Vec3> activeAmong(const std::vector<Ref<Object>>& clouds) {
    std::vector<Vec3> positions;
    for (const Ref<Object>& cloud : clouds)
        if (cloud->isActiveSelf()) positions.push_back(cloud->position());
    return positions;
}

}  // namespace

void CloudsGen::UpdateStreamDist() {
    // The extra radius keeps a new cloud's body beyond the far clip. With a far clip of 500 and a
    // radius of 75, clouds come in from 575 metres and go out at 800.
    const float ringStart = AutoCameraUpdater::getCameraFarClip() + maxCloudRadius;
    const bool on = System_Settings::GetCloudsState() > 0;
    if (ringStart == streamInDist && on == cloudsEnabled) return;

    // The list is emptied before the clouds are destroyed, so it never holds a destroyed one. With
    // clouds off it stays empty.
    for (const Ref<Object>& cloud : std::exchange(clouds, {})) cloud->destroy();
    isAnyActiveCloud = false;
    enableStreamInHack = true;
    for (int i = 0; on && i < maxClouds; ++i)
        clouds.emplace_back(instantiate(cloudTemplate, container))->setActive(false);
    streamInDist = ringStart;
    streamOutDist = ringStart + 3 * maxCloudRadius;
    cloudsEnabled = on;
}

bool CloudsGen::IsAnyCloudNearPoint(Vec3 p) const {
    return std::ranges::any_of(activeAmong(clouds),
                               [&](const Vec3& cloud) { return distance(cloud, p) < maxCloudRadius; });
}

void CloudsGen::drift(Object& cloud, Vec3 eye) const {
    // Only the horizontal distance counts, as in randomSpot, so a cloud's height can't push it
    // over the limit.
    if (length(flat(cloud.position() - eye)) > streamOutDist)
        cloud.setActive(false);
    else if (cloud.isActiveSelf())
        cloud.moveBy(windDirection * kWindSpeed * Time::delta());
}

Vec3 CloudsGen::randomSpot(Vec3 eye) const {
    const float angle = static_cast<float>(90 - Random::range(0, 360)) * kDegToRad;
    // A tenth short of the limit, so that a new cloud isn't switched off again at once: 720 metres
    // for a limit of 800. A fresh sky uses the inner half instead, from 0 to 360.
    const float outermost = 0.9f * streamOutDist;
    const float reach = enableStreamInHack ? Random::range(0.f, outermost / 2) : Random::range(streamInDist, outermost);
    // The signs only mirror the spot about the eye; its horizontal distance stays equal to reach.
    const float x = eye.x + reach * std::cos(angle) * randomSign();
    const float z = eye.z + reach * std::sin(angle) * randomSign();
    return {x, height + Random::range(-kHeightSpread, kHeightSpread), z};
}

// Tries several random spots, drops those within maxCloudRadius of an active cloud, and keeps the
// one whose farthest active cloud is farthest away. It is empty if no try fits, and the cloud then
// stays inactive until the next frame tries again.
std::optional<Vec3> CloudsGen::findRoom(Vec3 eye) const {
    const std::vector<Vec3> others = activeAmong(clouds);
    if (others.empty()) return randomSpot(eye);
    std::optional<Vec3> best;
    // Below any distance, so the first spot that fits is taken.
    float bestReach = -1;
    for (int i = 0; i < kPlacementTries; ++i) {
        const Vec3 spot = randomSpot(eye);
        float reach = 0;
        for (const Vec3& other : others) reach = std::max(reach, distance(other, spot));
        if (reach <= bestReach || IsAnyCloudNearPoint(spot)) continue;
        best = spot;
        bestReach = reach;
    }
    return best;
}

void CloudsGen::place(Object& cloud, Vec3 eye) {
    const std::optional<Vec3> spot = findRoom(eye);
    if (!spot) return;
    cloud.setActive(true);
    cloud.setLocalScale(Vec3(Random::range(minCloudRadius, maxCloudRadius)));
    cloud.setPosition(*spot);
    cloud.setYaw(static_cast<float>(Random::range(0, 360)));
    isAnyActiveCloud = true;
}

void CloudsGen::OnSettingsChanged(std::string_view name) {
    if (name == setting::kDrawDistance || name == setting::kClouds) UpdateStreamDist();
}

void CloudsGen::onStart() {
    height = cloudHeightOr(height);
    UpdateStreamDist();
}

void CloudsGen::onUpdate() {
    if (!cloudsEnabled) return;
    cloudsMat->setColor("_Col", cloudColor());
    const Ref<Camera> camera = Camera::main();
    const Vec3 eye = camera ? camera->object()->position() : kZero;
    for (const Ref<Object>& cloud : std::ranges::reverse_view(clouds)) drift(*cloud, eye);
    // A second pass, so that clouds switched off just now can be placed in the same frame. Each
    // one placed becomes active and is a neighbour to those after it.
    for (const Ref<Object>& cloud : std::ranges::reverse_view(clouds))
        if (!cloud->isActiveSelf()) place(*cloud, eye);
    // Holds for one frame only; later clouds come in through the distant ring.
    enableStreamInHack = false;
}

void CloudsGen::describe(Fields<CloudsGen>& fields) {
    fields.add("cloudTemplate", &CloudsGen::cloudTemplate)
        .add("container", &CloudsGen::container)
        .add("cloudsMat", &CloudsGen::cloudsMat)
        .add("minCloudRadius", &CloudsGen::minCloudRadius)
        .add("maxCloudRadius", &CloudsGen::maxCloudRadius)
        .add("height", &CloudsGen::height)
        .add("windDirection", &CloudsGen::windDirection)
        .add("maxClouds", &CloudsGen::maxClouds);
}

void CloudsDome::onCreate() {
    // Lets the system's SetClouds and SetCloudsShadow reach this dome. The system must have loaded
    // before.
    if (System_TimeOfDay::singleton) System_TimeOfDay::singleton->clouds = this;
}

void CloudsDome::onUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!TOD_Manager || !camera || !material || !cloudsTexture) return;
    object()->setPosition(camera->object()->position());
    // Written anew each frame, so a changed field, such as the shadow set by the system, shows
    // without further calls.
    material->setColor("_CloudsColor", Color::white);
    material->setTexture("_CloudsTex", cloudsTexture);
    material->setVector("_CloudsSize", Vec4(cloudsSize, 0, 0));
    material->setVector("_CloudsOffset", Vec4(cloudsOffset, 0, 0));
    material->setVector("_CloudsSpeed", Vec4(cloudsSpeed, 0, 0));
    material->setFloat("_Sharpness", sharpness);
    material->setFloat("_Density", density);
    material->setFloat("_CloudsShadow", cloudsShadow);
}

void CloudsDome::describe(Fields<CloudsDome>& fields) {
    fields.add("TOD_Manager", &CloudsDome::TOD_Manager)
        .add("material", &CloudsDome::material)
        .add("cloudsTexture", &CloudsDome::cloudsTexture)
        .add("cloudsSize", &CloudsDome::cloudsSize)
        .add("cloudsOffset", &CloudsDome::cloudsOffset)
        .add("cloudsSpeed", &CloudsDome::cloudsSpeed)
        .add("sharpness", &CloudsDome::sharpness)
        .add("density", &CloudsDome::density)
        .add("cloudsShadow", &CloudsDome::cloudsShadow);
}

void AtollSky::onCreate() {
    if (!isEdition(6, 7)) return;
    // As an atmosphere, the sky goes again with the scene.
    const Ref<Atmosphere> air = object()->add<Atmosphere>();
    // Kept off while its fields are filled, so that it is switched on with the sky already in
    // place.
    air->setEnabled(false);
    air->sky = mat;
    if (isEdition(7)) air->skyAmbient = {0.1524654f, 0.1938488f, 0.3455882f};
    air->setEnabled(true);
}

}  // namespace skerry::game
