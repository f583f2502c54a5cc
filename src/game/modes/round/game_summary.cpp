/*
 * Shows the two windows that end a player's part in a round, the table of results and the death
 * screen, and leads from them to the next scene. System_GameSummary loads the scene with both
 * windows, and each registers itself there when created, so other code reaches them through
 * summary() and deathScreen(). Buttons arrive by name in the DoAction methods, and every way out
 * to another scene goes through leaveRoundFor. The death screen gives way to the table of results
 * if that is already open.
 */
#include "game/modes/round/game_summary.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/windows/system_load_screen.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/system_game_mode_br.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/money/ads_framework.h"
#include "game/ui/windows/dialog_rate.h"

namespace skerry::game {

namespace {

constexpr float kSecondsUntilAd = 1.25f;
constexpr const char* kHeaderName = "NICKNAME";
constexpr Color kHeaderColor{1, 0.18431373f, 0};

// Used for a restart as well as for the menu, so the network side is told in both cases. The
// starting message is cleared so that an old one does not greet the player on the next visit to
// the menu.
void leaveRoundFor(std::string scene) {
    NetGame::onGoToMenu();
    Scene_MainMenu::startingMessage.clear();
    System_LoadScreen::ShowLoadScreen();
    Scenes::load(std::move(scene));
}

void clearScreenForWindow() {
    Scene_Play::CloseAllImportantGUIs();
    if (const auto hud = System_HUD::hud()) hud->SetSpecMode(false);
}

}  // namespace

void System_GameSummary::Load() {
    ISystem::Load();
    // Must be set before the scene is loaded, because the windows look for the singleton in their
    // onCreate to register themselves.
    singleton = this;
    loadScene("Additive_GameSummary");
}

// Null without the system, and also until the window has registered, so callers must test the
// result.
Ref<UI_GameSummary> System_GameSummary::summary() {
    return singleton ? singleton->ui_gameSummary : nullptr;
}

Ref<UI_PlayerSummary> System_GameSummary::deathScreen() {
    return singleton ? singleton->ui_playerSummary : nullptr;
}

void UI_GameSummaryListItem::describe(Fields<UI_GameSummaryListItem>& fields) {
    fields.add("nickname", &UI_GameSummaryListItem::nickname)
        .add("kills", &UI_GameSummaryListItem::kills)
        .add("rank", &UI_GameSummaryListItem::rank);
}

bool UI_GameSummary::isVisible() const {
    return window->isActiveSelf();
}

bool UI_GameSummary::Show(std::string_view title) {
    // A second call changes nothing: the first title stays and no further ad is scheduled. The
    // result tells the caller whether this call opened the window.
    if (isVisible()) return false;
    txt_title->text = toUpper(title);
    clearScreenForWindow();
    callAfter(kSecondsUntilAd, &UI_GameSummary::ShowLateVideoAdd);
    window->setActive(true);
    return true;
}

void UI_GameSummary::Hide() {
    window->setActive(false);
}

void UI_GameSummary::ShowLateVideoAdd() {
    AdsFramework::ShowInterstitial();
}

// Online the next round is not started from here, so only a text is shown. Offline a timer is made
// once, and later calls do not restart it while it exists.
void UI_GameSummary::StartRoundEndTimer(float timeoutSecs) {
    if (!isOfflineGame()) {
        if (txt_nextRound) txt_nextRound->text = "NEXT ROUND WILL START SOON...";
    } else if (!roundEndTimer) {
        roundEndTimer = Module_FastTimer::Singleton->CreateTimer(this, 0, false, timeoutSecs);
    }
}

void UI_GameSummary::OnFastTimer(int) {
    // The timer reloads the play scene by itself, with the same settings; a new random game is
    // drawn only by the restart button.
    leaveRoundFor("Play");
    roundEndTimer = nullptr;
}

void UI_GameSummary::OnGameSummaryPlayerListReceived(std::vector<PlayerSummary> list) {
    if (btn_nextRound) btn_nextRound->object()->setActive(isOfflineGame());
    // The stored list is emptied in the same step, so it never holds rows that have been
    // destroyed.
    for (const auto& row : std::exchange(playerListItems, {})) row->object()->destroyNow();

    // Stable, so players with equal sort rank keep the order in which they were received.
    std::ranges::stable_sort(list, {}, &PlayerSummary::getSortRank);
    AddPlayerListItem(kHeaderName, "KILLS", "RANK", false);
    for (const PlayerSummary& entry : list) {
        // Names are censored here, just before display; sorting does not depend on them.
        AddPlayerListItem(Censorship::censorTextForUsernamesAndTexts(entry.nickname), std::to_string(entry.kills),
                          std::to_string(entry.rank), entry.bLocalPlayer);
    }
}

void UI_GameSummary::AddPlayerListItem(const std::string& nickname, const std::string& kills, const std::string& rank,
                                       bool isLocalPlayer) {
    // The row is a copy of the template, so scale and visibility are set explicitly, and a
    // template that is itself hidden still gives visible rows.
    const auto row = instantiate(rowTemplate, playerListContent);
    row->object()->setLocalScale(Vec3{1});
    row->object()->setActive(true);
    row->nickname->text = nickname;
    row->kills->text = kills;
    // The header goes through here as well, so its last column reads "#RANK".
    row->rank->text = "#" + rank;

    // The header is known by its text alone, so it has to be passed in as kHeaderName unchanged.
    const bool isHeader = nickname == kHeaderName;
    if (isHeader) row->get<Image>()->color = kHeaderColor;
    if (isHeader || isLocalPlayer) row->nickname->color = row->kills->color = row->rank->color = Color::white;
    playerListItems.push_back(row);
}

void UI_GameSummary::DoAction(std::string_view name) {
    if (name == "menu") {
        leaveRoundFor("MainMenu");
    } else if (name == "restart") {
        // A random game is drawn again before the scene loads, so the new round starts with the
        // new settings.
        if (Scene_Play::prefs_singleplayer_bRandomGame) Scene_Play::SetupRandomPlay();
        leaveRoundFor("Play");
    }
}

void UI_GameSummary::onCreate() {
    if (System_GameSummary::singleton) System_GameSummary::singleton->ui_gameSummary = this;
    Hide();
}

void UI_GameSummary::onUpdate() {
    // The countdown exists only offline and needs no text while the window is hidden.
    if (!roundEndTimer || !isOfflineGame() || !isVisible()) return;
    // The fraction is cut off: 4.9 seconds left shows as 4.
    txt_nextRound->text = format("NEXT ROUND STARTS IN {}", static_cast<int>(roundEndTimer->left));
}

// The strings are the names under which the members are registered, apart from their C++ names.
// DoAction is registered as an operation, so it can be called by name.
void UI_GameSummary::describe(Fields<UI_GameSummary>& fields) {
    fields.add("window", &UI_GameSummary::window)
        .add("txt_title", &UI_GameSummary::txt_title)
        .add("txt_nextRound", &UI_GameSummary::txt_nextRound)
        .add("btn_nextRound", &UI_GameSummary::btn_nextRound)
        .add("playerListContent", &UI_GameSummary::playerListContent)
        .add("rowTemplate", &UI_GameSummary::rowTemplate)
        .operation("DoAction", &UI_GameSummary::DoAction);
}

bool UI_PlayerSummary::isVisible() const {
    return window->isActiveSelf();
}

void UI_PlayerSummary::Show(int rank, int maxRank, int kills, const std::string& title, const std::string&) {
    if (const auto summary = System_GameSummary::summary(); summary && summary->isVisible()) return;
    // In this mode death does not end the round, so the button offers a respawn, and DoAction
    // makes the same distinction.
    const bool roundGoesOn = GameMode_Base::isMode(AIGameMode::OceanSurvival);
    // Relies on the button's first child carrying the text.
    bt_restarRound->object()->child(0)->get<Text>()->text = roundGoesOn ? "RESPAWN" : "RESTART ROUND";
    clearScreenForWindow();
    txt_kills->text = std::to_string(kills);
    txt_rank->text = format("{}/{}", rank, maxRank);
    txt_title->text = title;
    window->setActive(true);

    // The player gets either the question for a rating or the ad, not both at once.
    const bool asksForRating = Dialog_Rate::singleton && Dialog_Rate::singleton->DecideToShowRaitingWindow();
    if (!asksForRating) callAfter(kSecondsUntilAd, &UI_PlayerSummary::ShowLateVideoAdd);
}

void UI_PlayerSummary::Hide() {
    window->setActive(false);
}

void UI_PlayerSummary::ShowLateVideoAdd() {
    AdsFramework::ShowInterstitial();
}

void UI_PlayerSummary::DoAction(std::string_view name) {
    // The caller must send exactly this spelling; an unknown name does nothing.
    if (name == "spectacor") {
        AdsFramework::ShowInterstitial();
        if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->startSpectator();
        Hide();
    } else if (name == "menu") {
        leaveRoundFor("MainMenu");
    } else if (name == "restart" && GameMode_Base::isMode(AIGameMode::OceanSurvival)) {
        Scene_Play::CloseAllImportantGUIs();
        // The player returns to the running round without a scene load, so the raft and the world
        // stay as they are.
        System_GameMode_BR::respawnPlayerForRaft();
    } else if (name == "restart") {
        leaveRoundFor("Play");
    }
}

void UI_PlayerSummary::onCreate() {
    // Without the system the window still hides itself, but deathScreen() will not find it.
    if (System_GameSummary::singleton) System_GameSummary::singleton->ui_playerSummary = this;
    Hide();
}

void UI_PlayerSummary::describe(Fields<UI_PlayerSummary>& fields) {
    fields.add("window", &UI_PlayerSummary::window)
        .add("txt_kills", &UI_PlayerSummary::txt_kills)
        .add("txt_rank", &UI_PlayerSummary::txt_rank)
        .add("txt_title", &UI_PlayerSummary::txt_title)
        .add("txt_subtitle", &UI_PlayerSummary::txt_subtitle)
        .add("bt_restarRound", &UI_PlayerSummary::bt_restarRound)
        .operation("DoAction", &UI_PlayerSummary::DoAction);
}

}  // namespace skerry::game
