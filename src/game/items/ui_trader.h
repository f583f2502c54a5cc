#pragma once

#include <string>

#include "game/items/inventory_slot.h"

namespace skerry::game {

/// The container's side of the transfer window.
class IUITrader {
public:
    virtual ~IUITrader() = default;

    virtual const SlotList& getItems() const = 0;
    /// Moves pieces from the player's `slot` into the container.
    virtual bool tryAddItem(SlotPtr slot, ItemType t, int count) = 0;
    /// Moves pieces from the container's `slot` into the inventory.
    virtual bool tryTakeItem(SlotPtr slot, ItemType t, int count) = 0;
    virtual std::string getTraderName() const = 0;
    virtual void onTradeFinished() {}
};

}  // namespace skerry::game
