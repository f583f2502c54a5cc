/*
 * Ties an item in the world to the rest of the game. On start a pickup joins the shared netItems
 * list and the interaction system, and on destruction it leaves both, so lookups by number see
 * started pickups. The interaction methods supply the hint and the point to aim at, and hand the
 * actual taking to the player character. The others let an item fall, rest in a net or settle on
 * the ground.
 */
#include "game/items/item_pickup.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/core/edition.h"
#include "game/core/interaction/system_interaction.h"
#include "game/items/floating_items_system.h"
#include "game/items/system_items.h"
#include "game/layers.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

constexpr float kSmallestShownHeight = 0.005f;  ///< As a share of the screen's.
constexpr float kSmallestColliderSide = 0.2f;

}  // namespace

void ItemPickup::describe(Fields<ItemPickup>& fields) {
    fields.add("itemType", &ItemPickup::itemType).add("count", &ItemPickup::count);
}

void ItemPickup::onStart() {
    object()->setLayer(Layer::Items);
    netItems.emplace_back(this);
    System_Interaction::RegisterInteraction(this);
    // An object that brings its own DetailGroup keeps it.
    if (!get<DetailGroup>()) object()->add<DetailGroup>()->cullBelow(kSmallestShownHeight);
    if (isEdition(5, 8)) object()->add<DroppedItemWaterPhysics>();
}

void ItemPickup::onDestroy() {
    std::erase(netItems, this);
    System_Interaction::UnregisterInteraction(this);
}

// Pickups that were never numbered share the default 0, so 0 gives the first of those.
Ref<ItemPickup> ItemPickup::findItemForID(int id) {
    for (const Ref<ItemPickup>& pickup : netItems) {
        if (pickup->netPickupID == id) return pickup;
    }
    return nullptr;
}

void ItemPickup::deleteAllItemPickups() {
    // Walks a separate search result, because onDestroy erases from netItems.
    for (const Ref<ItemPickup>& pickup : findComponents<ItemPickup>()) {
        pickup->object()->setActive(false);
        pickup->object()->destroy();
    }
}

void ItemPickup::enableRigidBody() {
    if (!get<Collider>()) {
        const Ref<BoxCollider> box = object()->add<BoxCollider>();
        // Each side is raised on its own: 0.05 by 0.5 by 0.1 becomes 0.2 by 0.5 by 0.2.
        box->setSize(glm::max(box->size(), kSmallestColliderSide));
    }
    const Ref<Rigidbody> body = object()->getOrAdd<Rigidbody>();
    if (itemType == ItemType::Plank || itemType == ItemType::Scrap) body->continuous = true;
    body->drag = 0.5f;
}

void ItemPickup::onCaughtInNet(Ref<CatcherNet> n) {
    for (const Ref<Collider>& collider : object()->getAll<Collider>()) collider->setEnabled(false);
    // Obvious fault: without its colliders, a pickup dropped into the net would fall for ever and be lost.
    if (const Ref<Rigidbody> body = get<Rigidbody>()) body->setKinematic(true);
    ownerNet = n;
}

bool ItemPickup::isFloatingItem() const {
    return FloatingItemsSystem::Singleton && FloatingItemsSystem::Singleton->isFloatingItem(*this);
}

// The ray starts 2000 above the item and is 3000 long, so it reaches 1000 below it. An item at
// height 50 is tested from 2050 down to -950. With no hit it stays where it is.
void ItemPickup::dropToTerrain() {
    const Ray fromTheSky{object()->position() + kUp * 2000.f, kDown};
    if (const auto ground = Physics::raycast(fromTheSky, 3000, Layers::mask({"Default", "Rock"}))) {
        object()->setPosition(ground->point + kUp * 0.25f);
    }
}

bool ItemPickup::handToPlayer() {
    OnLocalPlayerInteraction();
    // Success is read from the object having been deactivated. Without a player character an
    // active pickup stays active, and the answer is false.
    return !object()->isActiveSelf();
}

Ref<Object> ItemPickup::GetTarget() {
    return object();
}

Vec3 ItemPickup::GetInteractionablePosition() {
    return object()->position() + kUp * 0.05f;
}

std::string ItemPickup::GetHint() {
    const ItemInfo* info = System_Items::GetItemInfo(itemType);
    return "PICK UP " + (info ? info->Name : "ITEM");
}

bool ItemPickup::GetState() {
    return !PlayerCharacter::Singleton || !PlayerCharacter::Singleton->ch->isZombie();
}

void ItemPickup::OnLocalPlayerInteraction() {
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->pickupItem(this);
}

}  // namespace skerry::game
