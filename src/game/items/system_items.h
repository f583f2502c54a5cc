#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/system.h"
#include "game/items/item_type.h"

namespace skerry::game {

/// The record of an item type that can be carried.
struct ItemInfo {
    std::string Name;
    std::string Desc;  ///< One line; may be empty.
    ItemClass Class = ItemClass::Standard;
    bool isNonStackable = false;  ///< Every piece takes a slot of its own.
    int maxStack = 1;
};

/// The table of item records, and what each item is worth.
class System_Items : public ISystem {
public:
    static inline Ref<System_Items> singleton;

    void Load() override;

    /// Null for a type without a record, whatever its number.
    static const ItemInfo* GetItemInfo(ItemType item);
    static void SetItemDesc(ItemType itemType, ItemInfo desc);
    /// The price of one piece in gold. The crafting system must be loaded.
    static float getGoldValue(ItemType t);
    /// Guns and hand tools move as whole slots, and still exist when their count is 0.
    static bool isGunOrMelee(ItemType t);

private:
    static inline std::array<std::optional<ItemInfo>, 80> ItemInfos;
};

}  // namespace skerry::game
