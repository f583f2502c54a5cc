/*
 * Carries out the server's orders on the world: spawning and clearing objects, syncing physics
 * bodies, tracking downloaded models and moving the safe zone. Physics bodies and models live in
 * lists that are searched by server id; entries leave when the object reports its own destruction
 * or when a prune finds them empty. parsePhysState decides which bodies are ours, and
 * sendPhysState reports just those. Zone values are stored first and handed on by
 * updateNetGameZone, so they may arrive before the zone exists.
 */
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/core/core.h"
#include "game/items/item_pickup.h"
#include "game/modes/mapobjects/door.h"
#include "game/modes/round/game_zone.h"
#include "game/net/net_game.h"
#include "game/net/objects/net_model.h"
#include "game/net/objects/net_phys_obj.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_manager.h"

namespace skerry::game {
namespace {

constexpr std::size_t kPhysCountMask = 0xFF;

template <class T>
void destroyAll() {
    for (const Ref<T>& component : findComponents<T>()) component->object()->destroy();
}

template <class T>
void forgetDestroyed(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

template <class T>
Ref<T> findByID(const std::vector<Ref<T>>& list, int T::* member, int id) {
    // Empty entries are skipped here because the const callers cannot prune their list; with a
    // repeated id the earliest entry wins.
    const auto found = std::ranges::find_if(list, [&](const Ref<T>& entry) { return entry && (*entry).*member == id; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

bool NetGame::netSpawnVehicle(int netID, ItemType type, Vec3 position, float yaw, float turretYaw) {
    const Ref<VehicleManager> manager = VehicleManager::Singleton;
    if (!manager) return false;
    // A known id moves the existing vehicle and ignores the type; only an unknown one spawns.
    // False means no manager, an unknown type or a failed spawn.
    Ref<Vehicle> vehicle = Vehicle::findByNetVehicleID(netID);
    if (!vehicle) {
        const auto spawned =
            manager->findVehicleDefForItemType(type) ? manager->spawnVehicle(type, position, kZero) : nullptr;
        if (!spawned) return false;
        vehicle = spawned->get<Vehicle>();
    }
    vehicle->object()->setPosition(position);
    vehicle->networkedID = netID;
    vehicle->setYaw(yaw);
    vehicle->setTurretYaw(turretYaw);
    return true;
}

void NetGame::netSpawnTurret(int netID, ItemType type, Vec3 position) {
    const Ref<Turret> turret = WeaponManager::instantiateTurret(type);
    if (!turret) return;
    turret->object()->setPosition(position);
    turret->dropToFloor();
    turret->netTurretID = netID;
}

void NetGame::netSpawnConstructible(int netID, ItemType type, Vec3 position) {
    const Ref<ConstructingSystem> stations = ConstructingSystem::Singleton;
    if (!stations) return;
    // A station of this type already found at the position is taken over and given the server's
    // id, so the order does not build a second one there.
    const Ref<Constructable> ours = stations->findConstructibleAtPos(type, position);
    const Ref<Object> station = ours ? Ref<Object>(ours->object()) : stations->instantiateConstructable(type);
    if (!station) return;
    station->setPosition(position);
    station->get<Constructable>()->netTurrID = netID;
}

void NetGame::destroyAllDoors() {
    destroyAll<Door>();
}

void NetGame::destroyAllItems() {
    destroyAll<ItemPickup>();
}

void NetGame::destroyAllItemsAndDoors() {
    destroyAllDoors();
    destroyAllItems();
}

// Physics objects

void NetGame::netSpawnPhys(int netPhysID, int modelID, Vec3 position, Vec3 angles) {
    const Ref<Object> original = NetPhysModelsManager::getPrefabSave(modelID);
    if (!original) return Log::warning("netSpawnPhys: failed to instantiate model {}!", modelID);
    const Ref<NetPhysObj> body = instantiate(original, position, euler(angles))->add<NetPhysObj>();
    body->netPhysID = netPhysID;
    // It rests where it was made until the server says otherwise.
    body->setTargetPos(position);
    body->setTargetEU(angles);
    allPhysObjs.push_back(body);
}

Ref<NetPhysObj> NetGame::findNetPhysObj(int netPhysID) const {
    return findByID(allPhysObjs, &NetPhysObj::netPhysID, netPhysID);
}

// Who simulates what is decided anew by every state.
void NetGame::parsePhysState(ByteReader& in) {
    removeNullObjsForSafety();
    const int mine = in.u8();
    syncedByMe.clear();
    // The last state's ownership moves to bPrevSyncedByMe before the new list is read, since
    // startSimulating uses it to tell a takeover from a body we already ran.
    for (const Ref<NetPhysObj>& body : allPhysObjs) body->bPrevSyncedByMe = std::exchange(body->bSyncedByMe, false);
    for (int left = mine; left > 0; --left) {
        const Ref<NetPhysObj> body = findNetPhysObj(in.u16());
        if (!body) continue;
        body->startSimulating();
        syncedByMe.push_back(body);
    }
    for (int left = in.u8(); left > 0; --left) {
        const Ref<NetPhysObj> body = findNetPhysObj(in.u16());
        // The record is read even for an unknown id; otherwise the next id would be taken from the
        // middle of this one.
        const auto motion = NetPhysObj::Motion::read(in);
        if (body) body->setTarget(motion);
    }
}

// The count is one byte, and as many records follow as it says.
void NetGame::sendPhysState(ByteWriter& out) {
    removeNullObjsForSafety();
    // The mask keeps the count byte and the number of records equal: 3 bodies give 3 of each,
    // while 300 give 44 (300 - 256), the first 44 in the list.
    const auto reported = std::span(syncedByMe).first(syncedByMe.size() & kPhysCountMask);
    out.u8(std::ssize(reported));
    for (const Ref<NetPhysObj>& body : reported) body->currentMotion().write(out.u16(body->netPhysID));
}

void NetGame::removeNullObjsForSafety() {
    forgetDestroyed(allPhysObjs);
    forgetDestroyed(syncedByMe);
}

void NetGame::onNetPhysDestroyed(const NetPhysObj* body) {
    // The dying body is matched by pointer as well, so its removal does not depend on its entry
    // testing empty while onDestroy runs.
    std::erase_if(allPhysObjs, [body](const Ref<NetPhysObj>& entry) { return !entry || entry.get() == body; });
    std::erase_if(syncedByMe, [body](const Ref<NetPhysObj>& entry) { return !entry || entry.get() == body; });
}

// Models

void NetGame::registerModel(int id, std::string path, const Md5& md5) {
    const Ref<NetModel> model = Object::create(format("ModelCache{}", id))->add<NetModel>();
    // NetModel starts loading in onStart and reads path and md5 there, so both must be set before
    // that runs.
    model->id = id;
    model->path = std::move(path);
    model->md5 = md5;
    forgetDestroyed(models);
    models.push_back(model);
}

void NetGame::onNetModelDestroy(const NetModel* model) {
    std::erase_if(models, [model](const Ref<NetModel>& entry) { return !entry || entry.get() == model; });
}

Ref<NetModel> NetGame::findModelForID(int id) const {
    return findByID(models, &NetModel::id, id);
}

float NetGame::estimateDownloadProgress() const {
    float sum = 0;
    int count = 0;
    for (const Ref<NetModel>& model : models) {
        // Ready models do not count: with one ready and two others at 0.5 and 1, the result is
        // 0.75. With none pending it is 1.
        if (!model || model->isReady()) continue;
        sum += model->progress;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 1;
}

// The safe zone

void NetGame::gameZone_setGameZone(bool enabled) {
    zone.gameZoneEnabled = enabled;
    if (enabled) loadGZIfNeeded();
}

void NetGame::gameZone_setGameZonePos(Vec3 centre) {
    zone.net_gzPos = centre;
    if (System_GameZone::gameZone) System_GameZone::gameZone->SetPos(centre);
}

void NetGame::gameZone_setGameZoneRadius(float radius, float speed) {
    // Reaches the zone at the next updateNetGameZone. A negative speed shrinks it: a radius of 100
    // at -2 per second is 99 after half a second.
    zone.net_gzRadius = radius;
    zone.net_gzSpeed = speed;
}

void NetGame::updateNetGameZone(float seconds) {
    if (!zone.gameZoneEnabled) return;
    // Obvious fault: below zero the wall would be drawn growing again, turned about, while it hurts everybody within.
    zone.net_gzRadius = std::max(zone.net_gzRadius + zone.net_gzSpeed * seconds, 0.f);
    if (!System_GameZone::gameZone) return;
    System_GameZone::gameZone->SetPos(zone.net_gzPos);
    System_GameZone::gameZone->SetRadius(zone.net_gzRadius);
}

// The server's wish holds over the map's, so the markers by which a map removes the zone have to go.
void NetGame::loadGZIfNeeded() {
    // With a zone present the request flag stays untouched; without one the first call sets it and
    // goes on, and later calls return here while it stays set.
    if (System_GameZone::gameZone || std::exchange(zone.gameZoneLoadRequested, true)) return;
    for (const Ref<DeleteGameZone>& marker : findComponents<DeleteGameZone>()) {
        marker->object()->setActive(false);
        marker->setEnabled(false);
        marker->object()->destroyNow();
    }
    Core::ReloadSystem(systemType<System_GameZone>);
}

}  // namespace skerry::game
