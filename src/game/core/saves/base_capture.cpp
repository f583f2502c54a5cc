/*
 * Copies the running world into a `SavedBase` value, which `encodeWorld` then turns into the bytes
 * of a file. `captureBase` first tests for what it cannot do without, then gathers header, hour,
 * player, inventory, parts, pickups, stations and bots, with small helpers building the larger
 * records. The player, the building system and the constructing system are taken as present, so
 * the caller has to test for them beforehand, as `encodeWorld` does. The world itself is only
 * read.
 */
#include "engine/render/camera.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/building/stations/cooker.h"
#include "game/building/stations/palm_box.h"
#include "game/building/stations/seed_box.h"
#include "game/building/stations/water_purifier.h"
#include "game/characters/character.h"
#include "game/core/saves/base_snapshot.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_main.h"
#include "game/items/box_of_items.h"
#include "game/items/floating_items_system.h"
#include "game/items/item_pickup.h"
#include "game/items/system_inventory.h"
#include "game/modes/ai/character_ai.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/player_character.h"
#include "game/world/system_time_of_day.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

SavedBase::Pose poseOf(const Component& component) {
    return {component.object()->position(), component.object()->rotation()};
}

SavedBase::Player capturePlayer(const PlayerCharacter& player) {
    SavedBase::Player saved;
    saved.position = player.object()->position();
    // Without a main camera the record keeps its default rotation, and the save goes on.
    if (const Ref<Camera> camera = Camera::main()) saved.cameraRotation = camera->object()->rotation();
    saved.cameraPitch = player.getRotX();
    saved.cameraYaw = player.getRotY();
    saved.health = player.ch->health;
    saved.food = PlayerLifeFunctionsSystem::Singleton->food;
    saved.drink = PlayerLifeFunctionsSystem::Singleton->drink;
    return saved;
}

// A part is stored by type, grid cell and rotation index instead of a free pose, because
// `spawnPart` puts it back through the grid.
SavedBase::Part capturePart(const Buildable& part) {
    SavedBase::Part saved{.type = part.type, .cell = part.cell(), .rotIndex = part.rotIndex, .health = part.health};
    part.writeLinks(saved.links);
    return saved;
}

/// Not held by a character, not food on a cooker, and not sunk.
bool isLyingAbout(const ItemPickup& pickup) {
    // An item exactly at the water level still counts: with the level at 0, one at height 0 is
    // saved and one at -0.2 is left out. Floating items go through the same test.
    return !pickup.getInParent<Character>() && !pickup.getInParent<Cooker>() &&
           pickup.object()->position().y >= System_Water::getWaterLevel();
}

SavedBase::Pickup capturePickup(const ItemPickup& pickup) {
    SavedBase::Pickup saved{.pose = poseOf(pickup),
                            .count = pickup.count,
                            .type = pickup.itemType,
                            .floating = pickup.isFloatingItem(),
                            .droppedByPlayer = pickup.bDroppedByPlayer};
    // A reference to the net would mean nothing after a reload, so the grid cell of the
    // `Buildable` that holds the net is stored, and `restorePickup` looks the catcher up there.
    // With no net, or a net under no `Buildable`, `netCell` is not assigned.
    if (const Ref<Buildable> catcher = pickup.ownerNet ? pickup.ownerNet->getInParent<Buildable>() : nullptr)
        saved.netCell = catcher->cell();
    return saved;
}

// The record already holds the alternative that `stationRecordFor` chose for the type, so at most
// one of these tests succeeds, and the object must then have the matching component. A record of
// any other alternative stays as it was.
void saveObjectState(StationRecord& record, const Object& station) {
    if (auto* cooker = std::get_if<CookerRecord>(&record)) station.get<Cooker>()->writeTo(*cooker);
    if (auto* purifier = std::get_if<PurifierRecord>(&record)) station.get<WaterPurifier>()->writeTo(*purifier);
    if (auto* palm = std::get_if<PalmBoxRecord>(&record)) station.get<PalmBox>()->writeTo(*palm);
    if (auto* plants = std::get_if<SeedBoxRecord>(&record)) station.get<SeedBox>()->writeTo(*plants);
}

SavedBase::Construct captureConstruct(const Constructable& placed) {
    SavedBase::Construct saved{.type = placed.type, .pose = poseOf(placed), .station = stationRecordFor(placed.type)};
    if (const Ref<BoxOfItems> box = placed.get<BoxOfItems>()) box->writeTo(saved.contents);
    saveObjectState(saved.station, *placed.object());
    return saved;
}

SavedBase::Bot captureBot(const Character& bot) {
    SavedBase::Bot saved{
        .pose = poseOf(bot), .weapon = bot.getCurWeaponItemType(), .health = bot.health, .team = bot.team};
    // A bot without an AI keeps the record's default task, and one without clothes the default
    // outfit and colours.
    if (bot.myAI) saved.task = bot.myAI->currentTask;
    if (const Ref<CharacterClothes> clothes = bot.get<CharacterClothes>()) {
        // Both lists run shirt, legs, shoes, and `dress` unpacks them by position, so a change of
        // order here must be made there too.
        saved.clothes = {clothes->curShirt, clothes->curLegs, clothes->curShoe};
        saved.clothColors = {System_Main::ColorToClothColorId(clothes->lastColor_shirt),
                             System_Main::ColorToClothColorId(clothes->lastColor_legs),
                             System_Main::ColorToClothColorId(clothes->lastColor_shoe)};
        saved.skinColor = System_Main::SkinColorToId(clothes->lastColor_skin);
    }
    return saved;
}

}  // namespace

SavedBase captureBase() {
    // `capturePlayer` reads food and drink from this system and health from `ch`, so the tests
    // come before any record is built. When one of them throws, `encodeWorld` returns no bytes and
    // the former file stays in place.
    if (!PlayerLifeFunctionsSystem::Singleton) throw DataError("no life functions to save");
    if (!System_Inventory::singleton) throw DataError("no inventory to save");
    if (!PlayerCharacter::Singleton->ch) throw DataError("no character of the player to save");
    SavedBase base;
    // `Wrapper_Load` puts the level and seed of a stored header back into these same fields, so a
    // base that is loaded and saved again keeps its terrain.
    base.header.mapScene = Scene_Play::requestedMapName;
    base.header.terrainLevel = Scene_Play::pref_randomTerrainPellgrimLevel;
    base.header.terrainSeed = Scene_Play::pref_randomTerrainPellgrimSeed;
    Log::info("Writing save - scene {}, Pellgrim level {}, {}", base.header.mapScene, base.header.terrainLevel,
              base.header.terrainSeed);

    if (const Ref<DaySky> sky = System_TimeOfDay::sky()) base.hour = sky->hour;
    base.player = capturePlayer(*PlayerCharacter::Singleton);
    for (const SlotPtr& slot : System_Inventory::singleton->slots) base.inventory.push_back(*slot);
    for (const Ref<Buildable>& part : BuildSystem::Singleton->build) base.parts.push_back(capturePart(*part));
    for (const Ref<ItemPickup>& pickup : findComponents<ItemPickup>()) {
        if (isLyingAbout(*pickup)) base.pickups.push_back(capturePickup(*pickup));
    }
    for (const Ref<Constructable>& placed : ConstructingSystem::Singleton->constructed) {
        // The size before the push is the index this station is about to get, so the first one
        // logs 0. `restoreConstructs` counts from 0 as well when it reports a failure.
        Log::info("Saving constructible {}, type {} code {}", base.constructs.size(), nameOf(placed->type),
                  static_cast<int>(placed->type));
        base.constructs.push_back(captureConstruct(*placed));
    }
    // Only the bots returned for `Reds` are stored. `restoreBase` removes every bot before it
    // spawns the stored ones, so those of other teams do not come back.
    for (const Ref<Character>& bot : Character::getAliveCharsAIsFromTeam(AITeam::Reds))
        base.bots.push_back(captureBot(*bot));
    return base;
}

}  // namespace skerry::game
