/*
 * Keeps track of which weapon slot the local player has in hand and tells the listeners when it
 * changes. Inventory events refresh mySlots, a copy of the weapon slots; the buttons and those
 * events move activeItem; onActiveItemChange then derives the item type and slot from it and
 * announces them. The player's body is not told directly: OnUpdate passes the type on at each
 * update and the character swaps its weapon to match. The state is static, so OnReady resets it
 * before play.
 */
#include "game/player/system_characters.h"

#include <algorithm>
#include <array>

#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/damage_source.h"
#include "game/core/core.h"
#include "game/core/edition.h"
#include "game/core/edition_looks.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/item_type.h"
#include "game/items/system_inventory.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"

namespace skerry::game {
namespace {

// Entry i names the slot that mySlots[i] copies, so the order and length of the two must agree.
constexpr std::array kWeaponSlots{SlotType::Weapon1, SlotType::Weapon2, SlotType::Weapon3, SlotType::Weapon4};

/// The ending of the name of the scene that holds the edition's characters.
std::string castOfEdition() {
    if (isEdition(0, 5, 7, 8, 9)) return "Kestra";
    switch (CurrentProjectType::type) {
        case 2: return "Blocky";
        case 3: return "FYNDLE";
        case 6: return "SciFi";
        case 10: return System_Characters::bUseBunnyPlomb ? "Bunny" : "Plombus";
        case 11: return "Pallidors";
        case 12: return "Grulo";
        case 13: return "Magic";
        default: return "Tarvo";
    }
}

bool holdsItem(const InventorySlot& slot) {
    return slot.type != ItemType::None;
}

void dropIntoWorld(ItemType type, int amount, Vec3 place) {
    // Online the request goes to the network and no pickup is made here.
    if (NetGame::isOnline()) return NetGame::SendItemSpawn(amount, type, place);
    const Ref<ItemPickup> pickup = ItemManager::Singleton->instantiateItemPickup(type);
    if (!pickup) return Core::DebugLog("FAILED TO SPAWN PICKUP FOR " + nameOf(type));
    // Makes pickupItem keep this count, where it would otherwise hand out a full clip.
    pickup->bDroppedByPlayer = true;
    pickup->count = amount;
    pickup->object()->setPosition(place);
    pickup->enableRigidBody();
    ScalesHelper::fixWorldItemScale(pickup);
}

}  // namespace

void System_Characters::Load() {
    ISystem::Load();
    // Set before the scenes are loaded, so that what is in them can already find the system.
    singleton = this;
    loadScene("Additive_CharactersSystem");
    loadScene("Additive_CharactersSystem_" + castOfEdition());
    if (isProjectRequiringRaftItems()) loadScene("Additive_RaftItems");
    GUIReskinner::updateSkinning();
}

bool System_Characters::isProjectRequiringRaftItems() {
    return isEdition(1, 5, 8, 10, 12);
}

void System_Characters::OnReady() {
    mySlots = {};
    System_Inventory::eventHandlers.AddHandler(this);
    clearActiveItem();
}

void System_Characters::OnUpdate() {
    // Repeated on each update because the player may spawn after the choice was made, or may be
    // unable to swap yet while holding a prop.
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->onActiveItemChange(activeItemType);
}

void System_Characters::Unload() {
    ISystem::Unload();
    // The counterpart of AddHandler in OnReady; without it inventory events would still reach a
    // system that has been unloaded.
    System_Inventory::eventHandlers.RemoveHandler(this);
}

bool System_Characters::hasAnyWeapon() {
    return std::ranges::any_of(mySlots, holdsItem);
}

// Keeps a hook in flight from losing its weapon. Only cycling asks; equipping or dropping a slot
// changes the hand regardless.
bool System_Characters::canChangeNowWeapon() {
    return !PlayerCharacter::Singleton || !PlayerCharacter::Singleton->isHookActionPending();
}

// Walks a ring of fists (-1) and the slots 0 to 3, passing over empty ones. With weapons in 0 and
// 2, stepping forward from 0 skips 1 and stops at 2; the next press skips 3, passes the end and
// lands on the fists. The loop ends because the fists are accepted. It is made for steps of 1 and
// -1.
void System_Characters::cycleWeapon(int step) {
    if (!canChangeNowWeapon() || !hasAnyWeapon()) return;
    constexpr int kLast = static_cast<int>(kWeaponSlots.size()) - 1;
    do {
        activeItem += step;
        if (activeItem > kLast) activeItem = kFists;
        if (activeItem < kFists) activeItem = kLast;
    } while (activeItem != kFists && !holdsItem(mySlots[activeItem]));
    onActiveItemChange();
}

void System_Characters::onReloadRequestButton() {
    if (hasAnyWeapon() && PlayerCharacter::Singleton) PlayerCharacter::Singleton->requestReload();
}

void System_Characters::onActiveItemChange() {
    // The fists have no entry in mySlots, and -1 must not be used as an index, so a bare slot
    // stands in for them.
    const InventorySlot hand = activeItem == kFists ? InventorySlot{.slotType = SlotType::Fists} : mySlots[activeItem];
    // Set before the announcement, so that a listener who reads it finds the new type.
    activeItemType = hand.type;
    Trigger_OnLocalPlayerChangedActiveWeapon(hand.slotType);
}

void System_Characters::clearActiveItem() {
    activeItem = kFists;
    onActiveItemChange();
}

void System_Characters::onPlayerSpawn(Ref<PlayerCharacter> player) {
    System_HUD::setGrappleButtonVisible(false);
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->SetSpecMode(false);
    // The choice itself has not changed, but the listeners must hear of it again for the new body.
    player->onActiveWeaponStateChange();
}

// Copies values and not pointers, so mySlots goes stale with the next change to the inventory
// until this runs again. A missing slot becomes a default one, which also wipes what was there
// before.
void System_Characters::mirrorWeaponSlots() {
    for (std::size_t i = 0; i < mySlots.size(); ++i) {
        const SlotPtr slot = System_Inventory::singleton->getInventorySlotOfSlotType(kWeaponSlots[i]);
        mySlots[i] = slot ? *slot : InventorySlot{};
    }
}

void System_Characters::OnInventoryModified() {
    const System_Inventory& inventory = *System_Inventory::singleton;
    const Ref<PlayerCharacter> player = PlayerCharacter::Singleton;
    if (player && player->ch->ca) {
        const SlotPtr head = inventory.getInventorySlotOfSlotType(SlotType::Head);
        // None takes the helmet off when the head slot is empty.
        player->ch->ca->setHelmet(head ? head->type : ItemType::None);
    }
    mirrorWeaponSlots();

    const SlotPtr inHand = inventory.getInventorySlotOfSlotType(activeItemSlot);
    // The slot in hand has vanished or now holds something else, so the hand goes back to fists
    // and does not take up an item nobody chose.
    if (!inHand || inHand->type != activeItemType) {
        activeItemSlot = SlotType::Any;
        clearActiveItem();
        if (!inHand) return;
    }
    // A gun shot empty asks for its reload by itself. If the item was replaced just above, the
    // active slot is the fists by now and requestReload turns the request down.
    if (inHand->count == 0 && player) player->requestReload();
}

void System_Characters::OnInventorySlotEquipped(SlotPtr) {
    // The first weapon goes straight into the hand; later ones wait to be chosen. The slot has only now moved to
    // its place, with no word of it yet, so the copy is brought up to date first for the hand to find it there.
    mirrorWeaponSlots();
    // A weapon with a count of 0 does not hold the place: with an empty gun in slot 0 and a loaded
    // one in slot 2, the count is 1 and the hand goes to 2.
    const auto isUsable = [](const InventorySlot& slot) { return holdsItem(slot) && slot.count != 0; };
    if (std::ranges::count_if(mySlots, isUsable) != 1) return;
    // The search cannot fail, as exactly one slot has just been counted.
    activeItem = static_cast<int>(std::ranges::find_if(mySlots, isUsable) - mySlots.begin());
    onActiveItemChange();
}

void System_Characters::OnInventorySlotDropped(SlotPtr slot, int amount) {
    if (const Ref<PlayerCharacter> player = PlayerCharacter::Singleton) {
        const Object& body = *player->object();
        player->onItemDropped(slot->type);
        // One unit in front of the player and half a unit up, clear of the body and the ground.
        dropIntoWorld(slot->type, amount, body.position() + body.forward() + kUp * 0.5f);
    }
    // Outside the test for a player, since the hand must be cleared even when there is nobody to
    // drop the item.
    handleSlotRemoval(*slot);
}

void System_Characters::handleSlotRemoval(const InventorySlot& slot) {
    if (slot.slotType != activeItemSlot) return;
    // Takes the weapon object away at once, without waiting for the next update to start a swap.
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->immediatelyRemoveNextOrCurWeapon();
    clearActiveItem();
}

void System_Characters::Trigger_OnLocalPlayerDamage(Vec3 pos, DamageSource source) {
    eventHandlers.notify(&IListener_Character::OnLocalPlayerDamage, pos, source);
}

void System_Characters::Trigger_OnLocalPlayerChangedActiveWeapon(SlotType slot) {
    // Recorded before the listeners run, so that getActiveSlotType agrees with the slot they are
    // handed.
    activeItemSlot = slot;
    eventHandlers.notify(&IListener_Character::OnLocalPlayerChangedActiveWeapon, slot);
}

void System_Characters::Trigger_OnLocalPlayerFire(SlotType slot) {
    eventHandlers.notify(&IListener_Character::OnLocalPlayerFire, slot);
}

void System_Characters::Trigger_OnPlayerDeath(const std::string& nicknameVictim, const std::string& nicknameAttacker,
                                              ItemType weapon) {
    eventHandlers.notify(&IListener_Character::OnPlayerDeath, nicknameVictim, nicknameAttacker, weapon);
}

void System_Characters::Trigger_OnPlayerSpawn(Ref<PlayerCharacter> character) {
    eventHandlers.notify(&IListener_Character::OnPlayerSpawn, character);
}

void System_Characters::Trigger_OnLocalPlayerBecameSpectator() {
    eventHandlers.notify(&IListener_Character::OnLocalPlayerBecameSpectator);
}

}  // namespace skerry::game
