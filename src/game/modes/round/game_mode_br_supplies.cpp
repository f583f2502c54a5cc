/*
 * Supplies the round with items: timed air drops during play, and loot scattered over the map at
 * its start. updateAirdropTimer counts down, asks dropTarget for a place and sends the plane,
 * while the distribute methods draw places and let small helpers draw what falls there. Both sides
 * accept that a place may not be found and then skip that drop instead of trying again.
 * getRandomPosOnNavMesh does the hard part of finding ground that can be reached, and
 * getRandomAIPosInsideSafeZone does similar work for bots.
 */
#include <array>
#include <optional>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/items/item_displays.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/mode_support.h"
#include "game/modes/raids/air_drop_manager.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/game_zone.h"
#include "game/modes/round/map_rules.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/world/terrain/terrain_manager.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

constexpr float kLootDropHeight = 4;
constexpr std::array kMaterials{ItemType::Scrap, ItemType::Stone, ItemType::Leaves, ItemType::Rope};
constexpr std::array kMedicine{ItemType::Bandage, ItemType::FirstAidKit, ItemType::Pills};

bool hasTimedAirDrops() {
    const bool isWithheld = !UI_MainMenu::bIsReleased && System_Main::targetGame == TargetGame::ORVEX;
    return !isWithheld && !isEdition(7);
}

std::string airDropNotice() {
    const bool jokes = isEdition(1) || (isEdition(10) && UI_MainMenu::bAllowChars);
    return jokes ? "Your parcel is out for delivery. Mind your head!" : "Airdrop is on the way!";
}

// The point has height 0. Nothing is returned without a manager or when the index is past the last
// area, and the callers then keep the target they had.
std::optional<Vec3> pointInDropArea(int index) {
    const auto areas = AirDropSpawnAreaManager::singleton;
    if (!areas || index >= static_cast<int>(areas->spawnAreas.size())) return std::nullopt;
    const Bounds area = areas->spawnAreas[index]->bounds();
    return Vec3{Random::range(area.min.x, area.max.x), 0, Random::range(area.min.z, area.max.z)};
}

/// Nothing when this drop is skipped.
std::optional<Vec3> dropTarget() {
    // This default is refined step by step, and a later rule overrides an earlier one: mode first,
    // then map, then open world, then generated island.
    Vec3 target{Random::range(400, 600), 0, Random::range(400, 600)};
    if (System_AirDrop::airDropMgr) {
        if (GameMode_Base::isMode(MazeGame)) {
            target = SpawnPoint::GetRandomSpawnPointForTeam(AITeam::None);
        } else if (GameMode_Base::isMode(Arena) || isCastleMap()) {
            const auto place = AI_RandomTarget::getRandomRandomTarget();
            if (!place) return std::nullopt;
            target = place->object()->position();
        } else if (GameMode_Base::isMode(TankAttack)) {
            if (!AirDropSpawnAreaManager::singleton) return std::nullopt;
            // The drop follows the attack: with two flags captured, the area with index 2 is used.
            target = pointInDropArea(FlagOneTimeCapture::getTriggeredCount()).value_or(target);
        }
    }
    if (isMap({"Tarvian", "NewMap"})) target = pointInDropArea(0).value_or(target);
    if (isOpenWorldMap()) target = System_GameZone::getRandomPointWithinZone(1);
    if (isGeneratedIslandMap()) {
        const auto terrain = TerrainManager::instance;
        const auto player = localPlayer();
        // The call writes its result into target, a point asked for between 50 and 250 from the
        // player.
        if (!terrain || !player || !terrain->getRandomPointOnTerrain(player->object()->position(), 50, 250, target))
            return std::nullopt;
    }
    // Whatever point was found above, these modes get no timed drop.
    if (GameMode_Base::isAnyMode({DefendBeach, DropOutGame, OceanSurvival})) return std::nullopt;
    return target;
}

bool canScatterMaterials() {
    return ItemManager::Singleton && !TerrainGeneratorStateAccess::isLoading();
}

bool canScatterBattleLoot() {
    return canScatterMaterials() && !isGeneratedIslandMap() && !GameMode_Base::isMode(BaseBuilding);
}

// ItemManager::Singleton is used unchecked, so callers must have passed canScatterMaterials or
// canScatterBattleLoot first. Each pickup takes a new number from the net item counter.
void dropItem(ItemType type, Vec3 place, int count = 1) {
    ItemManager::Singleton->instantiateItemPickupAndSetupPhysics(type, place, count,
                                                                 ItemPickup::getAndIncreaseNetItemCounter(), -1);
}

std::optional<Vec3> findLootPlace() {
    const Vec3 ground = ItemsSpawnBox::Singleton ? ItemsSpawnBox::getRandomPos() : GameMode_BR::getRandomPosOnNavMesh();
    // getRandomPosOnNavMesh reports failure as the zero point, so anything within 1 of the origin
    // on both axes counts as no place.
    if (std::abs(ground.x) <= 1 && std::abs(ground.z) <= 1) return std::nullopt;
    // Items start 4 above the ground and fall; in the maze they start 14 above it.
    return ground + kUp * (kLootDropHeight + (GameMode_Base::isMode(MazeGame) ? 10 : 0));
}

/// One draw of eight: a material for each of the first four, nothing for the rest.
void maybeDropMaterial(Vec3 place) {
    const int draw = Random::range(0, 8);
    if (draw < static_cast<int>(kMaterials.size())) dropItem(kMaterials[draw], place);
}

/// One draw of eight: ammunition, each of the three medicines, or (for the other four) a gun.
void dropBattleItem(Vec3 place) {
    const int draw = Random::range(0, 8);
    if (draw == 0) {
        const ItemType ammo = GameMode_BR::getAmmo9mmOrShotgun();
        // 20, 30 or 40 rounds, as the upper bound is excluded.
        dropItem(ammo, place, 10 * Random::range(2, 5));
    } else if (draw <= static_cast<int>(kMedicine.size())) {
        // Draws 1 to 3 map to medicines 0 to 2; draws 4 to 7 go on to the guns.
        dropItem(kMedicine[draw - 1], place);
    } else if (const Ref<WeaponManager> weapons = WeaponManager::Singleton) {
        if (const auto gun = weapons->getWeaponDefForId(weapons->getRandomGunId())) dropItem(gun->itemType, place);
    }
}

}  // namespace

void GameMode_BR::updateAirdropTimer() {
    // While one of these holds, the timer stands still instead of running out unseen.
    if (!hasTimedAirDrops() || !isOfflineGame() || System_Main::isPaused() || !localPlayer() ||
        TerrainGeneratorStateAccess::isLoading())
        return;
    timeUntilNextAirDrop -= gameDelta();
    if (timeUntilNextAirDrop >= 0) return;
    // The wait grows with the count: 20 to 60 seconds at the first, 60 to 180 at the third. It is
    // set before a target is sought, so a skipped drop counts too and is not retried on the next
    // update.
    timeUntilNextAirDrop = Random::range(20.f, 60.f) * static_cast<float>(++doneAirDrops);

    const auto target = dropTarget();
    if (!target) return;
    if (const Ref<AirDropManager> planes = System_AirDrop::airDropMgr)
        planes->doAirDrop(*target, 0, 0, AirDropMode::Items, 1);
    showNotice(airDropNotice());
}

// cnt is the number of places tried, not of items. One place can give both a material and a battle
// item, and a failed place gives nothing.
void GameMode_BR::distributeRandomItems(int cnt) {
    if (!canScatterBattleLoot()) return;
    for (int i = 0; i < cnt; ++i) {
        if (const auto place = findLootPlace()) {
            maybeDropMaterial(*place);
            dropBattleItem(*place);
        }
    }
}

void GameMode_BR::distributeRandomItemsSURVVIAL(int cnt) {
    if (!canScatterMaterials()) return;
    for (int i = 0; i < cnt; ++i) {
        if (const auto place = findLootPlace()) maybeDropMaterial(*place);
    }
}

void GameMode_BR::distributeRandomAmmo(int cnt, int countMult) {
    if (!canScatterBattleLoot()) return;
    for (int i = 0; i < cnt; ++i) {
        const Vec3 place = getRandomPosOnNavMesh() + kUp * kLootDropHeight;
        const ItemType ammo = getAmmo9mmOrShotgun();
        // With countMult 3 a pickup holds 120 to 420 rounds.
        dropItem(ammo, place, countMult * 10 * Random::range(4, 15));
    }
}

ItemType GameMode_BR::getAmmo9mmOrShotgun() {
    return percentChance(20) ? ItemType::Ammo_Shotgun : ItemType::Ammo_9mm;
}

// Tries random points until one lies near the navigation mesh, at most 200 times, and returns the
// zero point if none does.
Vec3 GameMode_BR::getRandomPosOnNavMesh() {
    constexpr int kAttempts = 200;
    constexpr float kFarthestDrift = 100;
    const LayerMask ground = Layers::mask({"Default"});
    float radius = 10;
    for (int i = 0; i < kAttempts; ++i) {
        Vec3 probe = System_GameZone::getRandomPointWithinZone(isOpenWorldMap() ? 0.5f : 0.15f);
        // The ray starts high above and takes the first ground it meets; without a hit the point
        // keeps the height it came with.
        if (const auto hit = Physics::raycast({probe + kUp * 1000.f, kDown}, 2000, ground)) probe = hit->point;
        // Searching from below finds the floors of houses, and not only their roofs.
        probe.y -= static_cast<float>(Random::range(0, 100));
        const auto found = Navigation::nearestPoint(probe, radius);
        if (!found) {
            // The radius stays widened for later tries: 10, 30, 50, and 110 after five misses.
            radius += 20;
        } else if (length(flat(*found - probe)) <= kFarthestDrift) {
            return *found;
        }
    }
    return kZero;
}

Vec3 GameMode_BR::getRandomAIPosInsideSafeZone() {
    constexpr int kAttempts = 5;
    Vec3 result;
    for (int i = 0; i < kAttempts; ++i) {
        const auto start = nearestWalkablePoint(System_GameZone::getRandomPointWithinZone(1));
        if (!start) continue;
        // The shift of up to 100 may leave the zone, hence the check below. If no walkable point
        // is near, the earlier result stays.
        result =
            nearestWalkablePoint(*start + Vec3{Random::range(-100, 100), 0, Random::range(-100, 100)}).value_or(result);
        const Ref<GameZone> zone = System_GameZone::gameZone;
        if (!zone || zone->distanceFromCenter(result) < zone->radius) break;
    }
    // After five tries the last candidate is returned, even if it lies outside the zone.
    return result;
}

}  // namespace skerry::game
