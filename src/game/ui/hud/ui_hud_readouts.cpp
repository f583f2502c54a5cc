/*
 * Turns figures handed in by the game into the HUD's bars and lines of text. The percentage bars
 * go through movePercent, which keeps the last whole percentage in a member, so their widgets are
 * touched only when that figure moves. The player-count functions share one text widget, so the
 * latest call decides what it shows.
 */
#include "engine/ui/ui.h"
#include "game/characters/character.h"
#include "game/modes/ai/ai_manager.h"
#include "game/player/player_character.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/visibility.h"

namespace skerry::game {
namespace {

int percentOf(float fraction) {
    // Cuts toward zero instead of rounding: 0.456 gives 45 and 0.999 gives 99.
    return static_cast<int>(fraction * 100);
}

/// Stores the whole percentage, and answers whether that has changed it.
bool movePercent(int& shown, float fraction) {
    // std::exchange hands back the old figure while storing the new one. The members start at -1,
    // so the first fraction from 0 up counts as a change and fills the widgets.
    return std::exchange(shown, percentOf(fraction)) != percentOf(fraction);
}

/// "REDS (YOU) 3/8".
std::string teamCount(std::string_view label, AITeam team, int alive, int total) {
    const Ref<PlayerCharacter> player = PlayerCharacter::Singleton;
    const bool isOwn = player && player->ch && player->ch->team == team;
    return format("{} {}{}/{}", label, isOwn ? "(YOU) " : "", alive, total);
}

}  // namespace

void UI_HUD::UpdateHpBar(float newFrac, float clampedFrac) {
    // Both calls run before the test: joined by || the second could be skipped, and its stored
    // figure would go stale.
    const bool textMoved = movePercent(prevHpVal, newFrac);
    const bool fillMoved = movePercent(prevClampedFracI, clampedFrac);
    if (!textMoved && !fillMoved) return;
    hpFracBar->fill = clampedFrac;
    hp->text = format("{}%", prevHpVal);
}

void UI_HUD::UpdateStaminaBar(float newFrac, float clampedFrac) {
    if (!movePercent(prevStamVal, newFrac)) return;
    staminaFracBar->fill = clampedFrac;
    stamina->text = format("{}%", prevStamVal);
}

void UI_HUD::UpdateFoodBar(float newFrac, float clampedFrac) {
    if (movePercent(prevFoodVal, newFrac)) bar_frac_food->fill = clampedFrac;
}

void UI_HUD::UpdateWaterBar(float newFrac, float clampedFrac) {
    if (movePercent(prevWaterVal, newFrac)) bar_frac_water->fill = clampedFrac;
}

void UI_HUD::UpdateAirBar(float newFrac, float clampedFrac) {
    if (movePercent(prevAirVal, newFrac)) bar_frac_air->fill = clampedFrac;
}

void UI_HUD::SetAirBarVisible(bool visible) {
    setVisible(bar_air, visible);
}

void UI_HUD::setLifeFunctionsVisible(bool visible) {
    setVisible(bar_food, visible);
    setVisible(bar_water, visible);
}

void UI_HUD::UpdateLeftScreenLabel(std::string_view text) {
    if (leftScreenLabels->text != text) leftScreenLabels->text = text;
}

void UI_HUD::SetKeyValueBarVisible(bool visible, std::string_view key, std::string_view value) {
    setVisible(keyValueBar, visible);
    // Hiding also empties both texts, whatever key and value were passed.
    keyValueBar_key->text = visible ? key : "";
    keyValueBar_value->text = visible ? value : "";
}

void UI_HUD::SetPlayerNum(std::string_view title) {
    txt_playerCountTitle->text = AIManager::IsAnyRaftGameStyle() ? "" : title;
}

// The killed and the spectators are accepted but not shown.
void UI_HUD::UpdatePlayerNum(int alive, int, int total, int) {
    txt_playerCountTitle->text = format("ALIVE {}\tTOTAL {}", alive, total);
}

void UI_HUD::UpdatePlayerNumTeam(int redsAlive, int redsTot, int bluesAlive, int bluesTot, int extraZombiesAlive,
                                 int extraZombiesTot) {
    std::string line = teamCount("REDS", AITeam::Reds, redsAlive, redsTot) + " \t " +
                       teamCount("BLUES", AITeam::Blues, bluesAlive, bluesTot);
    // The total decides, not the living, so a side that has been wiped out still reads "ZOMBIES
    // 0/5".
    if (extraZombiesTot != 0) line += "   " + teamCount("ZOMBIES", AITeam::Zombies, extraZombiesAlive, extraZombiesTot);
    txt_playerCountTitle->text = line;
}

void UI_HUD::UpdatePlayerNumZombie(int zombiesAlive, int zombiesTot, int survivorsAlive, int survivorsTot) {
    txt_playerCountTitle->text = teamCount("ZOMBIES", AITeam::Zombies, zombiesAlive, zombiesTot) + " \t " +
                                 teamCount("SURVIVORS", AITeam::Survivors, survivorsAlive, survivorsTot);
}

}  // namespace skerry::game
