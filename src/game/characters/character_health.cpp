/*
 * Raises and lowers a character's health: healing over time, and harm from lack of air, zones,
 * falls and fire. The update methods spend `Time::delta()` on their timers, so they belong in a
 * once-a-frame update. Healing writes `health` directly, while harm goes through
 * `applyDamage_offline`, or through `NetGame` for some zones and falls online. Changes of health
 * or its maximum made here end in `onHealthChange`, which redraws the local player's bar. Fire is
 * a remaining time that `ignite` extends, `updateCharacterBurning` runs down and `extinguish`
 * clears.
 */
#include <algorithm>

#include "game/characters/character.h"
#include "game/characters/character_editions.h"
#include "game/core/system_main.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/game_zone.h"
#include "game/modes/round/hazards.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_ai.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

// In metres, seconds and health.
constexpr float kRegenerationDelay = 3;
constexpr float kRegenerationLimit = 50;
constexpr float kRegenerationPerUpgrade = 0.1f;
constexpr float kBreathlessDepth = 1.2f;
constexpr float kDeadlyDepth = 1;
constexpr float kKillPlaneDamage = 1000;

constexpr float kShortestBurn = 2;
constexpr float kLongestBurn = 15;
constexpr float kBurnDamagePerSecond = 0.5f;
constexpr float kPlayerStopsBurningBelow = 10;

bool isInDeepWater(float height) {
    // With the water at 5, a height of 3.9 is deep and 4 is not.
    return System_Water::isWaterEnabled() && height < System_Water::getWaterLevel() - kDeadlyDepth;
}

/// What a frame at that height costs in the modes where one can fall off the map.
float fallingOffDamage(float height) {
    constexpr float kDropoutFloor = -10;
    constexpr float kTankMapFloor = -100;
    constexpr float kBelowFloorDamage = 50;
    constexpr float kSunkDamage = 1550;
    // The cost is per call and not scaled by frame time, so staying below the floor costs 50 again
    // on the next frame.
    if (GameMode_Base::isMode(AIGameMode::DropOutGame)) return height < kDropoutFloor ? kBelowFloorDamage : 0;
    if (!GameMode_Base::isMode(AIGameMode::TankAttack)) return 0;
    // Where there is water it replaces the map floor: even at -150 the water level alone decides.
    if (System_Water::isWaterEnabled()) return isInDeepWater(height) ? kSunkDamage : 0;
    return height < kTankMapFloor ? kBelowFloorDamage : 0;
}

}  // namespace

bool Character::isAlive() const {
    // A character with an AI vehicle lives as long as that vehicle, whatever its own `health`
    // says.
    return myAIVeh ? myAIVeh->isAlive() : health > 0;
}

void Character::setHealth(float val) {
    health = std::min(val, maxHealthIncludingUpgrades);
    // Obvious fault: with only the time put out, no burning update is left to hide the fire, which would stay shown.
    if (val > 0 && myPC) extinguish();
    onHealthChange();
}

// The new maximum has to be stored first, as `updateMaxUpgradedHealth` adds the upgrade to it, and
// `health` is then filled from that sum: 100 with an upgrade of 20 starts at 120.
void Character::setupHealth(float newMax) {
    maxHealth = newMax;
    updateMaxUpgradedHealth();
    health = maxHealthIncludingUpgrades;
    onHealthChange();
}

void Character::updateMaxUpgradedHealth() {
    maxHealthIncludingUpgrades = maxHealth + (myPC ? myPC->upgrade_health : 0);
    onHealthChange();
}

void Character::onHealthChange() {
    if (!bLocalPlayer) return;
    if (currentVehicle) {
        System_HUD::UpdateHpBar(currentVehicle->getHealthFrac(), currentVehicle->getHealthFrac());
    } else {
        // Health 110 with a maximum of 100, or 120 upgraded, gives 1.1 and about 0.92, so the
        // first fraction can exceed 1.
        System_HUD::UpdateHpBar(health / maxHealth, health / maxHealthIncludingUpgrades);
    }
}

void Character::regenerateZombie() {
    if (!isZombie() || health <= 0 || health >= ZOMBIE_HEALTH || GameMode_Base::isMode(AIGameMode::Arena)) return;
    health = std::min<float>(health + ZOMBIE_HEALTH_REGEN_SPEED * Time::delta(), ZOMBIE_HEALTH);
    onHealthChange();
}

void Character::regeneratePlayer() {
    timeSinceLastDamage += Time::delta();
    if (!myPC || isZombie() || timeSinceLastDamage <= kRegenerationDelay || health >= kRegenerationLimit) return;
    health += (PLAYER_HEALTH_REGEN_SPEED + kRegenerationPerUpgrade * myPC->upgrade_healthRegenSpeed) * Time::delta();
    onHealthChange();
}

void Character::updateBreath() {
    if (!myPC || hasHarmlessWater()) return;
    // Coming up to less than 1.2 m refills the whole supply at once; deeper, it drains by the
    // frame's length.
    air_currentSeconds = distToWater > -kBreathlessDepth ? air_maxSeconds : air_currentSeconds - Time::delta();
    if (air_currentSeconds < 0) {
        // Put back to zero so that the next frame under water falls below it again and goes on
        // costing health, at 1 per second.
        air_currentSeconds = 0;
        applyDamage_offline(nullptr, Time::delta(), ItemType::Drowning);
    }
    const float air = air_currentSeconds / air_maxSeconds;
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->UpdateAirBar(air, air);
}

bool Character::isWithinGameZone() const {
    return System_GameZone::isWithinGameZone(object()->position());
}

void Character::updateZoneDamage() {
    const float height = object()->position().y;
    const Ref<KillBelowThisPlaneY> killPlane = KillBelowThisPlaneY::Singleton;
    if (killPlane && height < killPlane->object()->position().y) {
        // While `bPassedKillBelowPlaneY` is set the plane does no harm; being back at its height
        // or above clears the flag.
        if (!bPassedKillBelowPlaneY) applyDamage_offline(nullptr, kKillPlaneDamage, ItemType::Zone);
    } else {
        bPassedKillBelowPlaneY = false;
    }
    if (bKillUnderWater && isInDeepWater(height)) applyDamage_offline(nullptr, 1, ItemType::Zone);
    if (System_GameZone::isOutsideGameZone(object()->position())) takeGameZoneDamage();
    if (const float damage = fallingOffDamage(height); damage > 0) applyDamage_offline(nullptr, damage, ItemType::Zone);
}

void Character::takeGameZoneDamage() {
    // Time outside adds up over several visits, as coming back inside does not reset it: 0.6 s and
    // later 0.5 s together trigger a charge.
    timeSinceLastZoneDamage += Time::delta();
    if (timeSinceLastZoneDamage <= 1) return;
    timeSinceLastZoneDamage = 0;
    // A zombie would otherwise heal faster than the zone hurts it.
    const float damage = myAI && isZombie() ? 10 : 1;
    if (!NetGame::isPlaying()) {
        applyDamage_offline(nullptr, damage, ItemType::Zone);
    } else if (myPC) {
        NetGame::onLocalPlayerZoneDamage();
    }
}

void Character::onKillBelowThisPlaneYEntered() {
    if (!myPC || !isAlive()) return;
    if (NetGame::isOnline()) {
        emptyInventory();
        NetGame::onFellBelowKillPlaneY();
    } else {
        applyDamage_offline(nullptr, kKillPlaneDamage, ItemType::Zone);
    }
}

void Character::ignite(Ref<Character> inflictor) {
    burningDamage_inflictor = inflictor;
    // From no fire the first call gives 2 s rather than 1, a second one straight after gives 3,
    // and no number of calls goes past 15.
    burningDamage_timeLeft = std::clamp(burningDamage_timeLeft + 1, kShortestBurn, kLongestBurn);
    allocBurningFire();
}

void Character::allocBurningFire() {
    const Ref<WeaponManager> effects = WeaponManager::Singleton;
    if (!burning_fire && effects && effects->pfb_fire1) {
        burning_fire = instantiate(effects->pfb_fire1, object());
        burning_fire->setLocalPose(kZero, kNoRotation);
    }
    if (burning_fire) burning_fire->setActive(true);
}

void Character::extinguish() {
    burningDamage_timeLeft = 0;
    if (burning_fire) burning_fire->setActive(false);
}

void Character::updateCharacterBurning() {
    if (!isBurning()) return;
    burningDamage_timeLeft -= Time::delta();
    const bool spared = myPC && health < kPlayerStopsBurningBelow;
    // Putting the fire out does not skip the damage below: this frame's share, 0.01 for 0.02 s, is
    // still dealt, and the inflictor is still known because `extinguish` leaves it set.
    if (!isBurning() || spared || object()->position().y < System_Water::getWaterLevel()) extinguish();

    const Ref<Character> inflictor = burningDamage_inflictor;
    const bool killed = applyDamage_offline(inflictor, kBurnDamagePerSecond * Time::delta(), ItemType::WP_Flamer);
    if (killed && inflictor) inflictor->addBurnKill();
}

void Character::addBurnKill() {
    if (myPC) System_Main::IncreaseStat(StatCode::BurnedEnemies, 1);
    addKill();
}

}  // namespace skerry::game
