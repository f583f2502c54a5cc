#include <unistd.h>

#include <array>
#include <fstream>

#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/objects.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/building/build_system.h"
#include "game/characters/character.h"
#include "game/characters/character_input.h"
#include "game/core/saves/data_system.h"
#include "game/core/scenes/system_maps.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/round/game_mode_base.h"

namespace skerry {

using namespace game;

namespace {

constexpr double kFrameBudgetMs = 1.1;
constexpr float kFightSeconds = 20;

/// How many die, and so how many fallen bodies are simulated, moves the cost of a fight by a tenth either way from one
/// seed to the next; so a fight is played from several, and each twice, as on a shared machine the slower run times the
/// neighbours as much as the game.
constexpr std::array kFightSeeds{1, 2, 3};
constexpr int kRunsPerSeed = 2;

void startFight(Driver& driver, int characters) {
    driver.run(format("play map=FirstIsland mode=Deathmatch bots={}\n immortal\n wait 2", characters - 1));
    driver.takeFigures();
}

Driver::Figures quickestRun(Driver& driver, int characters, int seed) {
    Driver::Figures quickest;
    for (int run = 0; run < kRunsPerSeed; ++run) {
        Random::seed(static_cast<std::uint64_t>(seed));
        startFight(driver, characters);
        driver.wait(kFightSeconds);
        const Driver::Figures figures = driver.takeFigures();
        if (run == 0 || figures.meanMs < quickest.meanMs) quickest = figures;
    }
    return quickest;
}

/// The mean frame over the seeds, and the worst of their 99th percentiles.
Driver::Figures fight(Driver& driver, int characters) {
    Driver::Figures overall;
    for (const int seed : kFightSeeds) {
        const Driver::Figures figures = quickestRun(driver, characters, seed);
        overall.meanMs += figures.meanMs / kFightSeeds.size();
        overall.p99Ms = std::max(overall.p99Ms, figures.p99Ms);
    }
    return overall;
}

/// A bare animated body that runs from place to place, and casts a shot's ray in every frame.
class Runner : public Component {
public:
    void onStart() override {
        agent = get<NavAgent>();
        getInChildren<Animator>()->setBool("bUnarmedRunForward", true);
    }

    void onUpdate() override {
        if (!agent->hasPath() && !agent->isPathPending()) goal = somewhere();
        agent->setDestination(goal);
        Physics::raycast({object()->position() + kUp + object()->forward(), object()->forward()}, 100);
    }

    static Vec3 somewhere() {
        constexpr float kHalfField = 70;
        return {Random::range(-kHalfField, kHalfField), 0, Random::range(-kHalfField, kHalfField)};
    }

private:
    Ref<NavAgent> agent;
    Vec3 goal;
};

void buildClutteredField() {
    const auto field = buildObject(Node::parse(
        "{NavSurface: {buildOnLoad: true}, BoxCollider: {center: [0, -1, 0], size: [150, 2, 150]}}", "bench"));
    for (int i = 0; i < 400; ++i) {
        const auto crate = Object::create("Crate", field);
        crate->setPose(Runner::somewhere(), euler(0, Random::range(0.f, 90.f), 0));
        crate->add<BoxCollider>()->setSize({Random::range(1.f, 5.f), 4, 1});
    }
}

double megabytesInUse() {
    std::ifstream status("/proc/self/statm");
    double mapped = 0;
    double resident = 0;
    status >> mapped >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Every map that the content holds.
std::vector<std::string> everyMap() {
    std::vector<std::string> maps;
    for (const std::string& file : Content::list("maps", ".yaml")) {
        std::string map = replaceAll(std::filesystem::path(file).stem().string(), "Additive_", "");
        if (chosenMaps.empty() || std::ranges::count(chosenMaps, map) > 0) maps.push_back(std::move(map));
    }
    return maps;
}

/// The first mode that offers the map; a battle for the maps of other editions and of online play.
AIGameMode modeFor(std::string_view map) {
    for (const AIGameMode mode : enumValues<AIGameMode>()) {
        if (std::ranges::count(System_Maps::getMapSceneNamesForGameMode(mode), map) > 0) return mode;
    }
    return AIGameMode::Deathmatch;
}

std::string playOn(std::string_view map, int bots) {
    return format("play map={} mode={} bots={},{}", map, nameOf(modeFor(map)), bots, bots);
}

void startRound(Driver& driver, std::string_view map, int bots) {
    driver.boot();
    driver.run(playOn(map, bots));
}

double secondsFromMenuTo(Driver& driver, std::string_view map) {
    driver.boot();
    return secondsFor([&] { driver.run(playOn(map, 31)); });
}

struct MapFigure {
    std::string map;
    double figure = 0;
};

/// The three maps farthest from the budget, or nearest to breaking it.
void reportWorst(std::string_view work, std::vector<MapFigure> figures, const Budget& budget) {
    std::ranges::sort(figures, [&](const MapFigure& a, const MapFigure& b) {
        return budget.isLeast ? a.figure < b.figure : a.figure > b.figure;
    });
    figures.resize(std::min<std::size_t>(figures.size(), 3));
    for (const MapFigure& worst : figures) report(format("  {}, worst: {}", work, worst.map), worst.figure, budget);
}

/// Where a bot is making for by its own feet, if anywhere; fights and camping are not counted.
std::optional<Vec3> walkGoalOf(const Character& character) {
    const CharacterAI* ai = character.myAI;
    if (!ai || !ai->agent || !character.isAlive() || character.currentVehicle || character.parachute) return {};
    switch (ai->currentTask) {
        case AITask::GoToGoalPoint:
            if (ai->target_goalPoint) return ai->target_goalPoint->object()->position();
            return {};
        case AITask::GoToRandomTarget:
            if (ai->target_random) return ai->target_random->object()->position();
            return {};
        case AITask::GoToCampSpot:
            if (ai->target_campSpot) return ai->target_campSpot->object()->position();
            return {};
        case AITask::FollowTheLeader:
            if (ai->myLeader) return ai->myLeader->object()->position();
            return {};
        case AITask::GoToPoint: return ai->targetPoint;
        case AITask::InspectSound: return ai->inspectingSoundPos;
        case AITask::InspectEnemyPos: return ai->lastSeenEnemyPos;
        default: return {};
    }
}

/// How far a bot is from where it wants to walk.
enum class Walk {
    None,      ///< It wants to be nowhere, or it is there.
    Under,     ///< It is on its way.
    CutShort,  ///< It has come to the end of its way, which stops short of its goal: nothing stands in its path.
};

Walk walkOf(const Character& character) {
    constexpr float kThere = 3;
    const auto goal = walkGoalOf(character);
    if (!goal) return Walk::None;
    const NavAgent& agent = *character.myAI->agent;
    if (length(flat(*goal - character.object()->position())) <= agent.stoppingDistance + kThere) return Walk::None;
    const bool atItsEnd = !agent.isPathPending() && agent.pathStatus() == PathStatus::Partial &&
                          agent.remainingDistance() <= agent.stoppingDistance + kThere;
    return atItsEnd ? Walk::CutShort : Walk::Under;
}

/// How one minute of a round on a map went for its bots.
struct BotMinute {
    int walkingSeconds = 0;   ///< Seconds that bots were on their way, the one before too.
    int stuckSeconds = 0;     ///< Of those, the ones in which they hardly moved.
    int cutShortSeconds = 0;  ///< Seconds that bots stood where their way ended short of their goal.
    int shootingSeconds = 0;  ///< Seconds that bots had an enemy in mind and fired.
    int kills = 0;
};

bool anyBotAlive() {
    return std::ranges::any_of(Character::chars, [](const Ref<Character>& ch) { return ch->myAI && ch->health > 0; });
}

/// With `seekBots`, the player walks up to the nearest bot now and then instead of standing idle.
BotMinute watchBots(Driver& driver, bool seekBots) {
    constexpr float kStuckMetres = 0.5f;
    constexpr int kSecondsBetweenMeetings = 15;
    struct Watch {
        Vec3 at;
        bool wanted = false;
    };
    std::map<const Character*, Watch> watches;
    std::map<const Character*, int> kills;
    BotMinute minute;
    for (int second = 0; second < 60; ++second) {
        if (seekBots && second % kSecondsBetweenMeetings == 0 && anyBotAlive()) driver.run("meet 0 2");
        driver.wait(1);
        for (const Ref<Character>& character : Character::chars) {
            kills[character] = std::max(kills[character], character->kills);
            const CharacterAI* ai = character->myAI;
            if (ai && ai->enemy && ai->ci && ai->ci->bAttack && character->isAlive()) ++minute.shootingSeconds;
            const Walk walk = walkOf(*character);
            const bool wants = walk == Walk::Under;
            if (walk == Walk::CutShort) ++minute.cutShortSeconds;
            const Vec3 at = character->object()->position();
            Watch& watch = watches[character];
            if (wants && watch.wanted) {
                ++minute.walkingSeconds;
                if (length(flat(at - watch.at)) < kStuckMetres) ++minute.stuckSeconds;
            }
            watch = {at, wants};
        }
    }
    for (const auto& [character, count] : kills) minute.kills += count;
    return minute;
}

/// Floors of 25 by 20 cells with a wall on each.
void buildThousandParts(BuildSystem& base) {
    for (int x = -12; x <= 12; ++x) {
        for (int z = 2; z < 22; ++z) {
            base.spawnOnGrid(BuildableType::Floor, x, base.specialFloorLevel, z, 0, false, -1, false);
            base.spawnOnGrid(BuildableType::Wall, x, base.specialFloorLevel, z, (x + z) % 2 == 0 ? 0 : 1, false, -1,
                             false);
        }
    }
    base.rebuildNav();
}

}  // namespace

void measureFights(Driver& driver) {
    const auto small = fight(driver, 32);
    report("a fight of 32, not drawing: a frame", small.meanMs, {kFrameBudgetMs, "ms"});
    report("  its 99th percentile", small.p99Ms, {4, "ms"});
    const auto large = fight(driver, 64);
    report("a fight of 64, not drawing: a frame", large.meanMs, {kFrameBudgetMs * 2.3, "ms"});
    report("  over the fight of 32", large.meanMs / small.meanMs, {2.3, "times"});
}

void measureAgents(Driver& driver) {
    // They have to leave a third of a frame to the game.
    constexpr double kBudgetFor32 = kFrameBudgetMs * 2 / 3;
    Scenes::clear();
    buildClutteredField();
    for (int count = 1; count <= 64; ++count) {
        const auto carrier = Object::create("Runner");
        instantiate(Templates::get("HumanBody"), carrier);
        carrier->add<NavAgent>()->warp(Runner::somewhere());
        carrier->add<Runner>();
        if (count % 32 != 0) continue;
        driver.wait(1);
        driver.takeFigures();
        driver.wait(10);
        report(format("{} animated agents with hit boxes: a frame", count), driver.takeFigures().meanMs,
               {kBudgetFor32 * count / 32, "ms"});
    }
}

void measureLoading(Driver& driver) {
    std::vector<MapFigure> prepared;
    std::vector<MapFigure> generated;
    for (const std::string& map : everyMap()) {
        const bool isGenerated = System_Maps::isGeneratedIsland(map);
        const double seconds = secondsFromMenuTo(driver, map);
        report("menu to " + map, seconds, {isGenerated ? 5. : 2., "s"});
        (isGenerated ? generated : prepared).push_back({map, seconds});
    }
    reportWorst("loads", prepared, {2, "s"});
    reportWorst("island loads", generated, {5, "s"});
}

void measureBots(Driver& driver) {
    constexpr int kBotsATeam = 15;
    std::vector<MapFigure> stuck;
    std::vector<MapFigure> shooting;
    for (const std::string& map : everyMap()) {
        startRound(driver, map, kBotsATeam);
        driver.run("immortal");
        // Where every bot hunts the player alone, one who stands still behind a wall of the maze or a derrick of the
        // oil rig can go unseen for the whole minute: such a round is played by going out to meet them.
        const BotMinute minute = watchBots(driver, GameMode_Base::isEveryoneUnitedAgainstPlayer());
        const double share = 100. * minute.stuckSeconds / std::max(minute.walkingSeconds, 1);
        report(format("a minute on {}: bots stuck, of {} s walking", map, minute.walkingSeconds), share, {5, "%"});
        report("  bot-seconds at the end of a way cut short", minute.cutShortSeconds, {0, "s", true});
        report("  seconds that bots shot at somebody", minute.shootingSeconds, {1, "s", true});
        report("  bots killed by others", minute.kills, {0, "", true});
        stuck.push_back({map, share});
        shooting.push_back({map, static_cast<double>(minute.shootingSeconds)});
    }
    reportWorst("stuck", stuck, {5, "%"});
    reportWorst("shooting", shooting, {1, "s", true});
}

void measureBuilding(Driver& driver) {
    constexpr int kPlacements = 10;
    driver.boot();
    driver.run("base name=Bench map=Ocean style=sandbox");
    BuildSystem& base = *BuildSystem::Singleton;
    buildThousandParts(base);
    driver.wait(1);

    const double placing = secondsFor([&] {
        for (int x = 0; x < kPlacements; ++x) {
            base.spawnOnGrid(BuildableType::Floor, x, base.specialFloorLevel, 22, 0, true, -1, true);
            base.rebuildNav();
        }
    });
    report(format("placing a part on a base of {}", base.build.size()), placing * 1000 / kPlacements, {10, "ms"});
    report("  saving that base", secondsFor([] { DataSystem::save("Bench"); }) * 1000, {50, "ms"});
}

void measureMemory(Driver& driver) {
    double afterFifth = 0;
    for (int round = 1; round <= 50; ++round) {
        driver.boot();
        startFight(driver, 32);
        if (round == 5) afterFifth = megabytesInUse();
    }
    report("memory, not drawing", megabytesInUse(), {250, "MB"});
    report("  its growth from the 5th round to the 50th", (megabytesInUse() / afterFifth - 1) * 100, {5, "%"});
}

void measureDrawing(Driver& driver) {
    startFight(driver, 32);
    driver.options.draw = true;
    driver.wait(0.2f);
    driver.takeFigures();
    for (int yaw = 0; yaw < 360; yaw += 45) driver.run(format("face {} 5\n wait 0.25", yaw));
    driver.options.draw = false;

    const auto drawn = driver.takeFigures();
    report("drawing a fight of 32: draw calls", drawn.drawCalls, {200, ""});
    report("  triangles", drawn.triangles, {100000, ""});
    report("  frames a second", 1000 / drawn.meanMs, {25, "", true});
}

void measureViews(Driver& driver) {
    constexpr Budget kDrawCalls{200, ""};
    constexpr Budget kTriangles{100000, ""};
    constexpr std::size_t kPlaces = 3;
    std::vector<MapFigure> drawCalls;
    std::vector<MapFigure> triangles;
    for (const std::string& map : everyMap()) {
        startRound(driver, map, 15);
        driver.run("immortal\n wait 1");
        // Where the player starts, and two starts of others.
        std::vector<std::optional<Vec3>> places{std::nullopt};
        const auto starts = findComponents<SpawnPoint>();
        for (std::size_t i = 1; i < kPlaces && i < starts.size(); ++i) {
            places.push_back(starts[i * starts.size() / kPlaces]->position());
        }
        driver.takeFigures();
        driver.options.draw = true;
        for (const auto& place : places) {
            if (place) driver.run(format("teleport {} {} {}\n wait 0.5", place->x, place->y, place->z));
            for (int yaw = 0; yaw < 360; yaw += 45) driver.run(format("face {} 5\n wait 0.1", yaw));
        }
        driver.options.draw = false;
        const auto drawn = driver.takeFigures();
        report(format("drawing {} from {} places: most draw calls", map, places.size()), drawn.mostDrawCalls,
               kDrawCalls);
        report("  most triangles", drawn.mostTriangles, kTriangles);
        drawCalls.push_back({map, drawn.mostDrawCalls});
        triangles.push_back({map, drawn.mostTriangles});
    }
    reportWorst("draw calls", drawCalls, kDrawCalls);
    reportWorst("triangles", triangles, kTriangles);
}

}  // namespace skerry
