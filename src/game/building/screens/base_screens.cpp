/*
 * Runs the menu windows that create, load and rename bases. A typed name goes through
 * `checkedSaveName` both for a new base and for a rename, then a reward video is requested; the
 * second half of the work sits in `CreateMapFinish` and `FinishRenaming`, which check again
 * because the saves may have changed meanwhile. Loading requests no video here: choosing a row
 * fills the details, and `Play` uses the name remembered from it. The content pages and the rename
 * button find their windows through a singleton or by object name.
 */
#include "game/building/screens/base_screens.h"

#include <optional>

#include "engine/base/utf8.h"
#include "engine/platform/files.h"
#include "engine/ui/controls.h"
#include "game/core/edition.h"
#include "game/core/saves/data_system.h"
#include "game/core/saves/system_in_game_screenshoot.h"
#include "game/core/scenes/system_maps.h"
#include "game/ui/menu/survival_pages.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

// The position in this list is what the map choice stores: the labels are made from it in order,
// and `CreateMapFinish` turns the chosen index back into a scene.
const std::vector<std::string> kOfferedScenes{"Ocean",     "RandomIsland", "Tarvian",     "Tarvo_Dust",
                                              "WorldTest", "FirstIsland",  "TarviaBeach", "TurretDefence"};

constexpr const char* kBaseExists = "Base with such name already exists.";

/// The name under which a base would be stored; nothing, and a message, when the typed name will not do.
std::optional<std::string> checkedSaveName(const std::string& typed, const char* whenTaken) {
    // `My Base 2` is stored as `My_Base_2`. The rules below are applied to the typed text, since
    // the underscores would fail `IsAlphaNum`; only the search for an existing map uses the stored
    // form.
    const std::string saveName = replaceAll(typed, " ", "_");
    const char* complaint = nullptr;
    // Counted in UTF-16 units, so a letter beyond U+FFFF counts as two.
    if (utf16Length(typed) < 2) {
        complaint = "Please enter longer base name.";
    } else if (!UI_NewBase::IsAlphaNum(typed)) {
        complaint = "Base name should contain only letters and numbers.";
    } else if (DataSystem::isMapExisting(saveName)) {
        complaint = whenTaken;
    } else {
        return saveName;
    }
    // Reached only after a failed check, so `complaint` is set.
    System_UINotification::SafeShow(complaint);
    return std::nullopt;
}

void returnToMenuPage() {
    if (const Ref<UI_MainMenu> menu = UI_MainMenu::singleton)
        menu->ChangeActiveContent(isEdition(5) ? menu->defaultContent : menu->sandboxContent);
}

/// Tells the player when there is none.
Ref<UI_NewBase> newBaseWindow() {
    if (!UI_NewBase::singleton)
        System_UINotification::SafeShow("UI NewBase not supported in this release. Please submit bug report.");
    return UI_NewBase::singleton;
}

}  // namespace

void UI_NewBase::describe(Fields<UI_NewBase>& fields) {
    fields.add("window", &UI_NewBase::window)
        .add("baseName", &UI_NewBase::baseName)
        .add("choosedMap", &UI_NewBase::choosedMap)
        .operation("ReqClose", &UI_NewBase::ReqClose)
        .operation("CreateMap", &UI_NewBase::CreateMap);
}

void UI_NewBase::onCreate() {
    singleton = this;
    availableScenes = kOfferedScenes;
    availableScenesLabels = System_Maps::getLabelNamesForSceneNames(availableScenes);
    choosedMap->setOptions(availableScenesLabels);
}

void UI_NewBase::onDestroy() {
    // A later window may have taken over the singleton, and an older one must not clear it.
    if (singleton == this) singleton = nullptr;
}

bool UI_NewBase::IsAlphaNum(std::string_view str) {
    const auto isAllowed = [](char32_t character) {
        return character == U' ' || isLetter(character) || isNumber(character);
    };
    // An empty name is refused separately, because `all_of` is true for no characters. Decoding
    // first lets letters outside ASCII be judged as whole characters.
    return !str.empty() && std::ranges::all_of(decodeUtf8(str), isAllowed);
}

void UI_NewBase::Show() {
    window->setActive(true);
    baseName->setText("");
    choosedMap->setValue(0);
}

void UI_NewBase::ReqClose() {
    Hide();
    returnToMenuPage();
}

void UI_NewBase::CreateMap() {
    // Only whether the name will do matters here; `CreateMapFinish` reads the field again.
    if (checkedSaveName(baseName->text(), kBaseExists)) AdsFramework::ShowRewardVideo("forNewMap", this);
}

void UI_NewBase::CreateMapFinish() {
    const auto saveName = checkedSaveName(baseName->text(), "Map with such name already exists.");
    if (!saveName) return;
    DataSystem::Wrapper_Create(*saveName, availableScenes.at(choosedMap->value()), AIGameMode::OceanSurvival,
                               RaftGameStyle::Survival);
}

void UI_LoadBase::describe(Fields<UI_LoadBase>& fields) {
    fields.add("window", &UI_LoadBase::window)
        .add("rowTemplate", &UI_LoadBase::rowTemplate)
        .add("baseListContent", &UI_LoadBase::baseListContent)
        .add("moreInfoContent", &UI_LoadBase::moreInfoContent)
        .add("choosedGametype", &UI_LoadBase::choosedGametype)
        .add("mapPreviewTex", &UI_LoadBase::mapPreviewTex)
        .add("mapTitle", &UI_LoadBase::mapTitle)
        .operation("ReqClose", &UI_LoadBase::ReqClose)
        .operation("requestMoreInfoForMap", &UI_LoadBase::requestMoreInfoForMap)
        .operation("Play", &UI_LoadBase::Play);
}

void UI_LoadBase::onCreate() {
    singleton = this;
    // `Play` depends on this order: index 0 is survival, the other sandbox.
    choosedGametype->setOptions({"SURVIVAL", "SANDBOX"});
}

void UI_LoadBase::onDestroy() {
    if (singleton == this) singleton = nullptr;
}

void UI_LoadBase::Show() {
    const std::vector<std::string> names = DataSystem::getSavesAll();
    if (names.empty()) {
        Hide();
        if (UI_NewBase::singleton) UI_NewBase::singleton->Show();
        System_UINotification::SafeShow("You have no maps, create a new map!");
        return;
    }
    // Old rows go first, or a second `Show` would add the bases to those already listed.
    Item_LocalMap::destroyAll(baseList);
    window->setActive(true);
    moreInfoContent->setActive(false);
    for (const std::string& name : names) {
        const Ref<Item_LocalMap> row = Item_LocalMap::create(rowTemplate, *baseListContent, name);
        row->object()->setLocalScale(Vec3(1));
        baseList.push_back(row);
    }
}

void UI_LoadBase::ReqClose() {
    Hide();
    returnToMenuPage();
}

void UI_LoadBase::requestMoreInfoForMap(Ref<Item_LocalMap> item) {
    selectedMapName = item->mapName;
    moreInfoContent->setActive(true);
    choosedGametype->setValue(0);
    mapTitle->text = item->label_mapName->text;
    mapPreviewTex->texture = System_InGameScreenshoot::GetMapScreenshoot(selectedMapName);
    // A base without a screenshot gets no picture at all.
    mapPreviewTex->object()->setActive(mapPreviewTex->texture != nullptr);
}

void UI_LoadBase::Play() {
    const RaftGameStyle style = choosedGametype->value() == 0 ? RaftGameStyle::Survival : RaftGameStyle::Sandbox;
    DataSystem::Wrapper_Load(selectedMapName, AIGameMode::OceanSurvival, style);
}

void BaseRenamingManager::describe(Fields<BaseRenamingManager>& fields) {
    fields.add("window", &BaseRenamingManager::window)
        .add("dropSaves", &BaseRenamingManager::dropSaves)
        .add("newSaveName", &BaseRenamingManager::newSaveName)
        .operation("Hide", &BaseRenamingManager::Hide)
        .operation("RequestRename", &BaseRenamingManager::RequestRename);
}

void BaseRenamingManager::Show() {
    std::vector<std::string> names = DataSystem::getSavesAll();
    if (names.empty()) {
        System_UINotification::SafeShow("You don't have any bases!");
        return;
    }
    window->setActive(true);
    newSaveName->setText("");
    // `FinishRenaming` takes the name from these options, not from a new list of saves, so the
    // index still means what the player saw.
    dropSaves->setOptions(std::move(names));
}

void BaseRenamingManager::RequestRename() {
    const auto saveName = checkedSaveName(newSaveName->text(), kBaseExists);
    if (!saveName) return;
    // Kept so that text typed during the video changes nothing; the base to rename, in contrast,
    // is read when renaming finishes.
    acceptedName = *saveName;
    AdsFramework::ShowRewardVideo("forBaseRename", this);
}

void BaseRenamingManager::FinishRenaming() {
    // Obvious fault: a base may have taken the name while the video played, and moving onto its file would destroy it.
    if (DataSystem::isMapExisting(acceptedName)) {
        System_UINotification::SafeShow(kBaseExists);
        return;
    }
    const Path from = DataSystem::getFullSavePath(dropSaves->options().at(dropSaves->value()));
    std::error_code error;
    // The file stays in its folder and keeps its extension: `Old.x` with the accepted name
    // `New_Base` becomes `New_Base.x`. The error code receives a failure that would otherwise be
    // thrown.
    std::filesystem::rename(from, from.parent_path() / (acceptedName + from.extension().string()), error);
    // Obvious fault: a file that could not be moved would be announced as renamed; the player hears otherwise.
    if (error) {
        System_UINotification::SafeShow("Something went wrong!");
        return;
    }
    System_UINotification::SafeShow("Base was renamed!");
    // Only success closes the window; after a failure it stays open for another try.
    Hide();
}

void renamebutton::describe(Fields<renamebutton>& fields) {
    fields.operation("rename", &renamebutton::rename);
}

void renamebutton::rename() {
    // The scene must hold an object called `BaseRenamer` that carries the manager.
    findObject("BaseRenamer")->get<BaseRenamingManager>()->Show();
}

void Content_NewMap::OnShow() {
    if (const Ref<UI_NewBase> window = newBaseWindow()) window->Show();
}

void Content_NewMap::OnHide() {
    if (const Ref<UI_NewBase> window = newBaseWindow()) window->Hide();
}

}  // namespace skerry::game
