#pragma once

#include <string_view>
#include <vector>

#include "game/core/windows/content.h"
#include "game/net/system_multiplayer.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

class Content_LoadGame;
class Content_NewGame;
class DailyRewardSystem;
class Dialog_PlayPrefs;

/// The main menu: one page at a time, the commands of its buttons, and the way into an online game.
class UI_MainMenu : public Component, public IListener_Multiplayer {
public:
    static inline Ref<UI_MainMenu> singleton;
    /// The store has this version. Until then the game keeps some of its features and words to itself.
    static inline bool bIsReleased = false;
    static inline bool bAllowChars = false;
    /// The game is to end after the goodbye video.
    static inline bool wantQuitGame = false;

    Ref<IContent> activeContent;
    Ref<IContent> defaultContent;
    Ref<IContent> sandboxContent;
    Ref<Content_NewGame> contentNewGame;
    Ref<Content_LoadGame> contentLoadGame;

    Ref<Dialog_PlayPrefs> dialog_playerPrefs;
    Ref<Object> dialog_setPlayername;
    Ref<DailyRewardSystem> dialog_dailyRewards;
    Ref<Object> screen_multiplayerConnectingWindow;
    Ref<Object> lookingGame;
    Ref<Text> txt_lookingGameTxt;
    Ref<Text> visibleName;

    // Each edition's menu has some of these.
    Ref<Object> button_quit, button_joinGame, btn_rate, btn_likeFb, offlineFastPlay, offlinePlay, onlinePlay;
    Ref<Object> br, ar;                 ///< Alternatives, of which editions 6 to 8 show the second.
    std::vector<Ref<Object>> hidables;  ///< Shown once the game counts as released.

    /// An unknown command does nothing.
    void DoAction(std::string_view action);
    void ChangeActiveContent(Ref<IContent> content);
    void ShowDefaultContent() { ChangeActiveContent(defaultContent); }
    /// For a window that closes: the menu, if there is one, goes back to its first page.
    static void returnToDefaultContent();
    void RefreshActiveContent();
    void ShowDialog(std::string_view name);

    void SetLookingGameVisible(bool state);
    void SetLookingGameText(std::string_view txt);
    void ShowMultiplayerConnectingWindow();
    void OnMultiplayerServerConnectionRequestResult(MultiplayerConnectionRequestResult result,
                                                    const ServerInfo& server) override;

    void ShowRateButton();
    void OnSurvivalButtonClicked();
    /// Does nothing: the server browser is a page like any other.
    void OnRoomsButtonClicked() {}
    void Rate();
    void LikeUS();

    /// These ask the store for its version, and set `bIsReleased` and `bAllowChars` by whether it has caught up.
    Task FETCH_INFO_ABOUT_APP_VER();
    Task FETCH_INFO_ABOUT_APP_VER___FOR_CHARS_ONLY();

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;
    static void describe(Fields<UI_MainMenu>& fields);

private:
    void showSecondAlternative();

    bool bShownWarningSURVIVAL = false;
};

class Content_Home : public IContent {};
class Content_Sandbox : public IContent {};

/// Stands for the settings window among the pages.
class Content_Settings : public IContent {
public:
    void OnShow() override;
    void OnHide() override;
};

/// Stands for the help window among the pages.
class Content_Help : public IContent {
public:
    void OnShow() override;
    void OnHide() override;
};

/// Marks the menu's camera.
class MultiplayerMenuCamera : public Component {
public:
    static inline Ref<MultiplayerMenuCamera> Singleton;

    void onStart() override { Singleton = this; }
};

}  // namespace skerry::game
