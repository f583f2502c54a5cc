#pragma once

#include <vector>

#include "game/core/windows/content.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// The page that sets up a custom match against bots.
class Content_Play : public IContent {
public:
    Ref<Dropdown> dropdownGamemode, dropdownMap, dropdownTeam, dropdownBazookas, dropdownFlamers, dropdownDiffLvl;
    Ref<Slider> sliderTeamACount, sliderTeamBCount;
    Ref<Text> txtTeamACount, txtTeamBCount, txtTeamAName, txtTeamBName, txtBazookas, txtFlamers;

    void OnShow() override;
    void Hide() { object()->setActive(false); }

    /// Each team has at least `min`, and both together at most `max`.
    void UpdateTotalPlayers(int min, int max);
    void OnSliderTeamAChanged() { makeRoomFor(*sliderTeamACount, *sliderTeamBCount); }
    void OnSliderTeamBChanged() { makeRoomFor(*sliderTeamBCount, *sliderTeamACount); }
    void RefreshTeams();
    void RefreshMap();
    /// Keeps `other` from contradicting `that`: only one weapon can be the only one.
    static void UpdateWeaponDDs(const Dropdown& that, Dropdown& other);
    void OnDropdownBazookasChanged() { UpdateWeaponDDs(*dropdownBazookas, *dropdownFlamers); }
    void OnDropdownFlamersChanged() { UpdateWeaponDDs(*dropdownFlamers, *dropdownBazookas); }
    void Play();

    void onCreate() override;
    static void describe(Fields<Content_Play>& fields);

private:
    AIGameMode chosenMode() const;
    bool isTankMap(int index) const;
    void makeRoomFor(const Slider& moved, Slider& other);
    void offerTeams();
    void offerCounts();
    void requestMap() const;
    void requestOpponents() const;

    std::vector<AIGameMode> modes;  ///< Of each entry of the dropdown.
    int curMinPlayersInTeam = 1;
    int curMaxPlayersInTeam = 64;
};

/// Sets the caption of that page's first dropdown.
class ContentPlayUpdater : public Component {
public:
    Ref<Text> gamemodeTitle;

    void onCreate() override;
    static void describe(Fields<ContentPlayUpdater>& fields);
};

/// The small dialog that starts a mode on its usual map.
class Dialog_PlayPrefs : public Component {
public:
    static constexpr int minOpponents = 1;
    static constexpr int maxOpponents = 64;

    Ref<Slider> sliderOpponents;
    Ref<Dropdown> dropdownGamemode, dropdownTeam, dropdownBazookas;
    Ref<Text> txt_opponents, txt_titleTeam;

    void Show();
    void Hide() { object()->setActive(false); }
    void UpdateOpponents(float frac);
    void OnDropdownGameModeChanged(int val);
    void Play();

    static void describe(Fields<Dialog_PlayPrefs>& fields);

private:
    int opponents() const;
    void requestOpponents() const;
};

}  // namespace skerry::game
