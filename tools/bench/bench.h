#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

namespace skerry {

/// What a figure should stay under or, with `isLeast`, over.
struct Budget {
    double limit = 0;
    std::string_view unit;
    bool isLeast = false;
};

/// Prints one figure beside its budget.
void report(std::string_view work, double figure, const Budget& budget);
/// By the real clock.
double secondsFor(const std::function<void()>& work);
/// The maps that the topics of every map go through; all of them when empty.
extern std::vector<std::string> chosenMaps;

// The measurements. Each starts from wherever the last one has left the game.

void measureFights(Driver& driver);
void measureAgents(Driver& driver);
void measureLoading(Driver& driver);
/// On each map, one minute: how often walking bots stand stuck, and whether they fight.
void measureBots(Driver& driver);
void measureBuilding(Driver& driver);
void measureMemory(Driver& driver);
void measureDrawing(Driver& driver);
/// Each map, turning round where the player starts and at two other starts.
void measureViews(Driver& driver);

}  // namespace skerry
