#pragma once

#include <memory>
#include <vector>

#include "engine/ui/pointer.h"
#include "game/items/inventory_slot.h"

namespace skerry::engine {
class Image;
class OpacityGroup;
class Sprite;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

struct ItemInfo;

/// What a tile stands for, which decides what it shows and what touching it does.
SKERRY_ENUM(UI_ItemBoxType, Default, Inventory, Equipment, Craftables, CraftingIngredients, TradingClient,
            TradingTrader, ItemShop);

/// The tile of every item window: an icon, a name, a count and a bar in the colour of the item's class. In the
/// inventory window tiles can be dragged onto each other.
class UI_ItemBox : public PointerHandler {
public:
    static constexpr Color blue = Color::bytes(0, 103, 223);
    static constexpr Color brown = Color::bytes(126, 82, 17);
    static constexpr Color fiolet = Color::bytes(177, 79, 188);
    static constexpr Color darkGrey = Color::bytes(98, 98, 98);
    static constexpr Color green = Color::bytes(68, 150, 82);
    static constexpr Color orange = Color::bytes(236, 92, 0);
    static constexpr Color black = Color::bytes(36, 36, 36);
    static constexpr Color colorCellBgGreen = Color::bytes(45, 223, 0);
    static constexpr Color colorCellBgRed = Color::bytes(238, 25, 0);

    Ref<Image> img_picture, img_bg, img_bottom;
    Ref<Text> txt_num, txt_name;
    Ref<Object> countBadge;  ///< Behind the count, and hidden with it.

    UI_ItemBoxType type = UI_ItemBoxType::Default;
    ItemType itemType = ItemType::None;
    int requiredCountToCraft = 0;
    int customItemCount = 0;  ///< Kept for the template; the count comes from the slot.
    SlotPtr inventorySlot;
    SlotType slotType = SlotType::Any;   ///< For an equipment tile, the place it stands for.
    Color originalColor = Color::white;  ///< The background that it returns to after a highlight.
    Ref<UI_ItemBox> draggingItem;        ///< Its copy under the finger.
    const ItemInfo* itemInfo = nullptr;  ///< The record that `GetItemInfo` found last.

    /// What a new tile is to show.
    struct Contents {
        UI_ItemBoxType type = UI_ItemBoxType::Default;
        ItemType itemType = ItemType::None;
        SlotPtr slot{};
        int requiredCount = 0;
        float scale = 1;
        bool refreshed = true;  ///< A placeholder keeps the look of the template.
    };
    /// A copy of `prefab` under `parent`, shown and, unless told otherwise, up to date.
    static Ref<UI_ItemBox> create(Ref<UI_ItemBox> prefab, Object& parent, const Contents& contents);
    /// Takes the tiles out of their layout, destroys them and empties the list.
    static void destroyAll(std::vector<Ref<UI_ItemBox>>& tiles);

    static void describe(Fields<UI_ItemBox>& fields);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { CleanupDraggingAfterDragging(); }

    /// Also kept in `itemInfo`; null for a type without a record.
    const ItemInfo* GetItemInfo();
    /// Shows a slot, or nothing for null.
    void setSlot(SlotPtr slot);
    void UpdateData();
    void UpdateName();
    void UpdateNameBasedOnInfo();
    void UpdateCount();
    void UpdateIcon();
    void UpdateBottom();
    void UpdateColor();
    void DefaultColor();
    /// A green background for yes, a red one for no.
    void showVerdict(bool yes);
    void UpdateIconColor(Color color);
    void UpdateIconDefColor();
    void setOpacity(float opacity);

    // Positions are the finger's, in pixels.
    void OnClicked();
    void OnBeginDrag(Vec2 position);
    void OnDrag(Vec2 position);
    void OnEndDrag(Vec2 position);
    void OnPointerOver();
    void OnPointerOverLeft();
    void OnPointerUp() {}
    void OnPointerDown() {}
    void CleanupDraggingAfterDragging();

    DragUse dragUse() const override { return isInInventoryWindow() ? DragUse::AfterThreshold : DragUse::None; }
    void onBeginDrag(const PointerEvent& event) override { OnBeginDrag(event.position); }
    void onDrag(const PointerEvent& event) override { OnDrag(event.position); }
    void onEndDrag(const PointerEvent& event) override { OnEndDrag(event.position); }
    void onPointerEnter(const PointerEvent&) override { OnPointerOver(); }
    void onPointerExit(const PointerEvent&) override { OnPointerOverLeft(); }

private:
    bool isInInventoryWindow() const { return type == UI_ItemBoxType::Inventory || type == UI_ItemBoxType::Equipment; }
    bool isEmptyEquipment() const { return type == UI_ItemBoxType::Equipment && !inventorySlot; }
    void highlightAsDropTarget(float alpha);
    /// What fades the whole tile, its texts included.
    OpacityGroup& group();
};

/// The pictures of the item tiles.
class UI_ItemIcons : public Component {
public:
    static inline Ref<UI_ItemIcons> singleton;

    std::shared_ptr<Sprite> defaultIco, axe, free_slot, barrel, fish, fishing_rod, hammer, hand, hook, leaves, mug,
        plank, potato, rope, scrap, spear, seeds, torch, crowbar, ammo, pistol, assault_rifle, rifle, bandage, pills,
        firstAidKit, bottle, helmet, adrenaline, fuel, wrench, stone, grapplingHook, nails;

    static void describe(Fields<UI_ItemIcons>& fields);
    void onCreate() override;

    const std::shared_ptr<Sprite>& iconFor(ItemType type) const;
};

}  // namespace skerry::game
