#include <unistd.h>

#include <fstream>

#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/objects.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/building/build_system.h"
#include "game/core/saves/data_system.h"

namespace skerry {

using namespace game;

namespace {

constexpr double kFrameBudgetMs = 1.1;
constexpr float kFightSeconds = 20;

void startFight(Driver& driver, int characters) {
    driver.run(format("play map=FirstIsland mode=Deathmatch bots={}\n immortal\n wait 2", characters - 1));
    driver.takeFigures();
}

Driver::Figures fight(Driver& driver, int characters) {
    startFight(driver, characters);
    driver.wait(kFightSeconds);
    return driver.takeFigures();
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

double secondsFromMenuTo(Driver& driver, std::string_view map) {
    driver.boot();
    return secondsFor([&] { driver.run(format("play map={} bots=31", map)); });
}

bool isGenerated(std::string_view map) {
    return map.starts_with("RandomIsland") || map.starts_with("DoubleIsland");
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
    report("  a fight of 64 over that", fight(driver, 64).meanMs / small.meanMs, {2.3, "times"});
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
    for (const std::string& file : Content::list("maps", ".yaml")) {
        const std::string map = replaceAll(std::filesystem::path(file).stem().string(), "Additive_", "");
        report("menu to " + map, secondsFromMenuTo(driver, map), {isGenerated(map) ? 5. : 2., "s"});
    }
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

}  // namespace skerry
