/*
 * Rebuilds the world from a decoded `SavedBase`. `restoreBase` empties the world and then takes
 * one of two paths: the current format restores everything in a fixed order, while the old one
 * adds to the inventory and spawns parts and stations in a simpler way. Both share
 * `restorePlayer`, `spawnPart` and `furnish`, and both end their spawning with `finishBuilding`. A
 * part or station that cannot be made in the current format throws, which `readWorld` reports as a
 * failed read, while a pickup or bot that cannot be made is skipped.
 */
#include "engine/render/camera.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/constructing_system.h"
#include "game/building/stations/cooker.h"
#include "game/building/stations/palm_box.h"
#include "game/building/stations/seed_box.h"
#include "game/building/stations/water_purifier.h"
#include "game/characters/character.h"
#include "game/core/edition_looks.h"
#include "game/core/saves/base_snapshot.h"
#include "game/core/saves/data_system.h"
#include "game/core/system_main.h"
#include "game/items/box_of_items.h"
#include "game/items/floating_items_system.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/system_inventory.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/player_character.h"
#include "game/world/settling.h"
#include "game/world/system_time_of_day.h"

namespace skerry::game {
namespace {

constexpr float kNeverRemoved = -1;

/// Bases of the old format kept no health, and their player was not stopped.
void restorePlayer(const SavedBase::Player& saved, bool currentVersion) {
    PlayerCharacter& player = *PlayerCharacter::Singleton;
    player.setPlayerPosition(saved.position);
    // The stored rotation is brought back to unit length before use, as are the rotations of
    // pickups and stations further down.
    if (const Ref<Camera> camera = Camera::main()) camera->object()->setRotation(normalize(saved.cameraRotation));
    player.setRotX(saved.cameraPitch);
    player.setRotY(saved.cameraYaw);
    if (currentVersion) {
        player.clearVelocity();
        player.ch->setHealth(saved.health);
    }
    PlayerLifeFunctionsSystem::Singleton->food = saved.food;
    PlayerLifeFunctionsSystem::Singleton->drink = saved.drink;
}

/// Whether the building system refused the part.
bool spawnPart(const SavedBase::Part& saved) {
    const auto [x, y, z] = saved.cell;
    return BuildSystem::Singleton->spawnOnGrid(saved.type, x, y, z, saved.rotIndex, false, -1, false);
}

void restoreParts(const std::vector<SavedBase::Part>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SavedBase::Part& saved = parts[i];
        const bool refused = spawnPart(saved);
        // A refusal is tested first, because `lastSpawnedOnGrid` may then still refer to the part
        // before. The second case catches a spawn that was accepted but left no reference, which
        // the lines below would dereference.
        const std::string_view error = refused                           ? "spawnOnGrid returned true"
                                       : !BuildSystem::lastSpawnedOnGrid ? "not set ref"
                                                                         : "";
        if (!error.empty()) {
            throw DataError(format("Last spawned buildable ERROR [{}] for {}, file index {}", error,
                                   static_cast<int>(saved.type), i));
        }
        // This static reference is shared by all spawns, so it has to be read before the next part
        // is spawned.
        const Ref<Buildable> part = BuildSystem::lastSpawnedOnGrid;
        part->health = saved.health;
        // A stored link count wins over the length of the list; without one, a part with 3 stored
        // links passes 3.
        part->readLinks(saved.links, saved.linkCount.value_or(static_cast<int>(saved.links.size())));
    }
}

Ref<ItemPickup> spawnPickup(const SavedBase::Pickup& saved) {
    const ItemManager& items = *ItemManager::Singleton;
    // Each pickup gets a fresh id, since `capturePickup` stores none. The id is used up even if
    // the spawn then fails.
    const int id = ItemPickup::getAndIncreaseNetItemCounter();
    // Items that do not float are spawned with physics set up and given
    // `EnablePhysicsWhenTerrainIsReady`. Floating ones take the plain spawn below, have their
    // scale fixed and join the list of `FloatingItemsSystem`; without that system they still
    // exist, but are in no such list.
    if (!saved.floating) {
        const auto pickup =
            items.instantiateItemPickupAndSetupPhysics(saved.type, saved.pose.position, saved.count, id, kNeverRemoved);
        if (pickup) pickup->object()->add<EnablePhysicsWhenTerrainIsReady>();
        return pickup;
    }

    const auto pickup = items.instantiateItemPickup(saved.type, saved.pose.position, saved.count, id, kNeverRemoved);
    if (!pickup) return nullptr;
    ScalesHelper::fixWorldItemScale(pickup);
    if (FloatingItemsSystem::Singleton) {
        FloatingItemsSystem::Singleton->floating.push_back(pickup);
    } else {
        Log::info("Warning:FloatingItemsSystem is NULL!");
    }
    return pickup;
}

void restorePickup(const SavedBase::Pickup& saved) {
    const Ref<ItemPickup> pickup = spawnPickup(saved);
    if (!pickup) return;
    if (saved.netCell) {
        const auto [x, y, z] = *saved.netCell;
        // The catcher can only be found if the parts already stand. If the cell holds none, the
        // pickup is kept and its `ownerNet` is left alone.
        if (const Ref<Buildable> catcher = BuildSystem::Singleton->findBuild(x, y, z, BuildableType::Floor_Catcher)) {
            pickup->ownerNet = catcher->getInChildren<CatcherNet>();
        }
    }
    pickup->object()->setRotation(normalize(saved.pose.rotation));
}

// Counterpart of `saveObjectState`. The record comes from the file and the component from the
// object just made, so the two must agree on the kind of station.
void loadObjectState(const StationRecord& record, const Object& station) {
    if (const auto* cooker = std::get_if<CookerRecord>(&record)) station.get<Cooker>()->readFrom(*cooker);
    if (const auto* purifier = std::get_if<PurifierRecord>(&record)) station.get<WaterPurifier>()->readFrom(*purifier);
    if (const auto* palm = std::get_if<PalmBoxRecord>(&record)) station.get<PalmBox>()->readFrom(*palm);
    if (const auto* plants = std::get_if<SeedBoxRecord>(&record)) station.get<SeedBox>()->readFrom(*plants);
}

void furnish(Object& placed, const SavedBase::Construct& saved) {
    // The pose is set before activation, so whatever runs on activation finds the object in its
    // final place.
    placed.setPose(saved.pose.position, normalize(saved.pose.rotation));
    placed.setActive(true);
    if (saved.type == ItemType::Cn_Chest) {
        const Ref<BoxOfItems> box = placed.getOrAdd<BoxOfItems>();
        // Both flags are cleared before the contents are read, so that the box is not taken for an
        // air drop's or filled at random in place of what was stored.
        box->cameFromAirDrop = box->bSetRandomContentsOnStart = false;
        box->readFrom(saved.contents);
    }
    loadObjectState(saved.station, placed);
}

void restoreConstructs(const std::vector<SavedBase::Construct>& constructs) {
    for (std::size_t i = 0; i < constructs.size(); ++i) {
        const SavedBase::Construct& saved = constructs[i];
        const Ref<Object> placed = ConstructingSystem::Singleton->instantiateConstructable(saved.type);
        if (!placed) {
            const Vec3 at = saved.pose.position;
            // The number in the message counts from 0: the last of 5 stations is reported as "4 of
            // 5".
            throw DataError(format(
                "READ: Failed to create object for {} at ({:.1f}, {:.1f}, {:.1f}) for constructible number {} of {}",
                nameOf(saved.type), at.x, at.y, at.z, i, constructs.size()));
        }
        furnish(*placed, saved);
    }
}

void dress(CharacterClothes& clothes, const SavedBase::Bot& saved) {
    const auto [shirt, legs, shoes] = saved.clothes;
    const auto [shirtColor, legsColor, shoesColor] = saved.clothColors;
    clothes.setShirt(shirt);
    clothes.setLegs(legs);
    clothes.setShoes(shoes);
    clothes.setShirtColor(System_Main::ClothColorIdToColor(shirtColor));
    clothes.setLegsColor(System_Main::ClothColorIdToColor(legsColor));
    clothes.setShoesColor(System_Main::ClothColorIdToColor(shoesColor));
    clothes.SetSkinColor(System_Main::SkinColorIdToColor(saved.skinColor));
}

void restoreBot(const SavedBase::Bot& saved) {
    const Ref<CharacterAI> bot = AIManager::spawnAI(saved.pose.position, saved.team, saved.weapon);
    if (!bot) return;
    bot->currentTask = saved.task;
    // The leader is not part of the record, so every bot that was following is given the player's
    // character, whoever led it before.
    if (saved.task == AITask::FollowTheLeader) bot->myLeader = PlayerCharacter::Singleton->ch;
    if (const Ref<CharacterClothes> clothes = bot->get<CharacterClothes>()) dress(*clothes, saved);
}

// Runs once, after all parts and stations exist. That matters for the links: `readLinks` ran on
// each part while the later ones were still missing, and `refreshAllLinks` goes over them when the
// building is complete.
void finishBuilding() {
    BuildSystem& building = *BuildSystem::Singleton;
    building.rebatchWorld();
    building.resetNav();
    building.rebuildNav();
    building.refreshAllLinks();
}

void restoreCurrentVersion(const SavedBase& base) {
    if (const Ref<DaySky> sky = System_TimeOfDay::sky()) sky->hour = base.hour;
    restorePlayer(base.player, true);
    System_Inventory& inventory = *System_Inventory::singleton;
    // `clearAll` touches neither the inventory nor loose pickups, so both are emptied here.
    // Otherwise the stored items would be added to those already present.
    inventory.clearAllSlotsBeforeReadingSave();
    ItemPickup::deleteAllItemPickups();

    // Slots go back raw, with their slot type, in the order they were stored; the old format
    // passes only type and count to `addItem`.
    for (const InventorySlot& slot : base.inventory) inventory.addSlotRaw(slot.type, slot.slotType, slot.count);
    // Parts come before pickups, because a pickup caught in a net looks for its catcher among
    // them.
    restoreParts(base.parts);
    for (const SavedBase::Pickup& pickup : base.pickups) restorePickup(pickup);
    restoreConstructs(base.constructs);
    for (const SavedBase::Bot& bot : base.bots) restoreBot(bot);
    finishBuilding();

    // Obvious fault: as it stands, a base saved by a dead player would come back with a player of no health who still
    // walks; he is dead again instead, and offered the revival.
    if (base.player.health <= 0) PlayerCharacter::Singleton->onPlayerDeath(ItemType::None, false);
}

/// Those bases are from before guns and the wrench, so their owners are given both.
void read_oldVersion2017(const SavedBase& base) {
    System_Inventory& inventory = *System_Inventory::singleton;
    constexpr bool kQuietly = true;
    inventory.addItem(ItemType::WP_Makarov, 8, kQuietly);
    inventory.addItem(ItemType::Ammo_9mm, 64, kQuietly);
    restorePlayer(base.player, false);
    for (const InventorySlot& slot : base.inventory) inventory.addItem(slot.type, slot.count, kQuietly);
    // The answer is ignored here, so a refused part is left out and the load goes on. Health and
    // links stay as the spawn made them.
    for (const SavedBase::Part& part : base.parts) spawnPart(part);

    for (const SavedBase::Construct& saved : base.constructs) {
        // An old construct may be of a type that exists as a pickup, so that is tried first and
        // the constructing system second. Only when both give nothing does the load fail. No
        // position is passed, as `furnish` sets the pose.
        const Ref<ItemPickup> pickup = ItemManager::Singleton->instantiateItemPickup(saved.type);
        const Ref<Object> placed =
            pickup ? pickup->object() : ConstructingSystem::Singleton->instantiateConstructable(saved.type).get();
        if (!placed) throw DataError("READ: Failed to create object for " + nameOf(saved.type));
        furnish(*placed, saved);
    }
    finishBuilding();
    inventory.addItem(ItemType::WP_Wrench, 1, kQuietly);
}

}  // namespace

void restoreBase(const SavedBase& base) {
    // Parts, stations, bots and boats go before anything is spawned, so stored parts do not meet
    // the ones now standing on the grid.
    DataSystem::clearAll();
    if (base.isOld()) {
        read_oldVersion2017(base);
    } else {
        restoreCurrentVersion(base);
    }
}

}  // namespace skerry::game
