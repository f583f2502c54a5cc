#pragma once

#include "game/building/build_system.h"
#include "game/building/constructing_system.h"
#include "game/characters/character.h"
#include "game/core/saves/data_system.h"
#include "game/items/system_inventory.h"
#include "game/player/player_character.h"
#include "support/test_world.h"

namespace skerry::game {

/// A peaceful base "Home" on the ocean. The player stands on the starting raft with nothing in the inventory.
class TestBase : public TestGame {
public:
    TestBase() {
        play("base name=Home style=sandbox");
        // A new base starts in a falling plane; a loaded one starts on the spot.
        reload();
        inventory().deleteAllIventorySlots();
        play("teleport 0 0.3 0\nwait 0.2");
    }

    /// Saves the base and loads it afresh.
    void reload() {
        DataSystem::Wrapper_SaveCurrent();
        play("base name=Home style=sandbox");
    }

    static System_Inventory& inventory() { return *System_Inventory::singleton; }
    static BuildSystem& building() { return *BuildSystem::Singleton; }
    static Character& player() { return *PlayerCharacter::Singleton->ch; }
    static int count(ItemType type) { return inventory().getItemCount(type); }

    /// Takes up every free slot of the backpack.
    static void fillBackpack() {
        while (inventory().hasSlotTypeSpaceForSlotCount(SlotType::Backpack, 1)) {
            inventory().createSlot(ItemType::Stone, SlotType::Backpack)->count = 200;
        }
    }

    /// A station that has started, and its component of that class.
    template <class T>
    Ref<T> place(ItemType station, Vec3 position = {2, 0.2f, 2}) {
        const Ref<Object> placed = ConstructingSystem::Singleton->instantiateConstructable(station);
        placed->setPosition(position);
        step();
        return placed->get<T>();
    }
};

}  // namespace skerry::game
