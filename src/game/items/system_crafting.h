#pragma once

#include <vector>

#include "game/core/system.h"
#include "game/items/cost.h"

namespace skerry::game {

/// A recipe: its cost makes one piece of `createdType`.
struct CraftableDef : Cost {
    ItemType createdType = ItemType::None;
};

/// Holds the recipes and turns ingredients from the inventory into items.
class System_Crafting : public ISystem {
public:
    static inline Ref<System_Crafting> singleton;

    std::vector<CraftableDef> defs;

    void Load() override;

    /// Null when it cannot be crafted.
    const CraftableDef* FindDefForItem(ItemType t) const;
    /// Whether the inventory holds the ingredients.
    bool CanCraft(ItemType t) const;
    /// Crafts one piece and tells the player how it went.
    bool CraftItem(ItemType t);
};

}  // namespace skerry::game
