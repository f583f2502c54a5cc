#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/core/interaction/interactionable.h"
#include "game/items/ui_trader.h"

namespace skerry::engine {
class MeshRenderer;
}

namespace skerry::game {

/// A limited list of slots that the transfer window can trade with.
class ItemContainer : public Component, public IUITrader {
public:
    SlotList items;
    int maxItemsPerSlot = 100;  ///< For what is moved in; `addItem` knows no limit.
    int maxSize = 20;           ///< In slots.

    const SlotList& getItems() const override { return items; }
    int getMaxSize() const { return maxSize; }
    /// Appends a slot, without stacking and whether or not there is room.
    void addItem(ItemType t, int cnt) { items.push_back(makeSlot(t, cnt)); }
    int calculateTotalItemCount(ItemType t) const { return countItems(items, t); }
    int calculateAvailablePlaceFor(ItemType t) const;
    /// A slot of that type with room in it, made if need be; null when the container is full.
    SlotPtr registerSlot(ItemType t);
    void removeEmptySlots();

protected:
    /// Whether the player has that many pieces and there is room for them here.
    bool canStore(ItemType t, int count) const;
    void moveFromInventory(ItemType t, int count);
    /// Takes from the last slots first.
    void removePieces(ItemType t, int count);
};

/// A chest or an air drop's crate. Online the server owns the contents, and the box only sends requests.
class BoxOfItems : public ItemContainer, public Interactionable {
public:
    static inline Ref<BoxOfItems> lastOpenBox;
    static inline std::vector<Ref<BoxOfItems>> boxes;

    int netBoxID = 0;
    Ref<Object> dtm;              ///< A label the template may give; nothing writes on it.
    bool cameFromAirDrop = true;  ///< Such a crate disappears once it is a minute old and the player is far away.
    bool bSetRandomContentsOnStart = true;
    std::string boxUITitle = "Air Drop";
    float totalTimeOfExistence = 0;

    static void describe(Fields<BoxOfItems>& fields);
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static Ref<BoxOfItems> findBoxForID(int netBoxIndex);
    void setupRandomContents();
    void setContents(SlotList contents);

    void writeTo(std::vector<ItemStack>& contents) const;
    /// Appends saved contents. A stored station comes back as its materials.
    void readFrom(std::span<const ItemStack> contents);

    bool tryAddItem(SlotPtr srcSlot, ItemType t, int count) override;
    bool tryTakeItem(SlotPtr slot, ItemType t, int count) override;
    std::string getTraderName() const override { return boxUITitle; }

    Ref<Object> GetTarget() override;
    Vec3 GetInteractionablePosition() override;
    std::string GetHint() override { return "OPEN"; }
    InteractionIconType GetInteractionIcoType() override;
    bool GetState() override;
    void OnLocalPlayerInteraction() override;

private:
    bool tryAddWeapon(const SlotPtr& srcSlot, ItemType t);

    Ref<MeshRenderer> mr;
};

/// A developer's container of random items, which the key T opens.
class TradingTest : public ItemContainer {
public:
    void onStart() override;
    void onUpdate() override;

    bool tryAddItem(SlotPtr slot, ItemType t, int count) override;
    bool tryTakeItem(SlotPtr slot, ItemType t, int count) override;
    std::string getTraderName() const override { return "Air Drop"; }
};

}  // namespace skerry::game
