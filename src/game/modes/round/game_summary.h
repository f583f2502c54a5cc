#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/system.h"
#include "game/core/timers.h"
#include "game/prelude.h"

namespace skerry::engine {
class Button;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

class UI_GameSummary;
class UI_PlayerSummary;

/// One row of the round's table.
struct PlayerSummary {
    std::string nickname;
    int kills = 0;
    int rank = 0;
    bool bLocalPlayer = false;

    /// Puts the local player first.
    int getSortRank() const { return bLocalPlayer ? -100000 : rank; }
};

/// Loads the two windows that close a round.
class System_GameSummary : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_GameSummary> singleton;
    Ref<UI_GameSummary> ui_gameSummary;
    Ref<UI_PlayerSummary> ui_playerSummary;

    void Load() override;

    /// The windows, or empty while they are not loaded.
    static Ref<UI_GameSummary> summary();
    static Ref<UI_PlayerSummary> deathScreen();
};

class UI_GameSummaryListItem : public Component {
public:
    Ref<Text> nickname;
    Ref<Text> kills;
    Ref<Text> rank;

    static void describe(Fields<UI_GameSummaryListItem>& fields);
};

/// The end of a round: who won, everybody's kills, and a countdown to the next round.
class UI_GameSummary : public Component, public IFastTimerListener {
public:
    Ref<Object> window;
    Ref<Text> txt_title;
    Ref<Text> txt_nextRound;
    Ref<Button> btn_nextRound;
    Ref<Object> playerListContent;
    Ref<UI_GameSummaryListItem> rowTemplate;
    std::vector<Ref<UI_GameSummaryListItem>> playerListItems;

    bool isVisible() const;
    /// False, and nothing changes, when it is open already.
    bool Show(std::string_view title);
    void Hide();
    void ShowLateVideoAdd();
    void StartRoundEndTimer(float timeoutSecs);
    void OnFastTimer(int id) override;
    void OnGameSummaryPlayerListReceived(std::vector<PlayerSummary> list);
    void AddPlayerListItem(const std::string& nickname, const std::string& kills, const std::string& rank,
                           bool isLocalPlayer);
    /// "menu" or "restart".
    void DoAction(std::string_view name);

    void onCreate() override;
    void onUpdate() override;
    static void describe(Fields<UI_GameSummary>& fields);

private:
    Ref<FastTimer> roundEndTimer;
};

/// The death screen.
class UI_PlayerSummary : public Component {
public:
    Ref<Object> window;
    Ref<Text> txt_kills;
    Ref<Text> txt_rank;
    Ref<Text> txt_title;
    Ref<Text> txt_subtitle;
    Ref<Button> bt_restarRound;  ///< Its first child carries the caption.

    bool isVisible() const;
    void Show(int rank, int maxRank, int kills, const std::string& title, const std::string& subtitle);
    void Hide();
    void ShowLateVideoAdd();
    /// "spectacor", "menu" or "restart".
    void DoAction(std::string_view name);

    void onCreate() override;
    static void describe(Fields<UI_PlayerSummary>& fields);
};

}  // namespace skerry::game
