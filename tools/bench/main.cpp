/*
 * Boots the game once, reports how long that took, then runs the wanted measurements one after
 * another on the same driver. A figure that breaks its budget is marked in the output but does not
 * change the exit code.
 */
#include <CLI/CLI.hpp>

#include <chrono>

#include "bench/bench.h"

namespace skerry {
namespace {

struct Topic {
    std::string name;
    void (*measure)(Driver&);
};

/// Drawing comes last, as the graphics driver's memory is not the game's.
const std::vector<Topic> kTopics{
    {"loading", measureLoading},   {"fights", measureFights}, {"agents", measureAgents},   {"bots", measureBots},
    {"building", measureBuilding}, {"memory", measureMemory}, {"drawing", measureDrawing}, {"views", measureViews},
};

int runTopics(const std::vector<std::string>& wanted) {
    // Declared before the driver, so that the driver is destroyed first, while the engine is still
    // installed. Being optional lets both be made inside the timed function and outlive it.
    std::optional<Installation> installation;
    std::optional<Driver> driver;
    const double start = secondsFor([&] {
        installation.emplace(Installation::DefaultData::Temporary);
        driver.emplace().boot();
    });
    report("start to menu", start, {1, "s"});
    // Goes through the table and not the arguments, so the order stays fixed and a topic named
    // twice runs once.
    for (const Topic& topic : kTopics) {
        if (wanted.empty() || std::ranges::count(wanted, topic.name) > 0) topic.measure(*driver);
    }
    return 0;
}

}  // namespace

std::vector<std::string> chosenMaps;

void report(std::string_view work, double figure, const Budget& budget) {
    // A figure equal to the limit keeps the budget in both directions.
    const bool kept = budget.isLeast ? figure >= budget.limit : figure <= budget.limit;
    // Figures below 100 get two decimals, larger ones none: 1.5 prints as 1.50, 250.4 as 250.
    fmt::print("{:<52}{:>10.{}f} {:<6} at {} {:<8g}{}\n", work, figure, figure < 100 ? 2 : 0, budget.unit,
               budget.isLeast ? "least" : "most ", budget.limit, kept ? "" : "MISSED");
    std::fflush(stdout);
}

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace skerry

int main(int argc, char** argv) {
    using namespace skerry;
    CLI::App commandLine("Measures Skerry against its budgets. Use a release build on an idle machine.",
                         "skerry-bench");
    std::vector<std::string> names;
    for (const Topic& topic : kTopics) names.push_back(topic.name);
    std::vector<std::string> wanted;
    addLaunchOptions(commandLine);
    // Each --map takes a single value, so in "--map Ocean fights" the second word is still read as
    // a topic.
    commandLine
        .add_option("--map", chosenMaps, "Only this map, for the topics that go through every map; again for more")
        ->allow_extra_args(false);
    commandLine.add_option("TOPIC", wanted, "What to measure; everything without one")->check(CLI::IsMember(names));
    return runProgram(commandLine, argc, argv, [&] { return runTopics(wanted); });
}
