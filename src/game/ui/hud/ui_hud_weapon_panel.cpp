/*
 * Keeps the HUD's weapon panel in step with the slot in hand, and swaps it for building controls
 * when that slot holds a hammer or wrench. UpdateWeaponHUD writes the name and ammunition and
 * passes the tool check to SetBuildingMode, which exchanges the button sets and opens the cost
 * window. UpdateBuildableWindow then asks the active tool's system what is selected and lists its
 * cost as tiles. The buildingMode member remembers which set is showing, so repeated calls with
 * the same state do nothing.
 */
#include <array>
#include <optional>

#include "engine/base/utf8.h"
#include "engine/ui/ui.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/items/windows/ui_item_box.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/visibility.h"

namespace skerry::game {
namespace {

// Stands for ammunition that does not run out: melee weapons, and weapons whose maxClip is 0 or
// less.
constexpr std::string_view kEndless = "oo";
constexpr std::string_view kStationPrefix = "Cn_";
constexpr float kCostTileScale = 0.55f;

// Titles that the item's own name would not give: Cn_PalmBox would otherwise read "PalmBox". Types
// not listed here fall back to their name without the prefix.
constexpr std::array<std::pair<ItemType, std::string_view>, 5> kConstructableTitles{{
    {ItemType::WP_Turret1, "Turret"},
    {ItemType::Cn_WaterPurifier, "Water distiller"},
    {ItemType::Cn_StandingTorch, "Standing torch"},
    {ItemType::Cn_PalmBox, "Palm box"},
    {ItemType::Cn_SeedBox, "Seed box"},
}};

/// What the tool in the player's hand would place.
struct Selection {
    std::string title;
    // Counted from 0; the window's title adds 1.
    int index;
    int count;
    // Points into the selected part or station and does not own it, so use it at once and do not
    // store it.
    const Cost* cost;
};

std::optional<Selection> hammerSelection() {
    const Ref<BuildSystem> tool = BuildSystem::Singleton;
    const Ref<Buildable> part = tool ? tool->getActiveBuildable() : nullptr;
    if (!part) return std::nullopt;
    // Underscores go first, because the spacing treats them as non-letters: "Wall_Door" would come
    // out as "Wall _ Door" instead of "Wall Door".
    const std::string title = part->type == BuildableType::Floor_Catcher
                                  ? "Items Net"
                                  : UI_HUD::HELPER_FormatFixEnumStringToSpaced(replaceAll(nameOf(part->type), "_", ""));
    return Selection{title, tool->getCurrentBuildableIndex(), tool->getAvailableBuildables(), part.get()};
}

std::optional<Selection> wrenchSelection() {
    const Ref<ConstructingSystem> tool = ConstructingSystem::Singleton;
    const Ref<Constructable> station = tool ? tool->getActiveBuildable() : nullptr;
    if (!station) return std::nullopt;
    return Selection{UI_HUD::GetConstructableTitle(station->type), tool->getCurrentBuildableIndex(),
                     tool->getAvailableBuildables(), station.get()};
}

std::optional<Selection> currentSelection() {
    const Ref<PlayerCharacter> player = PlayerCharacter::Singleton;
    // The hammer's mode is asked first, so it wins if both modes are active. With no player or
    // neither mode there is no selection.
    if (player && player->isBuildingModeActive()) return hammerSelection();
    if (player && player->isConstructingModeActive()) return wrenchSelection();
    return std::nullopt;
}

bool holdsWeapon(SlotType slot) {
    return slot == SlotType::Weapon1 || slot == SlotType::Weapon2 || slot == SlotType::Weapon3 ||
           slot == SlotType::Weapon4;
}

bool isBuildingTool(const SlotPtr& slot) {
    return slot && (slot->type == ItemType::Hammer || slot->type == ItemType::WP_Wrench);
}

std::string ammunitionOf(const InventorySlot& slot, const Weapon* weapon) {
    // Without a weapon definition the bare count is shown, such as "14"; with a clip of 30 and 7
    // in the slot it is "7/30".
    if (!weapon) return std::to_string(slot.count);
    return weapon->maxClip <= 0 ? std::string(kEndless) : format("{}/{}", slot.count, weapon->maxClip);
}

std::string withoutStationPrefix(std::string name) {
    return name.starts_with(kStationPrefix) ? name.substr(kStationPrefix.size()) : name;
}

/// `after` is 0 at the end of the text.
bool isWordBoundary(char32_t before, char32_t at, char32_t after) {
    using namespace engine;
    // A capital starts a word after anything but a capital, and also ends a run of capitals when a
    // small letter follows: "ABCDoor" splits into "ABC Door".
    if (isUpperLetter(at)) return !isUpperLetter(before) || isLowerLetter(after);
    // The first non-letter after a letter starts a word, so "Wall12" becomes "Wall 12" and the
    // digits stay together.
    return isLetter(before) && !isLetter(at);
}

}  // namespace

void UI_HUD::UpdateWeaponHUD(SlotType slotType) {
    // Obvious fault: a gunner taken off his turret as the scene closes is announced after these texts have gone.
    if (!weaponName || !txt_ammo) return;
    // Cleared before any of the returns below, so a slot with nothing to show leaves an empty
    // panel, not the last weapon's texts.
    weaponName->text.clear();
    txt_ammo->text.clear();
    pointerFlash = false;
    if (slotType == SlotType::Fists) {
        weaponName->text = "Fists";
        txt_ammo->text = "-";
        return SetBuildingMode(false);
    }
    // Other slots blank the texts but leave the building mode as it is.
    if (!holdsWeapon(slotType)) return;

    const SlotPtr slot = System_Inventory::singleton->getInventorySlotOfSlotType(slotType);
    // In the middle of a switch a tool does not count as held, so its building controls stay away
    // until a call made after the switch.
    const bool switching = PlayerCharacter::Singleton && PlayerCharacter::Singleton->isCurrentlySwitchingWeapon();
    SetBuildingMode(!switching && isBuildingTool(slot));

    const ItemInfo* info = slot ? System_Items::GetItemInfo(slot->type) : nullptr;
    if (!info) return;
    const bool isMelee = info->Class == ItemClass::MeleeWeapon;
    // Melee items need no weapon definition, so they are shown even without a WeaponManager.
    if (!isMelee && !WeaponManager::Singleton) return;

    const Ref<Weapon> weapon = isMelee ? nullptr : WeaponManager::Singleton->getWeaponDefForItemType(slot->type);
    activeItemType = weapon ? weapon->itemType : slot->type;
    weaponName->text = info->Name;
    txt_ammo->text = isMelee ? std::string(kEndless) : ammunitionOf(*slot, weapon.get());
}

void UI_HUD::SetBuildingMode(bool state) {
    if (state == buildingMode) return;
    buildingMode = state;
    // Both sets are hidden before the chosen one is shown, so an object that belongs to both ends
    // up visible.
    setVisible(buttonsForWeaponMode, false);
    setVisible(buttonsForBuildMode, false);
    const auto& chosen = state ? buttonsForBuildMode : buttonsForWeaponMode;
    setVisible(chosen, true);
    // The cost window goes with the buttons, so a set without any leaves it as it was.
    if (chosen.empty()) return;
    setVisible(buildableWindow, state);
    if (state) UpdateBuildableWindow();
}

/// Both sets of buttons are woken once, and only the weapon's stay.
void UI_HUD::resetBuildingMode() {
    // SetBuildingMode ignores a state it already has, and the HUD starts with false; going through
    // true makes the call with false take effect.
    SetBuildingMode(true);
    SetBuildingMode(false);
}

void UI_HUD::UpdateBuildableWindow() {
    const auto selection = currentSelection();
    // With nothing selected the window keeps its last title and tiles.
    if (!selection) return;

    buildableWindowTitle->text = format("{} ({}/{})", selection->title, selection->index + 1, selection->count);
    // The last selection's tiles go first, or the costs would pile up.
    UI_ItemBox::destroyAll(buildableWindowItems);
    for (const auto& [type, count] : selection->cost->stacks()) {
        const Ref<UI_ItemBox> tile = UI_ItemBox::create(buildableWindowTile, *buildableWindowContent,
                                                        {.type = UI_ItemBoxType::CraftingIngredients,
                                                         .itemType = type,
                                                         .requiredCount = count,
                                                         .scale = kCostTileScale});
        // Only a picture of what is needed: it takes no touch.
        if (const Ref<PointerEvents> events = tile->get<PointerEvents>()) events->destroy();
        if (const Ref<Button> button = tile->get<Button>()) button->setEnabled(false);
        // White stands out on both the green and the red of the verdict.
        tile->UpdateIconColor(Color::white);
        tile->originalColor = Color::white;
        tile->UpdateColor();
        tile->UpdateData();
        buildableWindowItems.push_back(tile);
    }
}

std::string UI_HUD::GetConstructableTitle(ItemType type) {
    for (const auto& [titled, title] : kConstructableTitles) {
        if (titled == type) return std::string(title);
    }
    return withoutStationPrefix(nameOf(type));
}

std::string UI_HUD::HELPER_FormatFixEnumStringToSpaced(std::string_view text) {
    // Works on whole characters, not bytes, so no space can land inside a multi-byte letter.
    const std::u32string characters = engine::decodeUtf8(text);
    std::u32string spaced;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t after = i + 1 < characters.size() ? characters[i + 1] : 0;
        // The first character is skipped, as it has none before it and needs no space in front.
        if (i > 0 && isWordBoundary(characters[i - 1], characters[i], after)) spaced += U' ';
        spaced += characters[i];
    }
    const std::string result = engine::encodeUtf8(spaced);
    return result.starts_with(kStationPrefix) ? result.substr(kStationPrefix.size()) : result;
}

}  // namespace skerry::game
