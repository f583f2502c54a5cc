/*
 * Runs boat raids from launch to sinking. EnemyBoatsManager finds a lane and creates a boat with
 * its target and crew limit; the boat's onStart reads these, sets the sailing height and boards
 * the bots. onUpdate then acts by state: the boat approaches until a contact's delay runs out or
 * no crew member lives, lies still as walkable ground, and sinks once no living character is near.
 * allBoats lists a boat from onStart to onDestroy, so sinking boats still count.
 */
#include "game/modes/raids/enemy_boat.h"

#include <algorithm>
#include <array>

#include "engine/audio/sound.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/map_rules.h"
#include "game/world/system_water.h"

namespace skerry::game {

namespace {

constexpr float kSailingSpeed = 4;
constexpr float kSinkingSpeed = 1;
constexpr float kLaunchDepth = 0.8f;
constexpr float kBoatScale = 2;
constexpr float kEngineRange = 5000;
constexpr float kKeptAfloatWithin = 5;
// canTravel compares this number with the layer of what it hits, while solidLayers looks up "Rock"
// by name; both must mean the same layer.
constexpr int kRockLayer = 29;

struct CrewWeapon {
    ItemType type;
    int percent;
};

// The percents add up to 100. selectEnemyWeapon uses the entry it finds without testing for the
// end, so keep the total when changing a share.
constexpr std::array kCrewWeapons{
    CrewWeapon{ItemType::WP_Makarov, 10},
    CrewWeapon{ItemType::WP_Revolver, 10},
    CrewWeapon{ItemType::WP_G36, 20},
    CrewWeapon{ItemType::WP_Ak47, 20},
    CrewWeapon{ItemType::WP_Shotgun, 10},
    CrewWeapon{ItemType::WP_Sniper, 10},
    CrewWeapon{ItemType::WP_HeavyMachineGun, 10},
    CrewWeapon{ItemType::WP_Enfield, 4},
    CrewWeapon{ItemType::WP_Flamer, 3},
    CrewWeapon{ItemType::WP_Bazooka, 3},
};

float seaLevel() {
    return System_Water::isWaterEnabled() ? System_Water::getWaterLevel() : 0;
}

LayerMask solidLayers() {
    return Layers::mask({"Default", "Rock", "Buildable"});
}

struct Lane {
    Vec3 start;
    Vec3 target;
};

/// Level, and a little off a fair bearing.
Vec3 randomBearing() {
    Vec3 u = Random::onUnitSphere();
    u.x += Random::range(-0.1f, 0.1f);
    u.z += Random::range(-0.1f, 0.1f);
    return normalized(withY(u, 0));
}

/// From the edge of sight to the player, or on the open ocean to the middle of his raft.
std::optional<Lane> findLane(int maxAttempts) {
    // On this map the lane is neither probed with canTravel nor bound by maxAttempts. The raft's
    // radius is added so that the boat starts out of sight of the raft's edge, too; 100 stands in
    // when there is no BuildSystem.
    if (isMap({"Ocean"})) {
        const float raftRadius = BuildSystem::Singleton ? BuildSystem::Singleton->getRaftRadius() : 100;
        return Lane{randomBearing() * (viewDistance() + raftRadius), kZero};
    }
    // Obvious fault: before the player has come into the world there is no place to sail to; no lane is found.
    const auto player = localPlayer();
    for (int i = 0; player && i < maxAttempts; ++i) {
        // The height is only provisional: canTravel probes at 0, startBoatAttack sets the launch
        // height and onStart the target's.
        const Vec3 target = withY(player->object()->position(), 0);
        const Vec3 start = target + randomBearing() * viewDistance();
        if (EnemyBoatsManager::canTravel(start, target)) return Lane{start, target};
    }
    return std::nullopt;
}

}  // namespace

ItemType EnemyBoat::selectEnemyWeapon(bool bOnlyPistols) {
    int draw = Random::range(0, 100);
    if (bOnlyPistols) return draw <= 50 ? ItemType::WP_Revolver : ItemType::WP_Makarov;
    // Each entry takes its share off the draw until it falls below 0. A draw of 45 goes to 35, 25,
    // 5 and -15, which picks WP_Ak47.
    return std::ranges::find_if(kCrewWeapons,
                                [&draw](const CrewWeapon& weapon) { return (draw -= weapon.percent) < 0; })
        ->type;
}

void EnemyBoat::onCreate() {
    drone.start(*object(), engineSound, kEngineRange);
    drone.targetVolume = 0.75f;
}

// With the sea at 20 the target lies at about 19.48, while the boat was launched at 19.2, so it
// rises a little on its way.
void EnemyBoat::onStart() {
    allBoats.emplace_back(this);
    // Obvious fault: the fixed sailing height holds for a sea at 0 only; on the seas of 15 to 30 m of most maps with
    // bases it would take the boat down under the water, where its crew drowns. It sails as deep below any surface.
    target.y = seaLevel() + targetH;
    bc = get<BoxCollider>();
    boardCrew();
}

// Floor parts and PassengerSpot markers both count as places. The positions are in world space, so
// they hold only until the boat moves.
std::vector<Vec3> EnemyBoat::crewPlaces() const {
    std::vector<Vec3> places;
    for (const auto& part : object()->getAllInChildren<Buildable>()) {
        if (part->type == BuildableType::Floor) places.push_back(part->object()->position());
    }
    for (const auto& spot : object()->getAllInChildren<PassengerSpot>()) places.push_back(spot->object()->position());
    return places;
}

void EnemyBoat::boardCrew() {
    std::vector<Vec3> places = crewPlaces();
    shuffleRandomly(places);
    // After the shuffle the first places are a random choice. With 6 enemies wanted and 4 places,
    // 4 are tried; a bot that could not be spawned leaves its place empty.
    for (int i = 0; i < std::min(maxEnemies, static_cast<int>(places.size())); ++i) {
        const auto bot = AIManager::spawnAI(places[i], AITeam::Blues, selectEnemyWeapon(bOnlyPistols));
        if (!bot) continue;
        // As a child of the boat the bot is carried along; stop() undoes this.
        bot->carrier->setParent(object());
        bot->setupBehaviourPassivePassenger(places[i]);
        passengers.push_back(bot);
    }
}

void EnemyBoat::onUpdate() {
    // Stands before the pause check, so the engine's volume goes on easing while the game is
    // paused.
    drone.ease();
    if (System_Main::isPaused()) return;
    switch (state) {
        case EnemyBoatState::Approaching: approach(); break;
        case EnemyBoatState::Stopped: waitUntilDeserted(); break;
        case EnemyBoatState::Sinking: sink(); break;
    }
    // Fires in the frame in which the countdown crosses 0. The default of -1 never passes the
    // first test.
    if (timeUntilStop > 0 && (timeUntilStop -= Time::delta()) <= 0) stop();
}

void EnemyBoat::approach() {
    const Vec3 here = object()->position();
    object()->setYaw(yawOf(target - here));
    object()->setPosition(moveTowards(here, target, kSailingSpeed * Time::delta()));
    // References to bots that are gone count as dead. With no passengers at all this is false, so
    // a boat without a crew stops in its first update.
    const bool isManned = std::ranges::any_of(passengers, [](const auto& bot) { return bot && bot->ch->isAlive(); });
    if (!isManned) stop();
}

void EnemyBoat::onContactEnter(const Contact& contact) {
    // The first contact sets the delay, and later ones cannot extend it while it runs. At 4 units
    // a second the boat pushes on for about 2 units against a building and 3 against terrain.
    if (timeUntilStop >= 0) return;
    if (contact.object->getInParent<Buildable>()) {
        timeUntilStop = 0.5f;
    } else if (contact.collider.as<TerrainCollider>() || contact.object->tag == "Terrain") {
        timeUntilStop = 0.75f;
    }
}

void EnemyBoat::stop() {
    state = EnemyBoatState::Stopped;
    drone.setPitch(0.25f);
    drone.targetVolume = 0.5f;
    // The crew is let go before the hull moves under the static world, so the bots do not become
    // part of it.
    for (const auto& bot : passengers) {
        if (!bot) continue;
        bot->carrier->setParent(nullptr);
        bot->resetAgentAfterTime();
    }
    if (const auto base = BuildSystem::Singleton) {
        // The hull must hang under staticWorldParent before the navigation is rebuilt; sinking
        // takes the two steps in the same order to remove it again.
        object()->setParent(base->staticWorldParent);
        base->rebuildNav();
    }
    if (!bc) return;
    // The links are measured from this collider, so it can go only after they are made.
    linkEdges();
    bc->setEnabled(false);
    bc->destroy();
}

void EnemyBoat::linkEdges() {
    constexpr float kLinksPerUnit = 4;
    const Vec3 size = bc->size();
    const Vec3 low = bc->center() - size / 2.f;
    const Vec3 high = bc->center() + size / 2.f;
    // Evenly along each side from its lower corner; a side too short for one step gets its lower corner alone.
    const auto along = [](float from, float length, const auto& test) {
        // Four steps per local unit: a side 2.6 long gets 10 steps and thus 11 points, 0.26 apart,
        // with both ends included. Division by 0 is avoided for a side under 0.25.
        const int steps = floorToInt(kLinksPerUnit * length);
        for (int i = 0; i <= steps; ++i) test(steps > 0 ? from + static_cast<float>(i) * length / steps : from);
    };
    along(low.x, size.x, [&](float x) {
        linkEdgePoint({x, high.y, low.z}, kBack);
        linkEdgePoint({x, high.y, high.z}, kForward);
    });
    along(low.z, size.z, [&](float z) {
        linkEdgePoint({low.x, high.y, z}, kLeft);
        linkEdgePoint({high.x, high.y, z}, kRight);
    });
}

// Probes outward from half a unit above the deck's edge, slanting down by 0.2 for each unit
// outward. Where nothing solid is within reach, such as over open water, the edge gets no link.
// Both ends are stored relative to the boat and in its axes.
void EnemyBoat::linkEdgePoint(Vec3 localPoint, Vec3 localDirection) {
    constexpr float kLongestStep = 3;
    const Vec3 start = object()->toWorldPoint(localPoint) + kUp * 0.5f;
    const auto hit = Physics::raycast({start, object()->toWorldDirection(localDirection) + kDown * 0.2f}, kLongestStep,
                                      solidLayers());
    if (!hit) return;
    const auto link = object()->add<NavLink>();
    link->startPoint = object()->toLocalDirection(start - object()->position());
    link->endPoint = object()->toLocalDirection(hit->point - object()->position());
    link->refresh();
}

void EnemyBoat::waitUntilDeserted() {
    stoppedLogicUpdateDelay -= Time::delta();
    if (stoppedLogicUpdateDelay > 0) return;
    // The search for characters runs once a second instead of each frame. It is not limited to the
    // crew: a living player nearby keeps the boat afloat as well.
    stoppedLogicUpdateDelay = 1;
    if (Character::isAnyAliveCharWithinRange(object()->position(), kKeptAfloatWithin)) return;

    state = EnemyBoatState::Sinking;
    object()->setParent(nullptr);
    if (BuildSystem::Singleton) BuildSystem::Singleton->rebuildNav();
}

void EnemyBoat::sink() {
    object()->moveBy(kDown * kSinkingSpeed * Time::delta());
    // From a sea at 0 this takes more than a minute and a half, and the boat stays in allBoats for
    // that time.
    if (object()->position().y >= -100) return;
    setEnabled(false);
    object()->setActive(false);
    object()->destroy();
}

void EnemyBoat::onDestroy() {
    leave(allBoats, this);
}

void EnemyBoat::describe(Fields<EnemyBoat>& fields) {
    fields.add("engineSound", &EnemyBoat::engineSound);
}

bool EnemyBoatsManager::doRandomBoatAttack(int maxEnemies, bool bOnlyPistols, int maxAttempts) {
    return startBoatAttack(getRandomPrefab(), maxEnemies, bOnlyPistols, maxAttempts);
}

// True covers both ways to fail: no prefab, as when pfbBoats is empty, and no lane within
// maxAttempts.
bool EnemyBoatsManager::startBoatAttack(const Ref<EnemyBoat>& pfb, int maxEnemies, bool bOnlyPistols, int maxAttempts) {
    const auto lane = pfb ? findLane(maxAttempts) : std::nullopt;
    if (!lane) return true;
    const auto boat =
        instantiate(pfb, withY(lane->start, System_Water::getWaterLevel() - kLaunchDepth), pfb->object()->rotation());
    boat->object()->setLocalScale(Vec3{kBoatScale});
    boat->maxEnemies = maxEnemies;
    boat->bOnlyPistols = bOnlyPistols;
    boat->target = lane->target;
    showNotice("Enemy boat is approaching your Base!");
    return false;
}

Ref<EnemyBoat> EnemyBoatsManager::getRandomPrefab() const {
    return pickOrNone(pfbBoats);
}

bool EnemyBoatsManager::canTravel(Vec3 s, Vec3 e) {
    constexpr float kProbeRadius = 0.5f;
    constexpr float kCloseEnough = 10;
    // Comes straight down from 1000 above the start, so anything solid over it rules the place
    // out, too.
    if (Physics::sphereCast({s + kUp * 1000.f, kDown}, kProbeRadius, 1000, solidLayers())) {
        Log::info("Boat can't travel because start is in solid!");
        return false;
    }
    const float way = distance(s, e);
    // Only the first thing hit counts, and only rock can block: a building or the shore is where
    // the boat is meant to land. Rock in the last 10 units is allowed. On a way of 300, a hit at
    // 295 passes and one at 280 does not.
    const auto hit = Physics::sphereCast({s, e - s}, kProbeRadius, way, solidLayers());
    return !hit || hit->object->layer() != kRockLayer || way - hit->distance < kCloseEnough;
}

void EnemyBoatsManager::removeAllBoats() {
    // Searches for the boats instead of walking allBoats, because onDestroy takes entries out of
    // that list.
    for (const auto& boat : findComponents<EnemyBoat>()) boat->object()->destroy();
}

void EnemyBoatsManager::onStart() {
    Singleton = this;
}

void EnemyBoatsManager::describe(Fields<EnemyBoatsManager>& fields) {
    fields.add("pfbBoats", &EnemyBoatsManager::pfbBoats);
}

void System_EnemyBoatsManager::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_EnemyBoatsManager");
}

}  // namespace skerry::game
