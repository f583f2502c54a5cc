/*
 * Registers what server events do to the world: items, boxes, doors, buildings, stations,
 * vehicles, turrets, elements, water and the zone. Most objects are addressed by a network id at
 * the start of the payload, which is resolved when the effect runs. Spawning effects pass the
 * server's id on to the new object, and later events name it by that id. As the parameters of an
 * effect are its payload format, a changed signature changes which bytes are read.
 */
#include "game/building/build_system.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/characters/character.h"
#include "game/items/box_of_items.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/modes/mapobjects/door.h"
#include "game/modes/raids/air_drop_manager.h"
#include "game/net/events/server_events.h"
#include "game/net/net_game.h"
#include "game/net/networked_game_settings.h"
#include "game/net/objects/net_element.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

using namespace wire;
using enum ServerEvent;

constexpr float kNeverRemoved = -1;

/// An effect on the object whose id the payload begins with. An id that `find` does not know is ignored.
template <class Target, class... Fields>
auto byID(Ref<Target> (*find)(int id), void (*effect)(Target&, Fields...)) {
    // `find` is called when the effect runs, not while the payload is read, so an object made by
    // an effect that ran in between can be found.
    return [find, effect](u16 id, Fields... fields) {
        if (const Ref<Target> target = find(id)) effect(*target, fields...);
    };
}

// Items, chests and doors

void spawnItem(u16 id, ItemType type, u16 count, Vec3 position) {
    // The type decides what is made, and a pickup is the last resort. A vehicle type whose spawn
    // reports failure goes on to the later checks, so it can still end up as a pickup.
    if (VehicleManager::isVehicle(type) && NetGame::netSpawnVehicle(id, type, position, 0, 0)) return;
    if (WeaponManager::isTurret(type)) return NetGame::netSpawnTurret(id, type, position);
    if (WeaponManager::isConstructible(type)) return NetGame::netSpawnConstructible(id, type, position);
    if (ItemManager::Singleton) {
        ItemManager::Singleton->instantiateItemPickupAndSetupPhysics(type, position, count, id, kNeverRemoved);
    }
}

// It is only hidden, as the server may drop it again.
void removeItem(ItemPickup& pickup) {
    pickup.object()->setActive(false);
}

void dropItem(ItemPickup& pickup, Vec3 position) {
    // Moved before it is shown and given physics, so that a hidden pickup does not reappear at its
    // old place first.
    pickup.object()->setPosition(position);
    pickup.object()->setActive(true);
    pickup.enableRigidBody();
}

void fillBox(BoxOfItems& box, const std::vector<std::tuple<u16, u16>>& rows) {
    SlotList contents;
    // A row is sent count first and type second, the reverse of makeSlot. The type takes two bytes
    // here, while a field declared as an enum is read from one, hence the u16 and the explicit
    // conversion.
    for (const auto& [count, type] : rows) contents.push_back(makeSlot(ItemType{type}, count));
    box.setContents(std::move(contents));
}

void startSupplyDrop(u16 boxID, i32 startTime, Vec3 target) {
    if (System_AirDrop::airDropMgr)
        System_AirDrop::airDropMgr->doAirDrop(target, boxID, startTime, AirDropMode::Items, 1);
}

void addItemEvents(ServerEventTable& table) {
    table.on(SE_SpawnItem, spawnItem);
    table.on(SE_RemoveItem, byID(ItemPickup::findItemForID, removeItem));
    table.on(SE_DropItem, byID(ItemPickup::findItemForID, dropItem));
    table.on(SE_BoxContents, byID(BoxOfItems::findBoxForID, fillBox));
    table.on(SE_StartSupplyDrop, startSupplyDrop);
    table.on(SE_Door_Open, byID(Door::findDoorForID, +[](Door& door) { door.startOpening(); }));
    table.on(SE_Door_Close, byID(Door::findDoorForID, +[](Door& door) { door.startClosing(); }));
}

// Buildings and stations

// A part that we placed ourselves comes back this way, to stand again under the server's id.
void spawnBuild(u16 id, BuildableType type, u8 rotation, i16 x, i16 y, i16 z) {
    const Ref<BuildSystem> grid = BuildSystem::Singleton;
    if (!grid) return;
    try {
        // The place is cleared first, so that our own copy makes way for the server's. Both calls
        // stand inside the try block: a standard exception from either is logged for this part and
        // does not reach whoever runs the effect.
        grid->removeFrom(type, x, y, z, rotation);
        grid->spawnOnGrid(type, x, y, z, rotation, false, id, true);
    } catch (const std::exception& error) {
        Log::warning("Cannot build the server's part {}: {}", id, error.what());
    }
}

void removeBuild(u16 id) {
    if (BuildSystem::Singleton) BuildSystem::Singleton->removeBuildableByNetIndex(id);
}

// Gives the lookup the plain function shape that byID expects, and treats a missing system like an
// unknown id.
Ref<Constructable> findStation(int id) {
    return ConstructingSystem::Singleton ? ConstructingSystem::Singleton->findConstructibleByNetID(id) : nullptr;
}

/// An event that hands these fields to a method of the station.
template <auto method, class... Fields>
auto toStation() {
    // The field types are not taken from `method`, so each registration spells them out, and they
    // fix the format. With u8 and float, SE_SeedboxSlotStarted reads 2 bytes of id, 1 of slot and
    // 4 of float, 7 in all.
    return byID(findStation, +[](Constructable& station, Fields... fields) { (station.*method)(fields...); });
}

void linkChest(Constructable& station, u16 boxID) {
    if (const Ref<BoxOfItems> chest = station.get<BoxOfItems>()) chest->netBoxID = boxID;
}

void addBuildingEvents(ServerEventTable& table) {
    using Station = Constructable;
    table.on(SE_SpawnBuild, spawnBuild);
    table.on(SE_RemoveBuild, removeBuild);
    table.on(SE_LinkBoxIDToChest, byID(findStation, linkChest));
    table.on(SE_StartPurifier, toStation<&Station::netEventPurifierStarted>());
    table.on(SE_PurifierReady, toStation<&Station::netEventPurifierReady>());
    table.on(SE_WaterTakenFromPurifier, toStation<&Station::netEventWaterTakenFromPurifier>());
    table.on(SE_StartCooker, toStation<&Station::netEventStartCooker, ItemType>());
    table.on(SE_CookerReady, toStation<&Station::netEventCookerReadey, ItemType>());
    table.on(SE_FoodTakenFromCooker, toStation<&Station::netEventFoodTakenFromCooker>());
    table.on(SE_SeedboxSlotStarted, toStation<&Station::netEventSeedboxSlotStarted, u8, float>());
    table.on(SE_SeedboxSlotFinished, toStation<&Station::netEventSeedboxSlotFinished, u8>());
    table.on(SE_SeedboxSlotTaken, toStation<&Station::netEventSeedboxSlotTaken, u8>());
    table.on(SE_SetStandingTorchState, toStation<&Station::netEventSetTorchState, u8>());
}

// Vehicles and turrets

void spawnVehicle(u16 id, ItemType type, Angle yaw, Angle turretYaw, Vec3 position) {
    NetGame::netSpawnVehicle(id, type, position, yaw.degrees, turretYaw.degrees);
}

void removeVehicle(Vehicle& vehicle) {
    // The owner has to be taken out while the vehicle still exists, so this comes before the
    // destruction.
    if (vehicle.owner) vehicle.owner->removeFromVehicle();
    vehicle.object()->destroy();
}

void wreckVehicle(Vehicle& vehicle) {
    if (vehicle.owner) vehicle.owner->removeFromVehicle();
    vehicle.killThisVehWithExplosion();
}

void spawnTurret(u16 id, ItemType type, Angle /*unused*/, Vec3 position) {
    // The angle has no use here, but it lies before the position in the payload and has to stay in
    // the parameter list.
    if (WeaponManager::isConstructible(type)) return NetGame::netSpawnConstructible(id, type, position);
    NetGame::netSpawnTurret(id, type, position);
}

void removeTurret(Turret& turret) {
    if (turret.owner) turret.owner->removeFromTurret();
    turret.object()->destroy();
}

void addVehicleEvents(ServerEventTable& table) {
    table.on(SE_SpawnVehicle, spawnVehicle);
    table.on(SE_VehicleShoot,
             byID(Vehicle::findByNetVehicleID, +[](Vehicle& tank) { tank.doNetworkedRocketAttack(); }));
    table.on(SE_RemoveVehicle, byID(Vehicle::findByNetVehicleID, removeVehicle));
    table.on(SE_VehicleShowDestroyedModel, byID(Vehicle::findByNetVehicleID, wreckVehicle));
    table.on(SE_DisableVehiclesInThisGame, [] { NetGame::setMultiplayerVehiclesEnabled(false); });
    table.on(SE_EnableVehiclesInThisGame, [] { NetGame::setMultiplayerVehiclesEnabled(true); });
    table.on(SE_SpawnTurret, spawnTurret);
    table.on(SE_RemoveTurret, byID(Turret::findByNetTurretID, removeTurret));
}

// What the server makes from nothing

/// An event that hands one field to a method of the element, which is made if it is new.
template <auto method, class Field>
void toElement(u16 id, Field field) {
    // Registering on demand lets position, angles, scale and model arrive in any order; whichever
    // comes first makes the element.
    std::invoke(method, *NetElement::registerNetElementByID(id), field);
}

void commandElement(u16 id, ElementParm command) {
    Log::info("Element command {} for id {}", nameOf(command), id);
    // Unlike toElement, a command creates nothing: if the id has no element, it is logged and then
    // ignored.
    if (const Ref<NetElement> element = NetElement::getNetElementByID(id)) element->onNetCommand(command);
}

void spawnPhys(u16 id, u8 model, HalfVec position, HalfVec angles) {
    NetGame::Singleton->netSpawnPhys(id, model, position.value, angles.value);
}

void addElementEvents(ServerEventTable& table) {
    // These two have no effect, yet their fields must be listed: reading them moves the reader
    // past the payload to whatever follows. Elements come into being through toElement instead.
    table.on(SE_SpawnElement, [](u16, u16, Vec3, Angle, Angle, Angle) {});
    table.on(SE_RemoveElement, [](u16) {});
    table.on(SE_SetElementPos, toElement<&NetElement::setElementPosition, Vec3>);
    table.on(SE_SetElementAngles, toElement<&NetElement::setElementAngles, Vec3>);
    table.on(SE_SetElementScale, toElement<&NetElement::setElementScale, Vec3>);
    table.on(SE_SetElementModel, toElement<&NetElement::setElementModel, u16>);
    table.on(SE_SetElementParm, commandElement);
    table.on(SE_RegisterModel,
             [](u16 id, const Str& url, Md5 md5) { NetGame::Singleton->registerModel(id, url, md5); });
    // The same spawn as the form with rotation, with zero angles filled in.
    table.on(SE_SpawnPhys, [](u16 id, u8 model, HalfVec position) { spawnPhys(id, model, position, {kZero}); });
    table.on(SE_SpawnPhysWithRot, spawnPhys);
    // Has to follow both registrations, because logEachCopy wraps the reader it finds.
    for (const ServerEvent kind : {SE_SpawnPhys, SE_SpawnPhysWithRot}) table.logEachCopy(kind, "PHYS SPAWN RECEIVED");
}

void addRuleEvents(ServerEventTable& table) {
    using Settings = NetworkedGameSettings;
    table.on(SE_SetWaterLevel, System_Water::SetWaterLevel);
    // For these settings just 1 means true, whereas the zone switch below accepts any nonzero
    // byte: a 2 is passed on as false here but as true there.
    table.on(SE_SetRaftItemsEnabled, [](u8 value) { Settings::onNetworkPacketRaftItems(value == 1); });
    table.on(SE_SetCraftingButtonEnabled, [](u8 value) { Settings::onNetworkPacketCraftingButton(value == 1); });
    table.on(SE_SetLifeFunctionsEnabled, [](u8 value) { Settings::onNetworkPacketLifeFunctions(value == 1); });
    table.on(SE_SetGameZone, [](u8 value) { NetGame::Singleton->gameZone_setGameZone(value != 0); });
    table.on(SE_SetGameZonePos, [](HalfVec centre) { NetGame::Singleton->gameZone_setGameZonePos(centre.value); });
    table.on(SE_SetGameZoneRadius, [](Half radius, Half speed) {
        NetGame::Singleton->gameZone_setGameZoneRadius(radius.value, speed.value);
    });
}

}  // namespace

void addWorldEvents(ServerEventTable& table) {
    // No kind is registered by two of these groups, so none replaces another's reader and their
    // order is free.
    addItemEvents(table);
    addBuildingEvents(table);
    addVehicleEvents(table);
    addElementEvents(table);
    addRuleEvents(table);
}

}  // namespace skerry::game
