/*
 * Runs the player's hunger and thirst. Each update drains both bars, then harms the player for
 * each one that is empty, and finally passes the fractions to the HUD. The two needs share the
 * same code and differ only in their constants, their bar and the flag that remembers whether the
 * warning was shown. Nothing of this runs while the functions are disabled or the terrain is
 * loading.
 */
#include "game/player/life_functions.h"

#include <algorithm>
#include <cmath>

#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/modes/ai/ai_manager.h"
#include "game/net/networked_game_settings.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {
namespace {

struct Need {
    float drainPerSecond;
    float damagePerSecond;  ///< While the bar is empty.
    ItemType cause;
    const char* warning;
};

// Both bars drain at half their nominal rate, and an empty one hurts at nine tenths of its.
constexpr float kDrainFactor = 0.5f;
constexpr float kDamageFactor = 0.9f;

const Need kHunger{kDrainFactor * PlayerLifeFunctionsSystem::food_per_second,
                   kDamageFactor* PlayerLifeFunctionsSystem::damage_when_hungry, ItemType::Hunger,
                   "You are very hungry. You should get some food!"};
const Need kThirst{kDrainFactor * PlayerLifeFunctionsSystem::water_per_second,
                   kDamageFactor* PlayerLifeFunctionsSystem::damage_when_thirsty, ItemType::Thirst,
                   "You are very thirsty. You should get some drink!"};

// Drain and damage both follow the game speed: a frame of 0.02 seconds at speed 2 counts as 0.04,
// and at speed 0 as nothing.
float gameSeconds() {
    return Time::delta() * System_Main::gameSpeed;
}

void drain(const Need& need, LifeBar& bar) {
    bar.add(-need.drainPerSecond * gameSeconds());
}

/// An empty bar hurts in every frame, a paused one too, where the harm is nothing.
void suffer(const Need& need, const LifeBar& bar, bool& warned) {
    if (!bar.isZero()) {
        // Any food or drink re-arms the warning, so it shows once each time the bar runs empty and
        // not in every frame.
        warned = false;
        return;
    }
    const Ref<PlayerCharacter> player = PlayerCharacter::Singleton;
    if (player && player->ch) {
        player->ch->applyDamage_offline(nullptr, need.damagePerSecond * gameSeconds(), need.cause,
                                        player->object()->position());
    }
    if (!warned) System_UINotification::SafeShow(need.warning);
    warned = true;
}

}  // namespace

void LifeBar::setIfLower(float f) {
    // Only ever raises the bar: asked for 50, a bar at 30 goes to 50 and one at 70 stays.
    cur = std::max(cur, f);
}

void LifeBar::add(float f) {
    constexpr float kAfterNonsense = 50;
    const float sum = cur + f;
    // NaN is tested before the limits because it would pass through both min and max and then
    // spoil every later sum. Otherwise, with a max of 100, 90 plus 20 gives 100, and 5 minus 8
    // gives 0.
    cur = std::isnan(sum) ? kAfterNonsense : std::max(std::min(sum, max), 0.f);
}

void PlayerLifeFunctionsSystem::onCreate() {
    Singleton = this;
}

void PlayerLifeFunctionsSystem::onUpdate() {
    if (!areLifeFunctionsEnabled() || TerrainGeneratorStateAccess::isLoading()) return;
    drain(kHunger, food);
    drain(kThirst, drink);
    // Comes after the draining, so a bar that runs empty in this frame already hurts in it.
    suffer(kHunger, food, wasHungry);
    suffer(kThirst, drink, wasThirsty);
    if (const Ref<UI_HUD> hud = System_HUD::hud()) {
        hud->UpdateFoodBar(getFracFood(), getFracFood());
        hud->UpdateWaterBar(getFracDrink(), getFracDrink());
    }
}

bool PlayerLifeFunctionsSystem::areLifeFunctionsEnabled() {
    // A setting made for the networked game wins in both directions; the game style counts only
    // without one.
    if (NetworkedGameSettings::bLifeFunctionsOverrideSet) return NetworkedGameSettings::bLifeFunctionsEnabled;
    return AIManager::IsAnyRaftGameStyle();
}

void System_LifeSystem::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_LifeSystem");
}

}  // namespace skerry::game
