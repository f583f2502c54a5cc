#include "game/modes/round/game_zone.h"

#include "game/modes/ai/ai_markers.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/map_rules.h"

namespace skerry::game {

void GameZone::SetPos(Vec3 v) {
    object()->setPosition(v);
}

void GameZone::SetRadius(float f) {
    const bool hasLowWall = isEdition(6);
    if (hasLowWall) zoneHeight = 150;
    radius = f;
    object()->setLocalScale({2 * f, zoneHeight, 2 * f});
}

void GameZone::onCreate() {
    constexpr float kWideZoneHeight = 800;
    System_GameZone::gameZone = this;
    // The wide zones' wall takes its lower height at the next resize, as the shrink or the server sets it.
    if (isOpenWorldMap()) {
        SetPos({970, 0, 534});
        SetRadius(GameMode_BR::ZONE_START_RADIUS_OPENWORLD);
        zoneHeight = kWideZoneHeight;
    } else if (isMap({"RandomIsland", "RandomIsland_Zembra"})) {
        SetPos(kZero);
        SetRadius(1500);
        zoneHeight = kWideZoneHeight;
    } else {
        SetPos({657, 0, 485});
        SetRadius(1000);
    }
}

void GameZone::describe(Fields<GameZone>& fields) {
    fields.add("zoneHeight", &GameZone::zoneHeight).add("safeCampSpotRadius", &GameZone::safeCampSpotRadius);
}

void System_GameZone::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_GameZone");
}

bool System_GameZone::isWithinGameZone(Vec3 p) {
    return singleton && gameZone && gameZone->distanceFromCenter(p) <= gameZone->radius;
}

bool System_GameZone::isOutsideGameZone(Vec3 p) {
    return singleton && gameZone && !isWithinGameZone(p);
}

Vec3 System_GameZone::getRandomPointWithinZone(float radiusScale) {
    if (!singleton || !gameZone)
        return Vec3{Random::range(-1000, 1000), Random::range(-1000, 1000), Random::range(-1000, 1000)};
    if (const auto target = getRandomTargetWithinZone()) return target->object()->position();
    const Vec2 offset = Random::inUnitCircle() * gameZone->radius * radiusScale;
    return gameZone->object()->position() + Vec3{offset.x, 0, offset.y};
}

Ref<AI_RandomTarget> System_GameZone::getRandomTargetWithinZone(float) {
    // The list of targets is there from the first look on, so even an empty one has its random start drawn.
    if (!singleton || !gameZone) return nullptr;
    return findFromRandomStart(AI_RandomTarget::all, [](const AI_RandomTarget& target) {
        return isWithinGameZone(target.object()->position());
    });
}

void DeleteGameZone::onStart() {
    // The zone's scene may arrive after the map.
    for (const float delay : {0.1f, 0.25f, 0.5f, 1.f, 2.f}) callAfter(delay, &DeleteGameZone::deleteGameZone);
    deleteGameZone();
}

void DeleteGameZone::deleteGameZone() {
    if (!System_GameZone::gameZone) return;
    GameMode_BR::removeZoneIfPresent();
    object()->setActive(false);
    object()->destroy();
}

}  // namespace skerry::game
