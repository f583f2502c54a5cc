/*
 * Registers the component classes of the items, their tools and their windows in a single call.
 */
#include "game/items/box_of_items.h"
#include "game/items/floating_items_system.h"
#include "game/items/item_displays.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/tools/fishing_rod.h"
#include "game/items/tools/hook_logic.h"
#include "game/items/tools/torch.h"
#include "game/items/windows/ui_buy_items.h"
#include "game/items/windows/ui_crafting.h"
#include "game/items/windows/ui_inventory.h"
#include "game/items/windows/ui_item_box.h"
#include "game/items/windows/ui_trade.h"
#include "game/modules.h"

namespace skerry::game {

// Each class is a template argument, so a new component needs its header included above as well as
// its name in one of these lists. The inventory and crafting systems are absent because they are
// loaded as systems, not attached to objects as components.
void installItems() {
    registerComponents<ItemManager, ItemPickup, BoxOfItems, TradingTest>();
    registerComponents<ItemsSpawnBox, ItemRotateInAir, ItemPickupText, ItemsIconData>();
    registerComponents<FloatingItemsSystem, FloatingItem, CatcherNet, DroppedItemWaterPhysics>();
    registerComponents<HookLogic, FishingRod, FishingRodFloater, Torch>();
    registerComponents<UI_ItemBox, UI_ItemIcons, UI_Inventory, UI_ItemBoxDropdownMenu, CSItemMenu, UI_PickupItems>();
    registerComponents<UI_Trade, UI_Crafting, UI_BuyItems>();
}

}  // namespace skerry::game
