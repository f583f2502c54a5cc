/*
 * Runs the main menu: it sets up the buttons for the edition, switches between pages and starts
 * games. Button actions arrive as strings in DoAction, which opens windows, changes the page or
 * prepares a request in Scene_Play and starts it. ChangeActiveContent keeps one page active and
 * pairs each page's OnHide with the next one's OnShow. Multiplayer results arrive through the
 * handler registered while the menu is enabled, and a server's map is checked before play begins.
 * Separate tasks compare this build with the store listing and adjust the release flags.
 */
#include "game/ui/menu/ui_main_menu.h"

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/config.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "engine/platform/links.h"
#include "engine/ui/ui.h"
#include "game/core/edition.h"
#include "game/core/edition_looks.h"
#include "game/core/saves/data_system.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/system_main.h"
#include "game/core/system_settings.h"
#include "game/core/system_simply_data.h"
#include "game/core/windows/system_load_screen.h"
#include "game/core/windows/system_main_menu.h"
#include "game/core/windows/system_simply_dialog.h"
#include "game/net/lobby/content_join_game.h"
#include "game/net/net_game.h"
#include "game/net/side_channels.h"
#include "game/ui/menu/content_play.h"
#include "game/ui/menu/gpdr_manager.h"
#include "game/ui/menu/survival_pages.h"
#include "game/ui/money/daily_reward_system.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"
#include "game/ui/visibility.h"
#include "game/ui/windows/dialog_rate.h"
#include "game/ui/windows/ui_help.h"
#include "game/ui/windows/ui_load_screen.h"

namespace skerry::game {
namespace {

// Looked up by exact text in onStart, so it has to equal the object's name character for
// character.
constexpr std::string_view kJoinButtonName = "Btn_JoinGame-chowanyZpoziomuKoduNieRuszac!!!";

bool isOfflineOnlyEdition() {
    return isEdition(6, 7);
}

/// Requests the map that a server has named. Returns what to tell the player when that cannot be done.
std::optional<std::string_view> requestServerMap(const std::string& map) {
    // For a generated island the name carries its seed: "Island-1234" gives the base name "Island"
    // and the seed 1234. Any other map keeps its full name, hyphens included.
    const bool generated = System_Maps::isGeneratedIsland(map);
    const auto parts = split(map, '-');
    const std::string& baseName = generated ? parts.front() : map;
    // Obvious fault: a map this build lacks would leave the player on the load screen with nothing loading.
    if (!System_Maps::isMapKnown(baseName)) return "You don't have this map. Please update your game!";

    if (generated) {
        const auto seed = parts.size() > 1 ? parseInt(parts[1]) : std::nullopt;
        // Without a seed the island cannot be grown the way the server grew it.
        if (!seed) return "The server's island has no valid seed.";
        // Nothing is written until every check has passed, so a refusal leaves the earlier map and
        // seed requests untouched.
        Scene_Play::pref_prefered_seed = *seed;
        DataSystem::setupTarvoSeedFromPrefPreffered();
    }
    Scene_Play::requestedMapName = baseName;
    return std::nullopt;
}

// Describes the store's listing relative to this build, not the build itself. Unknown comes first,
// so a value-initialised variable starts as Unknown.
enum class StoreVersion { Unknown, NotListed, Older, Current };

// With this build at 5.2, a listing of 5.1 gives Older, while 5.2 or 5.3 gives Current.
StoreVersion readStoreVersion(const Bytes& reply) {
    const Json results = Json::parse(std::string(reply.begin(), reply.end()))["results"];
    // A reply without a results array says nothing about the listing, whereas an empty array means
    // that the store does not list the game.
    if (!results.isArray()) return StoreVersion::Unknown;
    if (results.size() == 0) return StoreVersion::NotListed;
    const auto listed = parseFloat(results[0]["version"].text().value_or(""));
    // A version that cannot be read as a number is not compared at all.
    if (!listed) return StoreVersion::Unknown;
    return parseFloat(System_Main::curGameVersion) > listed ? StoreVersion::Older : StoreVersion::Current;
}

// Polls once per frame, so the menu keeps running during the request. The result is written
// through `found`, which must outlive the task; both callers point it at a local and await the
// task. NotListed is handled here, so either caller clears bIsReleased in that case.
Task lookUpStoreVersion(StoreVersion* found) {
    HttpRequest request(Config::text("store.lookup") + System_Main::gameIdAppstore());
    while (!request.isDone()) co_await nextFrame();
    *found = readStoreVersion(request.body());
    if (*found == StoreVersion::NotListed) UI_MainMenu::bIsReleased = false;
}

}  // namespace

void UI_MainMenu::onCreate() {
    singleton = this;
    // The back reference is cleared again in onDestroy.
    if (System_MainMenu::singleton) System_MainMenu::singleton->ui_mainMenu = this;
    bAllowChars = false;
    if (isEdition(6, 7, 10)) Audio::masterVolume = 0;

    setVisible(contentNewGame, false);
    setVisible(contentLoadGame, false);
    setVisible(button_quit, false);
    setVisible(button_joinGame, true);
    if (isEdition(6, 7, 8)) showSecondAlternative();
    if (isOfflineOnlyEdition()) {
        setVisible(offlineFastPlay, false);
        setVisible(offlinePlay, true);
        setVisible(onlinePlay, false);
    }
    Scene_Play::prefs_singleplayer_bRandomGame = false;
    ShowDefaultContent();
    SetLookingGameVisible(false);

    // The build counts as released until a store lookup says otherwise.
    bIsReleased = true;
    ShowRateButton();
    // Must follow ShowRateButton, which turns this button on.
    if (isEdition(3)) setVisible(btn_likeFb, false);
    GUIReskinner::updateSkinning();
}

void UI_MainMenu::onEnable() {
    // Paired with the removal in onDisable, so multiplayer events reach the menu only while it is
    // enabled.
    System_Multiplayer::eventHandlers.AddHandler(this);
}

void UI_MainMenu::onStart() {
    if (!Scene_MainMenu::startingMessage.empty()) {
        // The exchange empties the message as it is shown, so a later start of the menu does not
        // repeat it.
        System_UINotification::SafeShow(std::exchange(Scene_MainMenu::startingMessage, {}));
    }
    // The button is searched for only in map export mode; its click handler is then fired as if
    // the player had pressed it.
    if (const Ref<Object> join = Content_JoinGame::EXPORT_MAPS_MODE ? findObject(kJoinButtonName) : nullptr) {
        join->get<Button>()->onClick.fire();
    }
    GUIReskinner::updateSkinning();
    if (const Ref<Object> consent = findObject("GPDR")) consent->get<GPDRManager>()->ShowWindow();
}

void UI_MainMenu::onUpdate() {
    // Read again on every update, so a name saved by Dialog_SetPlayername appears without any
    // notification.
    visibleName->text = System_SimplyData::GetString("playername");
    NetGameExtPromo::receivePacketsPromo();
}

void UI_MainMenu::onDisable() {
    System_Multiplayer::eventHandlers.RemoveHandler(this);
    singleton = nullptr;
}

void UI_MainMenu::onDestroy() {
    // The other singleton may already be gone at this point, hence the check.
    if (System_MainMenu::singleton) System_MainMenu::singleton->ui_mainMenu = nullptr;
    singleton = nullptr;
}

// Sets far more than the rate button: the play buttons and `hidables` are shown or hidden here
// too, according to the edition. It runs at creation and again when the store lookup returns
// Current.
void UI_MainMenu::ShowRateButton() {
    setVisible(btn_rate, true);
    setVisible(btn_likeFb, true);
    setVisible(offlinePlay, true);
    setVisible(offlineFastPlay, !isEdition(1));
    setVisible(onlinePlay, !isOfflineOnlyEdition());
    if (isOfflineOnlyEdition()) showSecondAlternative();
    setVisible(hidables, true);
}

void UI_MainMenu::showSecondAlternative() {
    setVisible(br, false);
    setVisible(ar, true);
}

// Hides the old page completely before showing the new one. Passing the page that is already
// active hides and reopens it.
void UI_MainMenu::ChangeActiveContent(Ref<IContent> content) {
    // No page is active on the first call.
    if (activeContent) {
        activeContent->OnHide();
        setVisible(activeContent, false);
    }
    // Assigned before OnShow because a page may switch pages from inside it, as Content_LoadGame
    // does when there are no saves. The nested call then hides the page that was just opened, not
    // the one before it.
    activeContent = content;
    setVisible(content, true);
    content->OnShow();

    // Reports activeContent rather than `content`, since after a nested switch the two differ.
    System_MainMenu::Trigger_OnMainMenuContentChanged(activeContent);
    if (Dialog_Rate::singleton) Dialog_Rate::singleton->DecideToShowRaitingWindow();
}

// Lets pages go back without holding a reference to the menu; it does nothing when no menu exists.
void UI_MainMenu::returnToDefaultContent() {
    if (singleton) singleton->ShowDefaultContent();
}

// Reopens the current page so that it reloads its data, without the change notification or the
// rating prompt of ChangeActiveContent. A page must already be active.
void UI_MainMenu::RefreshActiveContent() {
    activeContent->OnHide();
    setVisible(activeContent, false);
    setVisible(activeContent, true);
    activeContent->OnShow();
}

// Matches the text exactly and ignores unknown actions.
void UI_MainMenu::DoAction(std::string_view action) {
    if (action == "show_settings") {
        System_Settings::ShowSettingsWindow();
    } else if (action == "get_gold") {
        System_Gold::ShowGoldWindow();
    } else if (action == "survival") {
        // This may end on the new game page if there are no saves; the beta notice follows in
        // either case.
        ChangeActiveContent(contentLoadGame);
        OnSurvivalButtonClicked();
    } else if (action == "showNewBaseGame") {
        ChangeActiveContent(contentNewGame);
    } else if (action == "random_game") {
        // startRequestedGame takes no arguments, so the request has to be prepared first.
        Scene_Play::SetupRandomPlay();
        startRequestedGame();
    } else if (action == "quit") {
        AdsFramework::ShowRewardVideo("forGoodbye", nullptr);
        // Only raises a flag; the application is not closed here.
        wantQuitGame = true;
    } else if (action == "quick_game") {
        System_Multiplayer::RequestQuickPlay();
        AdsFramework::ShowInterstitial();
    } else if (action == "rate") {
        if (Dialog_Rate::singleton) Dialog_Rate::singleton->ShowRatingWindow(true);
    } else if (action == "show_daily_rewards") {
        if (dialog_dailyRewards) dialog_dailyRewards->Show();
    } else if (action == "cancel_looking_game") {
        System_Multiplayer::RequestLookingForGameStop();
    } else if (action == "play_offline") {
        if (dialog_playerPrefs) dialog_playerPrefs->Show();
    }
}

void UI_MainMenu::ShowDialog(std::string_view name) {
    if (name == "set_playername") setVisible(dialog_setPlayername, true);
}

void UI_MainMenu::OnSurvivalButtonClicked() {
    // Returns the old flag while setting it, so the first call passes and later ones stop here,
    // before both the notice and the packet.
    if (std::exchange(bShownWarningSURVIVAL, true)) return;
    System_SimplyDialog::SHOW_MESSAGEBOX_DIALOG(
        "Beta Testing!",
        "Welcome to Ostravel beta testing! Here you can test our new gamemode, where you can build your own base on "
        "island! Collect resources (metal, wood, leaves), craft rope and hammer and build your own home! Remember, "
        "this is beta version, please report all bugs to us!",
        false);
    NetGameExt::sendPacket(format("[OnSurvivalButtonClicked]persistentDataPath={}dataPath={}",
                                  Application::options.dataDir.string(), Content::root().string()));
}

void UI_MainMenu::Rate() {
    System_Main::OpenRate();
}

void UI_MainMenu::LikeUS() {
    Links::open(Config::text("links.social"));
}

void UI_MainMenu::SetLookingGameVisible(bool state) {
    setVisible(lookingGame, state);
}

void UI_MainMenu::SetLookingGameText(std::string_view txt) {
    txt_lookingGameTxt->text = txt;
}

void UI_MainMenu::ShowMultiplayerConnectingWindow() {
    setVisible(screen_multiplayerConnectingWindow, true);
}

void UI_MainMenu::OnMultiplayerServerConnectionRequestResult(MultiplayerConnectionRequestResult result,
                                                             const ServerInfo& server) {
    // Closed for every result, so a failed connection does not leave the window covering the menu.
    setVisible(screen_multiplayerConnectingWindow, false);
    if (result != MultiplayerConnectionRequestResult::Success) return;

    if (const auto refusal = requestServerMap(server.map)) {
        // The connection has already succeeded by now, so a refused map has to end the network
        // game as well as inform the player.
        NetGame::onGoToMenu();
        System_UINotification::SafeShow(*refusal);
    } else {
        startRequestedGame();
    }
}

Task UI_MainMenu::FETCH_INFO_ABOUT_APP_VER() {
    StoreVersion version{};
    co_await lookUpStoreVersion(&version);
    // A listing older than this build means that the build has not reached the store yet. Unknown
    // changes nothing, and NotListed was already handled by the lookup.
    if (version == StoreVersion::Older) bIsReleased = false;
    if (version == StoreVersion::Current) {
        bIsReleased = true;
        ShowRateButton();
    }
}

// Uses the same lookup for bAllowChars, which onCreate sets to false. Only Current turns it on;
// NotListed and Unknown leave it as it was.
Task UI_MainMenu::FETCH_INFO_ABOUT_APP_VER___FOR_CHARS_ONLY() {
    StoreVersion version{};
    co_await lookUpStoreVersion(&version);
    if (version == StoreVersion::Older) bAllowChars = false;
    if (version == StoreVersion::Current) bAllowChars = true;
}

// Members are registered under these strings, so renaming one in code does not change the name it
// is bound by.
void UI_MainMenu::describe(Fields<UI_MainMenu>& fields) {
    fields.add("defaultContent", &UI_MainMenu::defaultContent)
        .add("sandboxContent", &UI_MainMenu::sandboxContent)
        .add("contentNewGame", &UI_MainMenu::contentNewGame)
        .add("contentLoadGame", &UI_MainMenu::contentLoadGame)
        .add("dialog_playerPrefs", &UI_MainMenu::dialog_playerPrefs)
        .add("dialog_setPlayername", &UI_MainMenu::dialog_setPlayername)
        .add("dialog_dailyRewards", &UI_MainMenu::dialog_dailyRewards)
        .add("screen_multiplayerConnectingWindow", &UI_MainMenu::screen_multiplayerConnectingWindow)
        .add("lookingGame", &UI_MainMenu::lookingGame)
        .add("txt_lookingGameTxt", &UI_MainMenu::txt_lookingGameTxt)
        .add("visibleName", &UI_MainMenu::visibleName)
        .add("button_quit", &UI_MainMenu::button_quit)
        .add("button_joinGame", &UI_MainMenu::button_joinGame)
        .add("btn_rate", &UI_MainMenu::btn_rate)
        .add("btn_likeFb", &UI_MainMenu::btn_likeFb)
        .add("offlineFastPlay", &UI_MainMenu::offlineFastPlay)
        .add("offlinePlay", &UI_MainMenu::offlinePlay)
        .add("onlinePlay", &UI_MainMenu::onlinePlay)
        .add("br", &UI_MainMenu::br)
        .add("ar", &UI_MainMenu::ar)
        .add("hidables", &UI_MainMenu::hidables)
        .operation("DoAction", &UI_MainMenu::DoAction)
        .operation("ChangeActiveContent", &UI_MainMenu::ChangeActiveContent)
        .operation("ShowDefaultContent", &UI_MainMenu::ShowDefaultContent)
        .operation("RefreshActiveContent", &UI_MainMenu::RefreshActiveContent)
        .operation("ShowDialog", &UI_MainMenu::ShowDialog)
        .operation("OnSurvivalButtonClicked", &UI_MainMenu::OnSurvivalButtonClicked)
        .operation("OnRoomsButtonClicked", &UI_MainMenu::OnRoomsButtonClicked)
        .operation("Rate", &UI_MainMenu::Rate)
        .operation("LikeUS", &UI_MainMenu::LikeUS);
}

// Presents the settings window as a menu page, so moving to another page closes it through OnHide.
// The "show_settings" action opens the same window without changing the page.
void Content_Settings::OnShow() {
    System_Settings::ShowSettingsWindow();
}

void Content_Settings::OnHide() {
    System_Settings::HideSettingsWindow();
}

void Content_Help::OnShow() {
    // Without a help window the page still opens, but shows no help.
    if (UI_Help::singleton) UI_Help::singleton->Show();
}

void Content_Help::OnHide() {
    if (UI_Help::singleton) UI_Help::singleton->Hide();
}

}  // namespace skerry::game
