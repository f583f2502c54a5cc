#pragma once

#include <array>
#include <string>

#include "game/core/event_handlers.h"
#include "game/core/system.h"
#include "game/items/inventory_slot.h"
#include "game/player/character_listener.h"

namespace skerry::game {

/// Stands between the local player's inventory and hands: it knows which of the four weapon slots is in hand. It also
/// loads the edition's characters, and passes on the events of the local player.
class System_Characters : public ISystem, public IListener_Inventory {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static constexpr int kFists = -1;  ///< As `activeItem`.

    static inline Ref<System_Characters> singleton;
    static inline EventHandlers<IListener_Character> eventHandlers;
    static inline std::array<InventorySlot, 4> mySlots;  ///< A copy of the inventory's weapon slots.
    static inline int activeItem = kFists;               ///< The index into `mySlots` of what is in hand.
    static inline ItemType activeItemType = ItemType::None;
    static inline SlotType activeItemSlot = SlotType::Fists;
    static inline bool bUseBunnyPlomb = true;  ///< Which of its two casts the bunny edition loads.

    void Load() override;
    void OnReady() override;
    void OnUpdate() override;
    void Unload() override;
    static bool isProjectRequiringRaftItems();

    /// @name The hands
    /// @{
    static SlotType getActiveSlotType() { return activeItemSlot; }
    static bool hasAnyWeapon();
    static bool canChangeNowWeapon();
    static void onNextWeaponButton() { cycleWeapon(1); }
    static void onPrevWeaponButton() { cycleWeapon(-1); }
    static void onReloadRequestButton();
    /// Announces what `activeItem` has come to mean.
    static void onActiveItemChange();
    static void clearActiveItem();
    static void onPlayerSpawn(Ref<PlayerCharacter> player);
    /// @}

    /// @name Events for the listeners
    /// @{
    static void Trigger_OnLocalPlayerDamage(Vec3 pos, DamageSource source);
    static void Trigger_OnLocalPlayerChangedActiveWeapon(SlotType slot);
    static void Trigger_OnLocalPlayerFire(SlotType slot);
    static void Trigger_OnPlayerDeath(const std::string& nicknameVictim, const std::string& nicknameAttacker,
                                      ItemType weapon);
    static void Trigger_OnPlayerSpawn(Ref<PlayerCharacter> character);
    static void Trigger_OnLocalPlayerBecameSpectator();
    /// @}

    void OnInventoryModified() override;
    void OnInventorySlotEquipped(SlotPtr slot) override;
    void OnInventorySlotDropped(SlotPtr slot, int amount) override;
    void OnInventorySlotDeleted(SlotPtr slot) override { handleSlotRemoval(*slot); }

    /// @name Consumables (consumables.cpp)
    /// @{
    /// Uses one charge of `cs`, or without it of the consumable slot.
    static void useConsumable(SlotPtr cs = nullptr);
    void OnInventorySlotUse(SlotPtr slot) override;
    static void useItemCharge(ItemType t);
    static void doHealing(int val);
    static void addStamina(int val);
    /// @}

private:
    static void cycleWeapon(int step);
    static void mirrorWeaponSlots();
    static void handleSlotRemoval(const InventorySlot& slot);
};

}  // namespace skerry::game
