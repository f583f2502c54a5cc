/*
 * Launches the planes of air drops and holds the prefabs for planes and crates. doAirDrop works
 * out a start point and hands the order to a new plane, which then flies and drops by itself,
 * taking its crate from the manager in System_AirDrop::airDropMgr. The manager enters itself there
 * in onStart, and RemoveAirDropsSystem takes it out again on maps without drops.
 */
#include "game/modes/raids/air_drop_manager.h"

#include <cstdint>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/building/constructing_system.h"
#include "game/characters/character.h"
#include "game/modes/mode_support.h"
#include "game/modes/raids/air_drop_box.h"
#include "game/modes/raids/air_drop_plane.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/map_rules.h"
#include "game/world/system_water.h"

namespace skerry::game {

namespace {

constexpr float kFallingPlaneHeight = 100;
constexpr float kFallingPlaneDistance = 1500;

// The first match wins, so a plane in Player mode keeps its height on every map. These are world
// heights, not heights above the target.
float flightHeight(AirDropMode mode) {
    if (mode == AirDropMode::Player) return kFallingPlaneHeight;
    if (isCastleMap() || isMap({"NewMap"})) return 180;
    if (GameMode_Base::isMode(AIGameMode::TankAttack)) return 200;
    return isOpenWorldMap() ? 230 : 90;
}

/// -20 to 19 m. Every client of a match must come to the same figure, so the product wraps in 32 bits.
float heightVariation(int startTime) {
    // For a startTime of 7 the product is 861, the remainder 21 and the result 1. A wrapped
    // product can be negative; std::abs brings its remainder back to 0 to 39.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(startTime) * 123u);
    return static_cast<float>(std::abs(product % 40) - 20);
}

// Each try looks within a wider circle, from 10 units at the first to 533.5 at the last, so near
// places are favoured. Empty when all 350 tries fail.
std::optional<Vec3> findDryGroundNear(Vec3 place) {
    constexpr int kTries = 350;
    const LayerMask ground = Layers::mask({"Default", "Buildable"});
    for (int i = 0; i < kTries; ++i) {
        const float spread = 10 + 1.5f * static_cast<float>(i);
        const Ray airRay{place + kUp * 1000.f + flat(Random::inUnitSphere()) * spread, kDown};
        const auto hit = Physics::raycast(airRay, 2000, ground);
        if (hit && hit->point.y > System_Water::getWaterLevel() &&
            ConstructingSystem::canAirDropToThisPosXZ(hit->point)) {
            return hit->point;
        }
    }
    return std::nullopt;
}

}  // namespace

Ref<AirDropPlane> AirDropManager::doAirDrop(Vec3 target, int boxID, int startTime, AirDropMode mode, int modeRepeats) {
    if (prefabsForPlanes.empty() || isMap({"Pizzeria"})) return nullptr;
    const int models = static_cast<int>(prefabsForPlanes.size());
    const float range = mode == AirDropMode::Player ? kFallingPlaneDistance : 1000 + Random::range(0.f, 400.f);
    // The bearing points from the target to the start, so the plane must look along its negative
    // to pass over the target.
    const Vec3 bearing = euler(0, static_cast<float>(startTime % 360), 0) * kForward;
    const Vec3 start = withY(target + bearing * range, flightHeight(mode) + heightVariation(startTime));

    // Adding the count before the second remainder keeps the index valid for a negative startTime:
    // with 3 models, -1 gives 2.
    const auto plane =
        instantiate(prefabsForPlanes[(startTime % models + models) % models], start, lookRotation(-bearing));
    plane->object()->setLocalScale(Vec3{planeScale});
    // The plane's onStart reads the mode to light the burning wing, so the order is filled in
    // right here.
    plane->mode = mode;
    plane->modeRepeats = modeRepeats;
    plane->target = target;
    plane->startTime = startTime;
    plane->boxID = boxID;
    return plane;
}

// The startTime of 0 makes these flights alike: first plane model, bearing 0, and 20 below the
// usual height, such as 70 instead of 90.
bool AirDropManager::doAirDropForPlayer() {
    const auto player = localPlayer();
    const auto ground = player ? findDryGroundNear(player->object()->position()) : std::nullopt;
    // Obvious fault: where no plane may fly, telling the player that his paid crate is on the way would report a
    // failure as success.
    const bool isSent = ground && doAirDrop(*ground, 0, 0, AirDropMode::Items, 1);
    showNotice(isSent ? "Airdrop is on the way!" : "Something went wrong!");
    return isSent;
}

void AirDropManager::onStart() {
    System_AirDrop::airDropMgr = this;
}

void AirDropManager::describe(Fields<AirDropManager>& fields) {
    fields.add("prefabsForPlanes", &AirDropManager::prefabsForPlanes)
        .add("prefabsForBoxes", &AirDropManager::prefabsForBoxes)
        .add("planeScale", &AirDropManager::planeScale);
}

void System_AirDrop::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_AirDrop");
}

void AirDropSpawnAreaManager::onCreate() {
    singleton = this;
    for (const auto& area : spawnAreas) {
        if (const auto renderer = area->get<MeshRenderer>()) renderer->setEnabled(false);
        area->object()->setLayer(Layers::named("AirDropSpawnArea"));
    }
}

void AirDropSpawnAreaManager::describe(Fields<AirDropSpawnAreaManager>& fields) {
    fields.add("spawnAreas", &AirDropSpawnAreaManager::spawnAreas);
}

void RemoveAirDropsSystem::onUpdate() {
    // Looks again each frame until a manager has entered itself, so it does not matter which of
    // the two starts first. The exchange empties the shared reference before the manager is
    // destroyed.
    if (const auto manager = std::exchange(System_AirDrop::airDropMgr, nullptr)) {
        manager->object()->destroy();
        object()->destroy();
        setEnabled(false);
    }
}

}  // namespace skerry::game
