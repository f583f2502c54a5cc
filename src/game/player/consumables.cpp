/*
 * Uses up one piece of a consumable and applies what the table lists for its type. useConsumable
 * takes the piece from its slot, then passes the slot through OnInventorySlotUse to useItemCharge,
 * which looks up the effect and spreads it over health, stamina, drink and food. Health and
 * stamina go to the local player's character, drink and food to the life functions, and healing is
 * also sent over the network.
 */
#include <algorithm>

#include "game/characters/character.h"
#include "game/core/core.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/net/net_game.h"
#include "game/player/life_functions.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/ui/hud/system_hud.h"

namespace skerry::game {
namespace {

/// What one piece does.
struct Effect {
    ItemType type;
    int health = 0;
    int stamina = 0;
    float drink = 0;
    float food = 0;
    bool leavesMug = false;
};

// Amounts left out are 0. A type without a row has no effect when used and is only logged.
constexpr Effect kEffects[] = {
    {.type = ItemType::Adrenaline, .health = 5, .stamina = 90},
    {.type = ItemType::Pills, .health = 20, .stamina = 25},
    {.type = ItemType::Bandage, .health = 30},
    {.type = ItemType::FirstAidKit, .health = 75},
    {.type = ItemType::ColaDrink, .health = 10, .stamina = 10, .drink = 40},
    {.type = ItemType::BottleOfWater, .health = 5, .drink = 60},
    {.type = ItemType::Potato, .health = 5, .food = 15},
    {.type = ItemType::Fish, .health = 5, .food = 15},
    {.type = ItemType::Fish2, .health = 5, .food = 15},
    {.type = ItemType::Potato_Cooked, .health = 15, .food = 25},
    {.type = ItemType::Fish_Cooked, .health = 30, .food = 40},
    {.type = ItemType::Fish2_Cooked, .health = 30, .food = 40},
    {.type = ItemType::SaltWaterMug, .health = 1, .drink = 5, .leavesMug = true},
    {.type = ItemType::DrinkableWaterMug, .health = 5, .drink = 40, .leavesMug = true},
};

}  // namespace

void System_Characters::useConsumable(SlotPtr cs) {
    System_Inventory& inventory = *System_Inventory::singleton;
    // A null slot stands for whatever lies in the consumable slot.
    if (!cs) cs = inventory.getInventorySlotOfSlotType(SlotType::Consumable);
    if (!cs || cs->count <= 0) {
        System_HUD::TriggerFastNotifcation("YOUR CONSUMABLE SLOT IS EMPTY!");
        return;
    }
    // Obvious fault: taken after the effect, the last mug of water in a full backpack would leave no room for the
    // empty mug it gives back, which would be lost; the piece goes first.
    --cs->count;
    // With its count at 0 the slot can leave the inventory here, yet cs is still read below for
    // the type of the piece.
    inventory.removeEmptySlots();
    singleton->OnInventorySlotUse(cs);
    if (const ItemInfo* info = System_Items::GetItemInfo(cs->type)) {
        System_HUD::TriggerFastNotifcation("YOU HAVE USED CONSUMABLE: " + info->Name, "",
                                           2 * System_HUD::DefaultFastNotifDuration);
    }
    // Reported last, so that the change covers both the piece taken and a mug given back.
    inventory.onInventoryModified();
}

void System_Characters::OnInventorySlotUse(SlotPtr slot) {
    useItemCharge(slot->type);
}

void System_Characters::useItemCharge(ItemType t) {
    // SaltWaterMug, for example, heals 1, skips stamina and food, adds 5 to drink and returns one
    // EmptyMug.
    const Effect* effect = std::ranges::find(kEffects, t, &Effect::type);
    if (effect == std::end(kEffects)) {
        Core::DebugLog(format("useItemCharge: unhandled item type {}!!", nameOf(t)));
        return;
    }
    doHealing(effect->health);
    if (effect->stamina != 0) addStamina(effect->stamina);
    // Without the life functions, health, stamina and the returned mug still take effect.
    if (const auto life = PlayerLifeFunctionsSystem::Singleton) {
        if (effect->drink != 0) life->addDrink(effect->drink);
        if (effect->food != 0) life->addFood(effect->food);
    }
    if (effect->leavesMug) System_Inventory::singleton->addItem(ItemType::EmptyMug, 1);
}

void System_Characters::doHealing(int val) {
    // Sent even if there is no local player character to heal here.
    NetGame::sendAddHealth(val);
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->ch->addHealth(val);
}

void System_Characters::addStamina(int val) {
    Log::info("Adding stamina - {}", val);
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->ch->addStamina(val);
}

}  // namespace skerry::game
