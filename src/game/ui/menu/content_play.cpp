/*
 * Sets up a single-player game from two places: the full match page, Content_Play, and the shorter
 * Dialog_PlayPrefs. Both copy what their controls hold into Scene_Play's static preferences and
 * then call startRequestedGame, so the preferences must be complete by that call. On the match
 * page the chosen mode drives the rest: it decides which lists and sliders appear, what they offer
 * and how many players fit. Whether a control is visible is part of the state there, since
 * requestOpponents reads hidden sliders as zero.
 */
#include "game/ui/menu/content_play.h"

#include "engine/ui/ui.h"
#include "game/core/edition.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/system_main.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/visibility.h"
#include "game/ui/windows/ui_load_screen.h"

namespace skerry::game {
namespace {

using enum AIGameMode;
using Names = System_Maps::Names;

// The most players on both sides together, the player included.
constexpr int kMostPlayers = 64;
constexpr int kMostPlayersWithTanks = 32;
// Starting values for the sliders: 24 for a mode with a single group, or 12 for each of two. Both
// choices total at most 24, which fits under either limit above.
constexpr float kDefaultLoneGroup = 24;
constexpr float kDefaultTeam = 12;
// An index into the list EASY, NORMAL, SURVIVAL that onCreate fills.
constexpr int kNormalDifficulty = 1;
constexpr int kChapters = 10;
constexpr std::string_view kSecondIsland = "ISLAND K210";

// Places in the tank mode's list of maps
constexpr int kSmallTankMap = 0;
constexpr int kScriptedTankMap = 1;  ///< It brings its own sides.

// These are the positions in the weapon dropdowns, so their order must match the entries there.
enum WeaponRule { kOff, kAllowed, kOnly };

template <class T>
bool isShown(const Ref<T>& control) {
    // Asks for the control's own active flag, so the answer does not depend on whether the page
    // around it is showing.
    return control->object()->isActiveSelf();
}

int countOn(const Slider& slider) {
    return static_cast<int>(slider.value());
}

// Takes its list by value, so the caller's names keep their case.
Names inCapitals(Names names) {
    for (std::string& name : names) name = toUpper(name);
    return names;
}

// Must name the same editions that offeredModes gives a list of their own, or labelsOf could
// number those modes as levels.
bool hasOwnModes() {
    return isEdition(6, 7, 9);
}

System_Maps::Modes offeredModes() {
    if (isEdition(6)) return System_Maps::getIslandGameModes();
    if (isEdition(7)) return System_Maps::getZembraGameModes();
    if (isEdition(9)) return System_Maps::getWaterGameModes();
    auto modes = enumValues<AIGameMode>();
    std::erase_if(modes, [](AIGameMode mode) {
        return mode == BaseBuilding || mode == MaxGameModes || toUpper(System_Maps::getGameModeLabel(mode)) == "TODO";
    });
    return modes;
}

Names labelsOf(const System_Maps::Modes& modes) {
    const bool asLevels = !hasOwnModes() && !UI_MainMenu::bIsReleased && System_Main::targetGame == TargetGame::ORVEX;
    Names labels;
    for (const AIGameMode mode : modes) {
        // The number comes from the labels made so far, so it starts at 1. One label per mode
        // keeps both lists aligned, which chosenMode relies on.
        const std::string prefix = asLevels ? format("Level {} - ", labels.size() + 1) : "";
        labels.push_back(prefix + toUpper(System_Maps::getGameModeLabel(mode)));
    }
    return labels;
}

Names mapLabelsOf(AIGameMode mode) {
    Names labels;
    // This edition offers ten chapters whatever the mode; requestMap turns the position back into
    // a chapter number.
    if (isEdition(7)) {
        for (int chapter = 1; chapter <= kChapters; ++chapter) labels.push_back(format("CHAPTER {}", chapter));
        return labels;
    }
    for (const std::string& label : System_Maps::getMapLabelNamesForGameMode(mode)) {
        labels.push_back(toUpper(Censorship::censorText(label)));
    }
    // Added last, and requestMap looks for it at index 1, so it counts on exactly one ordinary map
    // coming before it.
    if (isEdition(6) && !labels.empty()) labels.emplace_back(kSecondIsland);
    return labels;
}

/// The sides the quick dialog offers for the value of its mode entry.
Names quickPlayTeams(int entry) {
    if (entry == 2) return {"RED", "BLUE"};
    if (entry == 5) return {"ATTACKERS", "DEFENDERS"};
    const bool ownSides = entry >= 6 && entry <= 8;
    // Reached by entries 3, 4 and everything from 9 up.
    if (entry >= 3 && !ownSides) return {"SURVIVOR", "ZOMBIE"};
    // Entries 0, 1 and 6 to 8 offer no sides, which makes the dialog hide its team list.
    return {};
}

std::string_view quickPlayMap(AIGameMode mode) {
    switch (mode) {
        case DefendBeach: return "TarviaBeach";
        case MazeGame: return "Maze";
        case DropOutGame: return "Dropout";
        case TankAttack: return "TankLand";
        case Arena: return "Arena";
        default: return "Tarvian";
    }
}

}  // namespace

void Content_Play::onCreate() {
    // Filled before the labels, which are built from it in the same order.
    modes = offeredModes();
    dropdownGamemode->setOptions(labelsOf(modes));
    UpdateTotalPlayers(1, kMostPlayers);
    dropdownDiffLvl->setOptions({"EASY", "NORMAL", "SURVIVAL"});
}

void Content_Play::OnShow() {
    object()->setActive(true);
    OnSliderTeamAChanged();
    OnSliderTeamBChanged();
    // Goes back to the first entries before the refreshes below, which read the chosen mode and
    // map.
    for (const auto& dropdown : {dropdownGamemode, dropdownMap, dropdownTeam, dropdownBazookas}) dropdown->setValue(0);
    dropdownDiffLvl->setValue(kNormalDifficulty);
    setVisible(sliderTeamACount, false);
    setVisible(sliderTeamBCount, false);
    RefreshTeams();
    RefreshMap();
}

AIGameMode Content_Play::chosenMode() const {
    // The dropdown's position is the index into modes. at() throws std::out_of_range for a
    // position outside the list, and a negative one turns into a huge index and throws too.
    return modes.at(static_cast<std::size_t>(dropdownGamemode->value()));
}

bool Content_Play::isTankMap(int index) const {
    return chosenMode() == TankAttack && dropdownMap->value() == index;
}

void Content_Play::UpdateTotalPlayers(int min, int max) {
    curMinPlayersInTeam = min;
    curMaxPlayersInTeam = max;
    for (const auto& slider : {sliderTeamACount, sliderTeamBCount}) {
        // The top leaves room for the smallest other side: with 1 and 64 the range ends at 63, and
        // 63 + 1 is 64.
        slider->setRange(static_cast<float>(min), static_cast<float>(max - min));
    }
}

// Keeps the two sides within the total by lowering the slider that was not moved, then rewrites
// both numbers.
void Content_Play::makeRoomFor(const Slider& moved, Slider& other) {
    const int room = curMaxPlayersInTeam - countOn(moved);
    // With a total of 64 and one side moved to 50, the room is 14: another side of 20 drops to 14,
    // while one of 10 stays. The outer max keeps it from going under the minimum.
    other.setValue(static_cast<float>(std::max(std::min(countOn(other), room), curMinPlayersInTeam)));
    txtTeamACount->text = std::to_string(countOn(*sliderTeamACount));
    txtTeamBCount->text = std::to_string(countOn(*sliderTeamBCount));
}

void Content_Play::RefreshTeams() {
    const bool bazookas = System_Maps::canChangeSettingBazookasFor(chosenMode());
    const bool flamers = System_Maps::canChangeSettingFlamersFor(chosenMode());
    setVisible(dropdownBazookas, bazookas);
    setVisible(txtBazookas, bazookas);
    setVisible(dropdownFlamers, flamers);
    setVisible(txtFlamers, flamers);

    // Sets the limit before offerCounts, which works out its starting values from it.
    UpdateTotalPlayers(1, isTankMap(kSmallTankMap) ? kMostPlayersWithTanks : kMostPlayers);
    // Sides before counts: both write the team names, and where the mode has count groups their
    // names are the ones that stay.
    offerTeams();
    offerCounts();
}

void Content_Play::offerTeams() {
    const Names& teams = System_Maps::getPlayerTeamsForGameMode(chosenMode());
    // The list is hidden for a mode without sides, and on the tank map that brings its own.
    setVisible(dropdownTeam, !teams.empty() && !isTankMap(kScriptedTankMap));
    if (!isShown(dropdownTeam)) return;

    dropdownTeam->setValue(0);
    dropdownTeam->setOptions(inCapitals(teams));
    txtTeamAName->text = teams[0];
    // A mode with a single side leaves the second name as it was.
    if (teams.size() > 1) txtTeamBName->text = teams[1];
}

void Content_Play::offerCounts() {
    const bool fixed = isEdition(7) || isTankMap(kScriptedTankMap);
    // Fixed sides give an empty list, which hides both sliders just as a mode without count groups
    // does.
    const Names groups = fixed ? Names() : inCapitals(System_Maps::getCountTeamsForGameMode(chosenMode()));
    setVisible(sliderTeamACount, !groups.empty());
    setVisible(sliderTeamBCount, groups.size() > 1);
    // A quarter of the total in whole players, both sides alike.
    const int quarter = curMaxPlayersInTeam / 4;
    // Set even when the sliders are hidden: 16 each for a total of 64, or 8 each for 32. Shown
    // sliders get their defaults further down.
    sliderTeamACount->setValue(static_cast<float>(quarter));
    sliderTeamBCount->setValue(static_cast<float>(quarter));
    if (groups.empty()) return;

    txtTeamAName->text = groups[0];
    sliderTeamACount->setValue(groups.size() == 1 ? kDefaultLoneGroup : kDefaultTeam);
    if (groups.size() == 1) return;
    txtTeamBName->text = groups[1];
    sliderTeamBCount->setValue(kDefaultTeam);
}

void Content_Play::RefreshMap() {
    Names labels = mapLabelsOf(chosenMode());
    // A mode without maps keeps the list and choice from before.
    if (labels.empty()) return;
    // The choice returns to the first map before the list changes, so a position from a longer
    // list is not carried into a shorter one.
    dropdownMap->setValue(0);
    dropdownMap->setOptions(std::move(labels));
}

// Stops the two weapon lists from contradicting each other. Choosing "only" for one turns the
// other off; allowing one lowers an "only" on the other to "allowed". Turning one off changes
// nothing else.
void Content_Play::UpdateWeaponDDs(const Dropdown& that, Dropdown& other) {
    if (that.value() == kOnly) other.setValue(kOff);
    if (that.value() == kAllowed && other.value() == kOnly) other.setValue(kAllowed);
}

void Content_Play::Play() {
    Scene_Play::prefs_singleplayer_gamemode_id = chosenMode();
    requestMap();
    requestOpponents();
    // A hidden team list still holds the sides of the last mode that had them, and its choice counts.
    Scene_Play::prefs_singleplayer_gamemode_team_id = dropdownTeam->value();
    Scene_Play::prefs_singleplayer_gamemode_allow_bazookas = dropdownBazookas->value();
    Scene_Play::prefs_singleplayer_gamemode_allow_flamers = dropdownFlamers->value();
    // Stored from 1, so EASY is 1, NORMAL 2 and SURVIVAL 3.
    Scene_Play::prefs_singleplayer_difficulity = dropdownDiffLvl->value() + 1;
    Scene_Play::prefs_singleplayer_bRandomGame = false;
    startRequestedGame();
}

void Content_Play::requestMap() const {
    const int index = dropdownMap->value();
    if (isEdition(7)) {
        Scene_Play::requestedMapName = "RandomIsland_Zembra";
        // The third chapter has index 2 and is sent as "3".
        Scene_Play::requestedSubMapname = std::to_string(index + 1);
        return;
    }
    // The second island shares the scene of the first map and differs only in the sub-map name.
    // For other maps that name is emptied, so an earlier choice does not linger.
    const bool secondIsland = isEdition(6) && index == 1;
    Scene_Play::requestedMapName =
        System_Maps::getMapSceneNameForGameModeByIndex(chosenMode(), secondIsland ? 0 : index);
    Scene_Play::requestedSubMapname = secondIsland ? kSecondIsland : "";
}

/// The sliders count the player too.
void Content_Play::requestOpponents() const {
    int& teamA = Scene_Play::prefs_singleplayer_opponents_team_a;
    int& teamB = Scene_Play::prefs_singleplayer_opponents_team_b;
    teamA = isShown(sliderTeamACount) ? countOn(*sliderTeamACount) : 0;
    teamB = isShown(sliderTeamBCount) ? countOn(*sliderTeamBCount) : 0;

    if (!isShown(dropdownTeam)) {
        // With two sides but no choice between them the player takes a place in the first: 12 and
        // 12 become 11 and 12. A single slider's count is passed on unchanged.
        if (isShown(sliderTeamACount) && isShown(sliderTeamBCount)) --teamA;
    } else if (chosenMode() != Zombie1vsAll) {
        // In ZombieTDM the team list runs opposite to the sliders: entry 1 is team A there, while
        // elsewhere entry 0 is. Zombie1vsAll never gets here and keeps both counts whole.
        const bool joinsTeamA = dropdownTeam->value() == (chosenMode() == ZombieTDM ? 1 : 0);
        // The conditional picks one of the two references, so the decrement goes straight into the
        // stored preference.
        --(joinsTeamA ? teamA : teamB);
    }
}

void Content_Play::describe(Fields<Content_Play>& fields) {
    // The compiler does not check these strings against the members beside them, so renaming a
    // member leaves its string as it was.
    fields.add("dropdownGamemode", &Content_Play::dropdownGamemode)
        .add("dropdownMap", &Content_Play::dropdownMap)
        .add("dropdownTeam", &Content_Play::dropdownTeam)
        .add("dropdownBazookas", &Content_Play::dropdownBazookas)
        .add("dropdownFlamers", &Content_Play::dropdownFlamers)
        .add("dropdownDiffLvl", &Content_Play::dropdownDiffLvl)
        .add("sliderTeamACount", &Content_Play::sliderTeamACount)
        .add("sliderTeamBCount", &Content_Play::sliderTeamBCount)
        .add("txtTeamACount", &Content_Play::txtTeamACount)
        .add("txtTeamBCount", &Content_Play::txtTeamBCount)
        .add("txtTeamAName", &Content_Play::txtTeamAName)
        .add("txtTeamBName", &Content_Play::txtTeamBName)
        .add("txtBazookas", &Content_Play::txtBazookas)
        .add("txtFlamers", &Content_Play::txtFlamers)
        .operation("Hide", &Content_Play::Hide)
        .operation("OnSliderTeamAChanged", &Content_Play::OnSliderTeamAChanged)
        .operation("OnSliderTeamBChanged", &Content_Play::OnSliderTeamBChanged)
        .operation("RefreshTeams", &Content_Play::RefreshTeams)
        .operation("RefreshMap", &Content_Play::RefreshMap)
        .operation("OnDropdownBazookasChanged", &Content_Play::OnDropdownBazookasChanged)
        .operation("OnDropdownFlamersChanged", &Content_Play::OnDropdownFlamersChanged)
        .operation("Play", &Content_Play::Play);
}

void ContentPlayUpdater::onCreate() {
    // Follows the same release flag as the "Level" prefix in labelsOf, but does not look at the
    // edition or the target game.
    gamemodeTitle->text = UI_MainMenu::bIsReleased ? "GAMEMODE" : "LEVEL";
}

void ContentPlayUpdater::describe(Fields<ContentPlayUpdater>& fields) {
    fields.add("gamemodeTitle", &ContentPlayUpdater::gamemodeTitle);
}

void Dialog_PlayPrefs::Show() {
    constexpr float kHalfway = 0.5f;

    object()->setActive(true);
    sliderOpponents->setValue(kHalfway);
    // Called directly, so the number is right whether or not the slider reports a change. The mode
    // list gets the same treatment below, and its entry 0 hides the sides.
    UpdateOpponents(kHalfway);
    dropdownGamemode->setValue(0);
    OnDropdownGameModeChanged(0);
}

int Dialog_PlayPrefs::opponents() const {
    // The slider runs over a fraction, and the cast drops the rest: with bounds of 1 and 10,
    // halfway is 5.5 and gives 5.
    return static_cast<int>(lerp(minOpponents, maxOpponents, sliderOpponents->value()));
}

void Dialog_PlayPrefs::UpdateOpponents(float frac) {
    // The same formula as opponents(), on the fraction passed in; change both together, or the
    // number shown will differ from the number sent.
    txt_opponents->text = std::to_string(static_cast<int>(lerp(minOpponents, maxOpponents, frac)));
}

/// The one slider counts the bots that start the round, as the custom match's sliders do: two groups share them
/// out, and a mode whose enemies come in waves or from the sky starts with none.
void Dialog_PlayPrefs::requestOpponents() const {
    // Reads the stored mode, so Play has to set that before calling this.
    const auto groups = System_Maps::getCountTeamsForGameMode(Scene_Play::prefs_singleplayer_gamemode_id).size();
    const int bots = groups == 0 ? 0 : opponents();
    // An odd bot goes to the first side: 7 bots split into 4 and 3.
    Scene_Play::prefs_singleplayer_opponents_team_a = groups > 1 ? bots - bots / 2 : bots;
    Scene_Play::prefs_singleplayer_opponents_team_b = groups > 1 ? bots / 2 : 0;
}

void Dialog_PlayPrefs::OnDropdownGameModeChanged(int val) {
    const Names teams = quickPlayTeams(val);
    setVisible(txt_titleTeam, !teams.empty());
    setVisible(dropdownTeam, !teams.empty());
    dropdownTeam->setOptions(teams);
}

void Dialog_PlayPrefs::Play() {
    const auto entry = static_cast<AIGameMode>(dropdownGamemode->value());
    // The position is taken as the enum value itself, so the entries must follow the enum's order.
    // One past BaseBuilding leaves the stored mode unchanged.
    if (entry <= BaseBuilding) Scene_Play::prefs_singleplayer_gamemode_id = entry;
    Scene_Play::prefs_singleplayer_gamemode_team_id = dropdownTeam->value();
    Scene_Play::prefs_singleplayer_gamemode_allow_bazookas = dropdownBazookas->value();
    // Chosen from the stored mode, not the entry, so the map fits even when the line above kept
    // the earlier mode.
    Scene_Play::requestedMapName = quickPlayMap(Scene_Play::prefs_singleplayer_gamemode_id);
    requestOpponents();
    startRequestedGame();
}

void Dialog_PlayPrefs::describe(Fields<Dialog_PlayPrefs>& fields) {
    fields.add("sliderOpponents", &Dialog_PlayPrefs::sliderOpponents)
        .add("dropdownGamemode", &Dialog_PlayPrefs::dropdownGamemode)
        .add("dropdownTeam", &Dialog_PlayPrefs::dropdownTeam)
        .add("dropdownBazookas", &Dialog_PlayPrefs::dropdownBazookas)
        .add("txt_opponents", &Dialog_PlayPrefs::txt_opponents)
        .add("txt_titleTeam", &Dialog_PlayPrefs::txt_titleTeam)
        .operation("Hide", &Dialog_PlayPrefs::Hide)
        .operation("UpdateOpponents", &Dialog_PlayPrefs::UpdateOpponents)
        .operation("OnDropdownGameModeChanged", &Dialog_PlayPrefs::OnDropdownGameModeChanged)
        .operation("Play", &Dialog_PlayPrefs::Play);
}

}  // namespace skerry::game
