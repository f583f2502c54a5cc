/*
 * Puts bots into the world and tells their brains about noises and vanished characters. A noise
 * takes one path: `doesNoiseCarry` thins out those made by bots, the loop over `Character::chars`
 * drops listeners that are deaf or may ignore their own side, and a distance test decides whose
 * `startInspectSound` is called. Movement and shots have separate counters, each shared by the
 * bots. The manager registers itself in `System_AI::aiMgr` when it is created.
 */
#include "game/modes/ai/ai_manager.h"

#include <limits>

#include "engine/navigation/nav_agent.h"
#include "game/characters/character.h"
#include "game/characters/characters_manager.h"
#include "game/core/scenes/scene_play.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/game_zone.h"
#include "game/player/appearance/character_addons.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

constexpr float kSpawnSnapRadius = 64;
constexpr float kEngineNoiseRange = 100;
/// Bots would otherwise spend their time running towards one another's footsteps.
constexpr int kBotNoisesPerHeardOne = 100;
constexpr int kHighestDrawToHeedFriendlyShot = 10;  ///< Of a hundred.

void applyLookOfMode(Character& bot) {
    if (GameMode_Base::isAnyMode({Deathmatch, AllVsPlayer, SnipersAllVsPlayer})) bot.setRandomSkin();
    if (GameMode_Base::isMode(TeamDeathMatch)) bot.setTeamColors();
    if (const auto addons = bot.get<CharacterAddons>()) {
        addons->destroyAllAddonsObject();
        addons->destroy();
    }
}

/// Counts the noise of a bot in `counter`.
bool doesNoiseCarry(const Character& emitter, int& counter) {
    if (emitter.myPC) return true;
    // The increment stands first, so the count also runs on in modes where no bot's noise carries.
    // The counter belongs to the manager and not to one bot: the 100th, 200th and 300th noise of
    // the bots together get through.
    return ++counter % kBotNoisesPerHeardOne == 0 &&
           !GameMode_Base::isAnyMode({AllVsPlayer, SnipersAllVsPlayer, MazeGame, Arena});
}

/// Anybody but the emitter and the deaf; the player too, though he has no brain to heed it.
bool mayHear(const Character& listener, const Character& emitter) {
    return &listener != &emitter && !(listener.myAI && listener.myAI->hearingScale == 0);
}

bool canHear(const Character& listener, const Character& emitter) {
    return mayHear(listener, emitter) && listener.myAI;
}

bool ignoresStepsOfTeamMates() {
    return GameMode_Base::isAnyMode(
        {Zombie1vsAll, ZombieTDM, TeamDeathMatch, CoopZombies, DefendBeach, TankAttack, OceanSurvival});
}

bool ignoresShotOfTeamMate() {
    if (GameMode_Base::isAnyMode({DefendBeach, TankAttack, OceanSurvival})) return true;
    if (GameMode_Base::isAnyMode({TeamDeathMatch, CoopZombies})) {
        // Drawn anew for each team mate, so one shot may rouse one of them and leave the next
        // alone. A draw of 10 still lets him heed it, 11 does not.
        return Random::range(0, 100) > kHighestDrawToHeedFriendlyShot;
    }
    return false;
}

float rangeOfSteps(float speed) {
    // The bounds belong to the louder band: a speed of 4 carries 10 and a speed of 8 carries 20.
    if (speed < 4) return 2;
    return speed < 8 ? 10 : 20;
}

float rangeOfShots() {
    return GameMode_Base::isMode(MazeGame) || GameMode_Base::isZombieGame() ? 30 : 100;
}

}  // namespace

Ref<CharacterAI> AIManager::spawnAI(Vec3 pos, AITeam team, ItemType wantedWeapon, CharacterType chType, bool para) {
    if (AIManagerSettings::bNeverSpawnAIs || !CharactersManager::instance || !isOfflineGame()) return nullptr;
    if (GameMode_Base::isMode(DropOutGame)) team = AITeam::Zombies;
    if (GameMode_Base::isMode(SnipersAllVsPlayer)) wantedWeapon = ItemType::WP_Sniper;
    // Must come before the snap below: a bot that loses its parachute here has to be put on
    // walkable ground, while one that keeps it starts in the air at `pos`. With no walkable point
    // within 64, `pos` is used as given.
    if (isUnderwaterEdition()) para = false;
    if (!para) pos = Navigation::nearestPoint(pos, kSpawnSnapRadius).value_or(pos);

    const Ref<Object> body = CharactersManager::instance->spawnCharacter(chType, pos, false, false);
    const Ref<Object> carrier = Object::create("Agent");
    carrier->setPosition(pos);
    const auto agent = carrier->add<NavAgent>();
    agent->warp(pos);
    // The body sits at the carrier's origin from here on, so the agent moves the bot by moving the
    // carrier.
    body->setParent(carrier);
    body->setLocalPose(kZero, kNoRotation);

    const auto character = body->get<Character>();
    const auto brain = body->add<CharacterAI>();
    brain->wantedWeapon = wantedWeapon;
    brain->agent = agent;
    brain->carrier = carrier;
    if (para) character->enableParachute();
    character->team = team;
    character->myAI = brain;
    brain->ch = character;
    applyLookOfMode(*character);
    GameMode_Base::recount();
    return brain;
}

void AIManager::OnCharacterWalking(Character* ch, GroundType, float speed) {
    spreadMovementNoise(*ch, rangeOfSteps(speed));
}

void AIManager::OnCharacterDriving(Character* ch, GroundType, float) {
    // Speed plays no part: a crawling vehicle is heard as far as a racing one.
    spreadMovementNoise(*ch, kEngineNoiseRange);
}

void AIManager::spreadMovementNoise(Character& emitter, float range) {
    // Invisible emitters are turned away before the counter, so their steps don't advance it.
    // Shots have no such test and give an invisible shooter away.
    if (emitter.isInvisible() || !doesNoiseCarry(emitter, walkSkipCounter)) return;
    const Vec3 noise = emitter.getEyes();
    for (const auto& listener : Character::chars) {
        // Without the leader test a follower would keep breaking off to inspect the steps of the
        // one it follows.
        if (!canHear(*listener, emitter) || listener->myAI->myLeader == &emitter) continue;
        if (listener->team == emitter.team && ignoresStepsOfTeamMates()) continue;
        if (distanceSquared(listener->getEyes(), noise) < square(range)) listener->myAI->startInspectSound(noise);
    }
}

void AIManager::OnCharacterShoot(Character* ch, const Ray&, Weapon*) {
    if (!doesNoiseCarry(*ch, shootSkipCounter)) return;
    const Vec3 noise = ch->object()->position();
    for (const auto& listener : Character::chars) {
        if (!mayHear(*listener, *ch)) continue;
        // This stands before the test for a brain, so a team mate without one also takes a random
        // draw in the modes that draw.
        if (listener->team == ch->team && ignoresShotOfTeamMate()) continue;
        if (!listener->myAI) continue;
        // The scale multiplies the square of the range, so distance shrinks by its root: 100
        // squared times 0.25 is 2500, which is heard up to 50 away and not 25.
        const float reach = square(rangeOfShots()) * listener->myAI->hearingScale;
        if (distanceSquared(listener->object()->position(), noise) < reach) listener->myAI->startInspectSound(noise);
    }
}

void AIManager::onCharacterBecameInvisible(Character* ch) {
    for (const auto& other : Character::chars) {
        if (other != ch && other->myAI) other->myAI->onCharacterBecameInvisible(ch);
    }
}

bool AIManager::IsAnyRaftGameStyle() {
    return Scene_Play::pref_wantedRaftGameStyle != RaftGameStyle::None;
}

float AIManager::findMinDistFromOtherTargetsSQUARED(Vec3 p) {
    // This value is returned when no bot has a camp spot; the caller below then accepts its first
    // point inside the bounds and keeps it, since later ones are no better.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& ch : Character::chars) {
        // The distance goes to where the bot is now, not to the spot it is heading for.
        if (ch->myAI && ch->myAI->target) nearest = std::min(nearest, distanceSquared(p, ch->object()->position()));
    }
    return nearest;
}

Vec3 AIManager::getRandomAIPosInsideSafeZoneFarFromOthers() {
    constexpr int kTries = 5;
    const Ref<GameZone> zone = System_GameZone::gameZone;
    Vec3 best;
    float bestRoom = 0;
    for (int i = 0; i < kTries; ++i) {
        const Vec3 point = System_GameZone::getRandomPointWithinZone(1);
        // The smaller radius counts, so a shrinking zone overrides the camp radius. A point thrown
        // out here still uses up one of the tries.
        if (zone && zone->distanceFromCenter(point) > std::min(zone->radius, zone->safeCampSpotRadius)) continue;
        if (const float room = findMinDistFromOtherTargetsSQUARED(point); room > bestRoom) {
            best = point;
            bestRoom = room;
        }
    }
    return best;
}

void AIManager::onCreate() {
    System_AI::aiMgr = this;
    aiCanSeeMask = Layers::mask({"Default", "Buildable"});
}

void System_AI::Load() {
    ISystem::Load();
    // Set before the scene is requested, so that whatever the scene creates already finds the
    // system.
    singleton = this;
    loadScene("Additive_AI");
}

}  // namespace skerry::game
