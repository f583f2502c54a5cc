/*
 * Runs the apparel menu: it lists looks as rows, tries a tapped one on the figure and stores it
 * once it is paid for. DoAction takes the named commands, while a tap arrives at
 * OnClothItemSelected, which opens a page or calls tryOn. Trying on leaves the row in
 * selectedClothItem and, where there is one, a new colour in selectedClothColorId.
 * ProcessClothChange writes these under the keys that keysOf finds for the row's category. The
 * main page dresses the figure from the stored values again.
 */
#include "game/player/appearance/content_character.h"

#include "engine/ui/ui.h"
#include "game/characters/blocky_character.h"
#include "game/core/edition.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/appearance/character_full_body_skins.h"
#include "game/player/appearance/garage_controller.h"
#include "game/player/appearance/look_preferences.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"
#include "game/ui/windows/dialog_rate.h"

namespace skerry::game {
namespace {

constexpr float kMainListHeight = 354.42f;
constexpr float kSubListHeight = 228;
// Marks the rows on an addon page, as in "addon_cat_2". The row that opens that page carries
// "addon_2" instead, which does not match this prefix and so is never taken for a stored choice.
constexpr std::string_view kAddonPrefix = "addon_cat_";

/// The ids of the entries that open a page, in the order of `kPageNames`.
enum PageId { kModelsPage = -12, kSkinColorsPage, kPantsPage, kLegsPage, kShoesPage, kShirtsPage, kSkinsPage };
// Indexed by id minus kModelsPage: kShirtsPage is -7, and -7 + 12 = 5 gives "shirts". A new page
// needs its entry at the same place in both lists.
constexpr std::array kPageNames{"models", "skin_colors", "pants", "legs", "shoes", "shirts", "skins"};
// Addon pages count down from here, so category 2 has the id -52. That keeps them clear of the
// PageId range, -12 to -6.
constexpr int kFirstAddonPage = -50;

struct Choice {
    const char* name;
    int id;
};

constexpr std::array<Choice, 5> kSkinColors{
    {{"Default", 3}, {"Color 1", 4}, {"Color 2", 5}, {"Color 3", 6}, {"Color 4", 7}}};
constexpr std::array<Choice, 6> kToonSkinColors{
    {{"Black", 10}, {"Red", 8}, {"Blue", 9}, {"Green", 11}, {"Purple", 12}, {"Orange", 15}}};
constexpr std::array<Choice, 2> kFurSkins{{{"Brown", 8}, {"Grey", 9}}};
// These ids are the values of CharacterFullBodySkins::SkinId, and the order here is just that of
// the rows. "Purple" is kViolet, 7.
constexpr std::array<Choice, 8> kSkins{
    {{"Black", 4}, {"Red", 0}, {"Blue", 1}, {"Yellow", 3}, {"Orange", 5}, {"Purple", 7}, {"Green", 6}, {"Zombie", 2}}};

/// A page of garments. The one of pants can be listed, but nothing on it worn.
struct GarmentPage {
    std::string_view cat;
    const char* title;
    // Members of CharacterClothes are named by pointer, so one constant table serves whichever
    // figure is present when a row is listed or worn.
    CharacterClothes::Wardrobe CharacterClothes::* list;
    void (CharacterClothes::*wear)(int) = nullptr;
    void (CharacterClothes::*tint)(Color) = nullptr;
    // Null means that choices on this page have no place in the preferences, and keysOf then
    // returns nothing.
    const look::ChoiceKeys* keys = nullptr;
    const char* message = nullptr;
};

constexpr std::array kGarmentPages{
    GarmentPage{"shirts", "SHIRTS", &CharacterClothes::shirts, &CharacterClothes::setShirt,
                &CharacterClothes::setShirtColor, &look::kShirt, "YOUR SHIRT HAS BEEN CHANGED"},
    GarmentPage{"shoes", "Shoes", &CharacterClothes::shoes, &CharacterClothes::setShoes,
                &CharacterClothes::setShoesColor, &look::kShoes, "YOUR SHOES HAVE BEEN CHANGED"},
    GarmentPage{"legs", "PANTS", &CharacterClothes::legs, &CharacterClothes::setLegs, &CharacterClothes::setLegsColor,
                &look::kLegs, "YOUR PANTS HAVE BEEN CHANGED"},
    GarmentPage{"pants", "PANTS", &CharacterClothes::pants},
};

bool hasBlockyModel() {
    return isEdition(2);
}

bool choosesModelsOnly() {
    return isEdition(11, 13);
}

const GarmentPage* garmentPage(std::string_view cat) {
    const auto* page = std::ranges::find(kGarmentPages, cat, &GarmentPage::cat);
    return page == kGarmentPages.end() ? nullptr : page;
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view text) {
    // Empty both when the prefix is missing and when no number follows it. With the prefix
    // "addon_", "addon_2" gives 2 but "addon_cat_2" gives nothing.
    return text.starts_with(prefix) ? parseInt(text.substr(prefix.size())) : std::nullopt;
}

/// Where a choice of that category is stored. The colour key is empty for those that have no colour.
std::optional<look::ChoiceKeys> keysOf(std::string_view cat) {
    if (const auto category = numberAfter(kAddonPrefix, cat)) return look::addonKeys(*category);
    if (const auto* page = garmentPage(cat); page && page->keys) return *page->keys;
    if (cat == "skins") return look::ChoiceKeys{std::string(look::kSkin), {}};
    if (cat == "skin_colors") return look::ChoiceKeys{std::string(look::kSkinColor), {}};
    if (cat == "models") return hasBlockyModel() ? look::kBlockyModel : look::ChoiceKeys{std::string(look::kModel), {}};
    return std::nullopt;
}

bool isStored(const ClothViewItem& item) {
    const auto keys = keysOf(item.cat);
    // Compares with the preferences, not with what the figure wears at the moment, so a garment
    // that is merely tried on does not count.
    return keys && System_SimplyData::GetInt(keys->choice) == item.clothId;
}

const char* changeMessage(std::string_view cat) {
    if (const auto* page = garmentPage(cat)) return page->message;
    if (cat == "models") return "YOUR CHARACTER HAS BEEN CHANGED";
    if (cat == "skin_colors") return "YOUR SKIN COLOR HAS BEEN CHANGED";
    return cat == "skins" ? "YOUR SKIN HAS BEEN CHANGED" : "YOUR APPAREL HAS BEEN CHANGED";
}

/// The figure is looked up each time, as a change of model replaces it.
template <class T>
Ref<T> onFigure() {
    const Ref<Object> figure = findObject(GarageController::kFigureName);
    return figure ? figure->get<T>() : nullptr;
}

std::string blockyVariantTitle(std::string_view objectName) {
    if (objectName.starts_with("MS_")) objectName.remove_prefix(3);
    // A name such as "MS_FemaleMedic_01" becomes "FEMALEMEDIC" here, and the loop then finds the
    // spaced form that equals it once its blanks are removed.
    std::string title = toUpper(replaceAll(replaceAll(objectName, "_01", ""), "_03", ""));
    for (const char* spaced : {"FEMALE MEDIC", "JUNGLE COMMANDO", "SPECIAL FORCES"}) {
        if (title == replaceAll(spaced, " ", "")) return spaced;
    }
    return title;
}

}  // namespace

void ClothViewItem::describe(Fields<ClothViewItem>& fields) {
    fields.add("txt_title", &ClothViewItem::txt_title)
        .add("splitter", &ClothViewItem::splitter)
        .add("bg", &ClothViewItem::bg);
}

void Content_Character::describe(Fields<Content_Character>& fields) {
    fields.add("clothItemTemplate", &Content_Character::clothItemTemplate)
        .add("scrollbar_clothView", &Content_Character::scrollbar_clothView)
        .add("clothViewContentTransf", &Content_Character::clothViewContentTransf)
        .add("btn_back", &Content_Character::btn_back)
        .add("btn_wear", &Content_Character::btn_wear)
        .add("btn_buyGold", &Content_Character::btn_buyGold)
        .add("middleBox", &Content_Character::middleBox)
        .add("txt_clothViewTitle", &Content_Character::txt_clothViewTitle)
        .add("clothColorPicker", &Content_Character::clothColorPicker)
        .operation("DoAction", &Content_Character::DoAction)
        .operation("OnClothItemSelected", &Content_Character::OnClothItemSelected);
}

void Content_Character::onCreate() {
    if (choosesModelsOnly()) clothColorPicker->setActive(false);
    // Editions that choose models only start on the list of models and skip the main page, as its
    // other rows would have nothing to offer.
    DoAction(choosesModelsOnly() ? "show_models" : "show_default");
}

void Content_Character::DoAction(const std::string& name) {
    if (name == "put_on") {
        putOn();
    } else if (name == "take_off_cloth") {
        // Undresses the figure without writing to the preferences here, so the next visit to the
        // main page puts the stored garments back on.
        if (const auto clothes = onFigure<CharacterClothes>()) {
            clothes->setLegs(CharacterClothes::kNothing);
            clothes->setShirt(CharacterClothes::kNothing);
            clothes->setShoes(CharacterClothes::kNothing);
        }
        UpdateClothViewColors();
    } else if (name == "show_default") {
        showMainPage();
    } else {
        // "show_legs" becomes "legs". A name without the prefix becomes an empty page, which
        // listPage turns down.
        showSubPage(name.starts_with("show_") ? name.substr(5) : "");
    }
}

void Content_Character::showMainPage() {
    middleBox->setHeight(kMainListHeight);
    scrollbar_clothView->setPosition(0);
    // The rows are about to be destroyed, so the selection is dropped first. Until another row is
    // tried on, the colour picker and ProcessClothChange then find nothing to act on.
    selectedClothItem = nullptr;
    // Takes back a model that was tried on but not stored.
    GarageController::wantedChType = look::storedModel();
    CleanClothView();
    for (const auto& control : {clothColorPicker, btn_wear, btn_buyGold, btn_back}) control->setActive(false);
    txt_clothViewTitle->text = "APPAREL";
    dressFromPrefs();
    listKindsOfLook();
    UpdateClothViewColors();
}

void Content_Character::dressFromPrefs() const {
    const auto stored = [](std::string_view key) { return System_SimplyData::GetInt(key); };
    // A figure may have any of these three components or none, so each is asked for separately and
    // a missing one is skipped.
    if (const auto clothes = onFigure<CharacterClothes>()) {
        clothes->setLegs(stored(look::kLegs.choice));
        clothes->setShirt(stored(look::kShirt.choice));
        clothes->setShoes(stored(look::kShoes.choice));
        clothes->setLegsColor(System_Main::ClothColorIdToColor(stored(look::kLegs.color)));
        clothes->setShirtColor(System_Main::ClothColorIdToColor(stored(look::kShirt.color)));
        clothes->setShoesColor(System_Main::ClothColorIdToColor(stored(look::kShoes.color)));
        clothes->SetSkinColor(System_Main::SkinColorIdToColor(stored(look::kSkinColor)));
    }
    if (const auto blocky = onFigure<BlockyCharacter>()) blocky->setModelAndSkinColorFromPrefs();
    if (const auto skins = onFigure<CharacterFullBodySkins>()) skins->SetSkin(stored(look::kSkin));
}

void Content_Character::listKindsOfLook() {
    const auto addons = onFigure<CharacterAddons>();
    if (!isEdition(10) || UI_MainMenu::bAllowChars) AddClothViewItem("Character", kModelsPage, "def");
    // The rows depend on what the model can change: blocky ones have a skin colour, those with
    // addons a skin, and the rest a skin colour and garments.
    if (hasBlockyModel()) {
        AddClothViewItem("Skin Color", kSkinColorsPage, "def");
    } else if (addons) {
        addons->setupPlayerAddons();
        AddClothViewItem("Skins", kSkinsPage, "def");
    } else if (!choosesModelsOnly()) {
        AddClothViewItem("Skin Color", kSkinColorsPage, "def");
        AddClothViewItem("Shirts", kShirtsPage, "def");
        // Opens the page of legs, which is also titled PANTS and whose garments can be worn. No
        // row here leads to kPantsPage.
        AddClothViewItem("Pants", kLegsPage, "def");
        AddClothViewItem("Shoes", kShoesPage, "def");
    }
    // The null test sits in the loop condition, so a figure without addons adds no rows. Category
    // 2 gets the category text "addon_2", from which a tap makes "show_addon_2".
    for (int i = 0; addons && i < std::ssize(addons->cats); ++i) {
        AddClothViewItem(addons->cats[i].name, kFirstAddonPage - i, format("addon_{}", i));
    }
}

void Content_Character::showSubPage(std::string_view page) {
    middleBox->setHeight(kSubListHeight);
    btn_buyGold->setActive(true);
    // Undoes a blocky model or skin colour that was tried on but not stored, before another page
    // opens.
    if (const auto blocky = onFigure<BlockyCharacter>()) blocky->setModelAndSkinColorFromPrefs();
    // For an unknown page startPage was not called, so the rows already listed stay, and the wear
    // and back buttons are left as they were.
    if (!listPage(page)) return;
    UpdateClothViewColors();
    btn_wear->setActive(true);
    btn_back->setActive(true);
}

bool Content_Character::listPage(std::string_view page) {
    const auto list = [&](std::span<const Choice> choices) {
        for (const Choice& choice : choices) AddClothViewItem(choice.name, choice.id, std::string(page));
    };
    if (page == "models") {
        listModels();
    } else if (page == "skin_colors") {
        startPage("SKIN COLORS");
        list(kSkinColors);
        if (isEdition(3)) list(kToonSkinColors);
    } else if (page == "skins") {
        startPage("SKINS");
        if (!isEdition(1)) list(kFurSkins);
        list(kSkins);
    } else if (garmentPage(page)) {
        listGarments(std::string(page));
    } else {
        const auto addons = onFigure<CharacterAddons>();
        const auto category = numberAfter("addon_", page);
        // The number comes from text, so it is checked against the categories of the present
        // figure before it is used as an index.
        if (!addons || !category || *category < 0 || *category >= std::ssize(addons->cats)) return false;
        listAddons(addons->cats[*category], *category);
    }
    return true;
}

void Content_Character::startPage(std::string title) {
    CleanClothView();
    txt_clothViewTitle->text = std::move(title);
}

void Content_Character::listModels() {
    startPage("CHARACTERS");
    if (hasBlockyModel()) {
        const auto blocky = onFigure<BlockyCharacter>();
        // The id is the index into the figure's skins, the same number that tryOn passes to
        // SetModel and that gets stored.
        for (int i = 0; blocky && i < std::ssize(blocky->skins); ++i)
            AddClothViewItem(blockyVariantTitle(blocky->skins[i]->name), i, "models");
        return;
    }
    int position = 0;
    for (const CharacterType model : GarageController::getAvailableModels()) {
        // The number shown merely counts the available models from 1. The id is the model's own
        // value, so a stored choice does not depend on its position in the list.
        AddClothViewItem(format("{}{}", choosesModelsOnly() ? "SKIN #" : "Character ", ++position),
                         static_cast<int>(model), "models");
    }
}

void Content_Character::listAddons(const AddonCategory& addons, int category) {
    startPage(toUpper(addons.name));
    for (int i = 0; i < std::ssize(addons.list); ++i) {
        // A nameless addon is labelled by its place: the fourth of category 1 becomes "addon_1_3".
        // Entry 0 reads "None" whatever its name.
        const std::string name = addons.list[i].name.empty() ? format("addon_{}_{}", category, i) : addons.list[i].name;
        AddClothViewItem(i == 0 ? "None" : name, i, format("{}{}", kAddonPrefix, category));
    }
}

void Content_Character::listGarments(const std::string& cat) {
    // The category must be in the table, as the result is not tested for null. listPage checks
    // this before it calls.
    const GarmentPage& page = *garmentPage(cat);
    startPage(page.title);
    // Added before the figure is looked up, so the page has this row even when there are no
    // clothes to list.
    AddClothViewItem("None", CharacterClothes::kNothing, cat);
    const auto clothes = onFigure<CharacterClothes>();
    if (!clothes) return;
    for (const CharacterClothVariation* garment : *clothes.*page.list) {
        // Keeps the variation with its row, so that tryOn can ask whether the garment supports
        // colours.
        AddClothViewItem(garment->name, garment->varID, cat)->variat = garment;
    }
}

Ref<ClothViewItem> Content_Character::AddClothViewItem(std::string_view name, int clothId, std::string cat) {
    const Ref<ClothViewItem> item = instantiate(clothItemTemplate, clothViewContentTransf);
    item->txt_title->text = toUpper(name);
    item->clothId = clothId;
    item->cat = std::move(cat);
    item->object()->setActive(true);
    // A row has to be in this list to be highlighted by UpdateClothViewColors and destroyed by
    // CleanClothView.
    clothItems.push_back(item);
    return item;
}

void Content_Character::CleanClothView() {
    while (!clothItems.empty()) {
        // Dropping the reference alone would not take the row off the screen, so its object is
        // destroyed first.
        clothItems.back()->object()->destroy();
        clothItems.pop_back();
    }
}

void Content_Character::OnClothItemSelected(Ref<ClothViewItem> item) {
    // Hidden on each tap. tryOn shows it again if the item can be coloured.
    clothColorPicker->setActive(false);
    // Page ids are tested first, as they carry the category "def", which names no page. The row
    // with id -6 has index 6 and opens "show_skins".
    if (item->clothId >= kModelsPage && item->clothId <= kSkinsPage) {
        DoAction(format("show_{}", kPageNames[item->clothId - kModelsPage]));
    } else if (item->clothId < CharacterClothes::kNothing) {
        // Addon rows, from -50 downwards, end up here and open the page named by their category.
        DoAction("show_" + item->cat);
    } else if (const Ref<Object> figure = findObject(GarageController::kFigureName)) {
        tryOn(item, *figure);
    }
}

Color Content_Character::colorToTryOn(const ClothViewItem& item) {
    // An item already stored is shown in its stored colour. isStored is true only if keysOf found
    // keys, so they can be read without another test.
    if (isStored(item)) return System_Main::ClothColorIdToColor(System_SimplyData::GetInt(keysOf(item.cat)->color));
    // Remembered so that a purchase stores the colour the player has just seen.
    selectedClothColorId = CharacterClothes::getRa16();
    return System_Main::ClothColorIdToColor(selectedClothColorId);
}

void Content_Character::tryOn(const Ref<ClothViewItem>& item, const Object& figure) {
    const auto blocky = figure.get<BlockyCharacter>();
    if (item->cat == "skins") {
        selectedClothItem = item;
        if (const auto skins = figure.get<CharacterFullBodySkins>()) skins->SetSkin(item->clothId);
        UpdateClothViewColors();
    } else if (item->cat == "models") {
        selectedClothItem = item;
        // A blocky figure changes its model in place. For others only the wanted type is set, and
        // nothing is stored before the purchase.
        if (blocky) {
            blocky->SetModel(item->clothId);
        } else {
            GarageController::wantedChType = static_cast<CharacterType>(item->clothId);
        }
        return UpdateClothViewColors();
    }
    const auto addons = figure.get<CharacterAddons>();
    if (const auto category = numberAfter(kAddonPrefix, item->cat);
        addons && category && addons->hasAddon(*category, item->clothId)) {
        selectedClothItem = item;
        // Asked before the addon shows, so only one that was already on can say yes.
        clothColorPicker->setActive(addons->isAddonSupportingColors(*category, item->clothId));
        // Covers entry 0, "None", as well, provided hasAddon accepts it.
        addons->setAddon(*category, item->clothId, colorToTryOn(*item));
        return UpdateClothViewColors();
    }
    // Handled in two places because a figure without CharacterClothes leaves this method a few
    // lines below. This part serves the blocky model, the later one the clothes.
    if (item->cat == "skin_colors") {
        selectedClothItem = item;
        if (blocky) blocky->SetSkinColor(System_Main::SkinColorIdToColor(item->clothId));
        selectedClothColorId = item->clothId;
        UpdateClothViewColors();
    }
    const auto clothes = figure.get<CharacterClothes>();
    if (!clothes) return;
    if (item->cat == "skin_colors") {
        selectedClothItem = item;
        clothes->SetSkinColor(System_Main::SkinColorIdToColor(item->clothId));
    }
    if (item->variat && item->variat->supportColors) clothColorPicker->setActive(true);
    // The page of pants has no wear function, so a tap on one of its rows neither dresses the
    // figure nor selects the row.
    if (const GarmentPage* page = garmentPage(item->cat); page && page->wear) {
        std::invoke(page->wear, *clothes, item->clothId);
        selectedClothItem = item;
        std::invoke(page->tint, *clothes, colorToTryOn(*item));
    }
    UpdateClothViewColors();
}

void Content_Character::OnCharacterColorPickerChangedColor(int clothColorId) {
    // Kept even when nothing is selected or the item is not yet stored. ProcessClothChange reads
    // it if the player goes on to buy.
    selectedClothColorId = clothColorId;
    if (!selectedClothItem) return;
    const ClothViewItem& item = *selectedClothItem;
    const Color color = System_Main::ClothColorIdToColor(clothColorId);
    // Recolouring what is already paid for is free.
    const auto storeIfWorn = [&] {
        // Writes the colour key alone. For an item that is only being tried on, the new colour
        // shows on the figure but is not stored.
        if (isStored(item)) System_SimplyData::SetInt(keysOf(item.cat)->color, clothColorId);
    };
    const auto addons = onFigure<CharacterAddons>();
    if (const auto category = numberAfter(kAddonPrefix, item.cat);
        addons && category && addons->hasAddon(*category, item.clothId)) {
        addons->setAddon(*category, item.clothId, color);
        return storeIfWorn();
    }
    const auto clothes = onFigure<CharacterClothes>();
    const GarmentPage* page = garmentPage(item.cat);
    // Skins, models and skin colours have no garment page and pants have no tint, so a picked
    // colour changes nothing for them.
    if (!clothes || !page || !page->tint) return;
    std::invoke(page->tint, *clothes, color);
    storeIfWorn();
}

void Content_Character::putOn() {
    // The price is the same for every kind of item, and nothing is stored unless the gold could be
    // taken.
    if (System_Gold::TryTakeGold(kPrice)) ProcessClothChange();
}

void Content_Character::ProcessClothChange() {
    if (!selectedClothItem) return;
    // Pants are listed but never stored.
    if (const auto keys = keysOf(selectedClothItem->cat)) {
        System_SimplyData::SetInt(keys->choice, selectedClothItem->clothId);
        // Skins and skin colours have an empty colour key, so for them the id just written is the
        // whole choice.
        if (!keys->color.empty()) System_SimplyData::SetInt(keys->color, selectedClothColorId);
        // Reached only for choices kept under the general model key. Reading the model back makes
        // the wanted type agree with what was stored.
        if (keys->choice == look::kModel) {
            GarageController::wantedChType = look::storedModel();
            if (Dialog_Rate::singleton) Dialog_Rate::singleton->ShowRatingWindow(false);
        }
        System_UINotification::SafeShow(changeMessage(selectedClothItem->cat));
    }
    UpdateClothViewColors();
    // Comes after the writes because the main page reads the preferences again and would otherwise
    // dress the figure in the old look.
    DoAction(choosesModelsOnly() ? "show_models" : "show_default");
}

void Content_Character::UpdateClothViewColors() {
    for (const auto& item : clothItems) {
        item->splitter->setActive(true);
        item->txt_title->color = Color::white;
        // Each row first returns to the default colour, which clears the mark of an earlier
        // selection. Then stored and selected rows are coloured, and a row that is both gets
        // activeColor.
        item->bg->color = defColor;
        const bool stored = isStored(*item);
        if (!stored && item != selectedClothItem) continue;
        item->bg->object()->setActive(true);
        item->bg->color = stored ? activeColor : selectedColor;
    }
}

}  // namespace skerry::game
