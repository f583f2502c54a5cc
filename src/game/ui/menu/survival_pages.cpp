/*
 * Creates new survival games and lists saved ones to load. Content_NewGame validates a name and
 * seed, stores the seed in Scene_Play and hands the save name to DataSystem. Content_LoadGame
 * rebuilds its rows from the saves on each show, and choosing a row loads that save at once. With
 * no saves, it passes control to the new game page through UI_MainMenu.
 */
#include "game/ui/menu/survival_pages.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/ui/ui.h"
#include "game/core/saves/data_system.h"
#include "game/core/scenes/scene_play.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr int kShortestName = 2;
constexpr int kSeedsOffered = 1'000'000;

}  // namespace

Ref<Item_LocalMap> Item_LocalMap::create(const Ref<Item_LocalMap>& rowTemplate, Object& list, const std::string& name) {
    const Ref<Item_LocalMap> row = instantiate(rowTemplate, &list);
    row->mapName = name;
    row->label_mapName->text = toUpper(replaceAll(name, "_", " "));
    // Activated last, so the name and label are already set when the row appears.
    row->object()->setActive(true);
    return row;
}

void Item_LocalMap::destroyAll(std::vector<Ref<Item_LocalMap>>& rows) {
    // The exchange empties the caller's vector before the first row is destroyed, so it never
    // holds rows that are already gone.
    for (const Ref<Item_LocalMap>& row : std::exchange(rows, {})) {
        row->object()->setParent(nullptr, false);
        row->object()->destroy();
    }
}

void Item_LocalMap::describe(Fields<Item_LocalMap>& fields) {
    fields.add("label_mapName", &Item_LocalMap::label_mapName);
}

void Content_NewGame::OnShow() {
    window->setActive(true);
    gameName->setText("");
    // A new seed is suggested on each show, and the player may overwrite it.
    seed->setText(std::to_string(Random::range(0, kSeedsOffered)));
}

void Content_NewGame::ReqClose() {
    Hide();
    UI_MainMenu::returnToDefaultContent();
}

bool Content_NewGame::IsAlphaNum(std::string_view text) {
    // Each 16-bit unit is judged alone, so a character beyond them, which takes two halves that are neither, fails.
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    const auto isAllowed = [](char32_t character) {
        return character == U' ' ||
               (character <= kLastSingleUnit && (isLetter(character) || isDecimalOrOtherNumber(character)));
    };
    return !text.empty() && std::ranges::all_of(decodeUtf8(text), isAllowed);
}

void Content_NewGame::CreateMap() {
    const auto refuse = System_UINotification::SafeShow;
    // The typed name is what gets validated, and the save name is what gets looked up and stored.
    // "My Base" is saved as "My_Base", yet a typed underscore is refused, because IsAlphaNum
    // accepts only letters, numbers and spaces.
    const std::string& name = gameName->text();
    const std::string saveName = replaceAll(name, " ", "_");
    const auto seedCode = parseInt(seed->text());

    if (utf16Length(name) < kShortestName) return refuse("Please enter longer game name.");
    if (!IsAlphaNum(name)) return refuse("Game name should contain only letters and numbers.");
    if (DataSystem::isMapExisting(saveName)) return refuse("Game with such name already exists.");
    // Tested before the parse result so that a blank field gets its own message instead of the one
    // about the number's range.
    if (seed->text().empty()) return refuse("Seed can't be empty!");
    if (!seedCode) return refuse("Seed should be a number up to 2147483647.");

    // The seed travels through this shared setting, not as an argument, so it must be set before
    // Wrapper_Create.
    Scene_Play::pref_prefered_seed = *seedCode;
    DataSystem::Wrapper_Create(saveName, "RandomIsland", AIGameMode::OceanSurvival, RaftGameStyle::Survival);
}

void Content_NewGame::describe(Fields<Content_NewGame>& fields) {
    fields.add("gameName", &Content_NewGame::gameName)
        .add("seed", &Content_NewGame::seed)
        .add("window", &Content_NewGame::window)
        .operation("ReqClose", &Content_NewGame::ReqClose)
        .operation("CreateMap", &Content_NewGame::CreateMap);
}

void Content_LoadGame::Show() {
    const auto names = DataSystem::getSavesAll();
    if (names.empty()) {
        Hide();
        // This runs inside the menu's own ChangeActiveContent call when the page is opened that
        // way, so the switch is nested.
        UI_MainMenu::singleton->ChangeActiveContent(content_newGame);
        return System_UINotification::SafeShow("You have no games, create a new game!");
    }
    // Rows from an earlier show are removed first; otherwise each visit would append the whole
    // list again.
    Item_LocalMap::destroyAll(baseList);
    window->setActive(true);
    for (const std::string& name : names)
        baseList.push_back(Item_LocalMap::create(rowTemplate, *baseListContent, name));
}

void Content_LoadGame::ReqClose() {
    Hide();
    UI_MainMenu::returnToDefaultContent();
}

void Content_LoadGame::requestMoreInfoForMap(Ref<Item_LocalMap> item) {
    selectedMapName = item->mapName;
    Play();
}

// Relies on selectedMapName, which requestMoreInfoForMap sets from the chosen row.
void Content_LoadGame::Play() {
    DataSystem::Wrapper_Load(selectedMapName, AIGameMode::OceanSurvival, RaftGameStyle::Sandbox);
}

void Content_LoadGame::describe(Fields<Content_LoadGame>& fields) {
    fields.add("baseListContent", &Content_LoadGame::baseListContent)
        .add("rowTemplate", &Content_LoadGame::rowTemplate)
        .add("content_newGame", &Content_LoadGame::content_newGame)
        .add("window", &Content_LoadGame::window)
        .operation("ReqClose", &Content_LoadGame::ReqClose)
        .operation("requestMoreInfoForMap", &Content_LoadGame::requestMoreInfoForMap)
        .operation("Play", &Content_LoadGame::Play);
}

}  // namespace skerry::game
