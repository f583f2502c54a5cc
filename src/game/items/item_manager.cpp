/*
 * Keeps the list of pickup templates and turns them into items in the world. The longer creation
 * methods build on the shorter ones: a type is looked up, its template copied, and the copy then
 * given its number, count and place, and a body if it has to fall. The list is filtered at start
 * and after each registration, so raft items are dropped from it before anyone can ask for them.
 */
#include "game/items/item_manager.h"

#include <algorithm>

#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/system_main.h"
#include "game/core/util/lifetimes.h"
#include "game/items/item_pickup.h"
#include "game/net/networked_game_settings.h"
#include "game/world/settling.h"

namespace skerry::game {
namespace {

// An explicit override wins, even in single player. Without one, single player and generated
// islands keep the raft items.
bool areRaftItemsWanted() {
    if (NetworkedGameSettings::bRaftItemsOverrideSet) return NetworkedGameSettings::bRaftItemsEnabled;
    return System_Main::IsSinglePlayer() || System_Maps::isGeneratedIsland(Scene_Play::requestedMapName);
}

}  // namespace

void ItemManager::describe(Fields<ItemManager>& fields) {
    fields.add("pickups", &ItemManager::pickups);
}

void ItemManager::onCreate() {
    Singleton = this;
}

void ItemManager::onStart() {
    Singleton = this;
    removeUnwantedItems();
}

Ref<ItemPickup> ItemManager::findPickupForItemType(ItemType t) const {
    for (const Ref<ItemPickup>& pickup : pickups) {
        if (pickup->itemType == t) return pickup;
    }
    return nullptr;
}

Ref<ItemPickup> ItemManager::instantiateItemPickup(ItemType t) const {
    const Ref<ItemPickup> pfb = findPickupForItemType(t);
    return pfb ? internalInstantiate(pfb) : nullptr;
}

Ref<ItemPickup> ItemManager::internalInstantiate(Ref<ItemPickup> pfb) {
    return instantiate(pfb);
}

// A type of None is an ordinary empty request and fails silently, while a real type without a
// template is logged. A removeTime of 0 or less leaves the pickup without a timer.
Ref<ItemPickup> ItemManager::instantiateItemPickup(ItemType t, Vec3 p, int itemCount, int netItemIndex,
                                                   float removeTime) const {
    if (t == ItemType::None) return nullptr;
    const Ref<ItemPickup> pickup = instantiateItemPickup(t);
    if (!pickup) {
        Log::info("Failed to find pickup for {}", nameOf(t));
        return nullptr;
    }
    pickup->netPickupID = netItemIndex;
    pickup->count = itemCount;
    pickup->object()->setPosition(p);
    pickup->object()->setActive(true);
    if (removeTime > 0) pickup->object()->add<RemoveAfterTime>()->timeout = removeTime;
    return pickup;
}

Ref<ItemPickup> ItemManager::instantiateItemPickupAndSetupPhysics(ItemType t, Vec3 p, int itemCount, int netItemIndex,
                                                                  float removeTime) const {
    const Ref<ItemPickup> pickup = instantiateItemPickup(t, p, itemCount, netItemIndex, removeTime);
    if (!pickup) return nullptr;
    pickup->enableRigidBody();
    pickup->object()->add<RemoveRigidBodyAfterFall>();
    ScalesHelper::fixWorldItemScale(pickup);
    return pickup;
}

Ref<Object> ItemManager::instanceHelmetForId(ItemType v) const {
    const Ref<ItemPickup> helmet = instantiateItemPickup(v);
    if (!helmet) return nullptr;
    helmet->setEnabled(false);
    return helmet->object();
}

ItemType ItemManager::getRandomHelmetType() {
    return Random::pick(helmetTypes);
}

// Null entries and templates already listed are skipped, also when one is repeated within the same
// span. Two different templates of one type both stay, and the earlier one is found first.
void ItemManager::registerNewItems(std::span<const Ref<ItemPickup>> items) {
    for (const Ref<ItemPickup>& item : items) {
        if (item && std::ranges::count(pickups, item.get(), &Ref<ItemPickup>::get) == 0) pickups.push_back(item);
    }
    removeUnwantedItems();
}

void ItemManager::removeUnwantedItems() {
    if (!areRaftItemsWanted()) removeRaftItems();
}

void ItemManager::removeRaftItems() {
    for (const ItemType type : enumValues<ItemType>()) {
        // The raft items are one unbroken run of numbers, 45 to 73 with both ends included. A new
        // enumerator numbered inside that run is removed as well.
        if (type >= ItemType::WP_Wrench && type <= ItemType::Stone) forgetAboutItem(type);
    }
}

void ItemManager::forgetAboutItem(ItemType t) {
    std::erase_if(pickups, [t](const Ref<ItemPickup>& pickup) { return pickup->itemType == t; });
}

}  // namespace skerry::game
