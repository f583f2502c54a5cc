/*
 * Decides whether the active buildable may go into a cell. canPlace() applies the checks common to
 * the types, then hands over to a rule for the type, and those rules combine two questions: is the
 * space free, and does something carry the part. The slot helpers answer by scanning build, mostly
 * through anyPartAt(). Asking is not free of effects: canPlace() records the blocking area, and
 * turnToFit() may change chosenRotIndex and turn the preview.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/buildables_blocking_area.h"
#include "game/core/edition.h"

namespace skerry::game {
namespace {

using enum BuildableType;

constexpr int kStairsLength = 3;

int opposite(int rotIndex) {
    return (rotIndex + 2) % kRotations;
}

/// The flight itself, the headroom over it, and the headroom before its foot.
bool stairsOccupy(const Buildable& stairs, Cell cell) {
    // A flight at {5, 0, 2} with a run of {1, 0, 0} takes {5, 0, 2} to {7, 0, 2}, the three cells
    // above those, and {4, 1, 2} before the foot.
    const Cell run = kRunDirections[stairs.rotIndex];
    for (int step = 0; step < kStairsLength; ++step) {
        const Cell tread = stairs.cell() + run * step;
        if (cell == tread || cell == tread + kLevelUp) return true;
    }
    return cell == stairs.cell() - run + kLevelUp;
}

template <class Test>
bool anyNeighbour(Cell cell, Test test) {
    return std::ranges::any_of(kRunDirections, [&](Cell step) { return test(cell + step); });
}

}  // namespace

bool BuildSystem::canPlace(Cell cell) {
    const Buildable& part = *getActiveBuildable();
    if (part.type == Floor_Catcher && cell.y != 0) return false;
    // Stored in a member because the notification for a refused placement reads its hint type
    // later.
    lastAreaThatBlocked = BuildablesBlockingArea::findAreaForPoint(gridToReal(cell));
    if (lastAreaThatBlocked) return false;

    switch (part.type) {
        case Floor: return canPlaceFloor(part, cell);
        case Pillar:
            // One pillar per cell, standing on the world, on a floor in the same cell or on a
            // pillar one level down.
            return !isPillarAtSlot(cell) &&
                   (checkWorldSupport(part, cell) || isTileAtSlot(cell) || isPillarAtSlot(cell - kLevelUp));
        case PillarHorizontal: return canPlaceBeam(cell);
        case Ladder: return canPlaceLadder(cell);
        case Stairs:
        case Wall:
        case WallBalustrade:
        case WallWithWindow:
        case Door: return turnToFit(part, cell);
        default: return canPlaceCatcher(cell);
    }
}

bool BuildSystem::turnToFit(const Buildable& part, Cell cell) {
    // Worked out once, outside the loop, because the overlap test uses an unrotated box and gives
    // the same answer for each turn.
    const bool onTheMap = checkWorldSupport(part, cell);
    const auto isSupported = [&](int rot) {
        // Wall kinds and doors need a floor in their cell or a wall below with the same rotation.
        // Stairs need floor under all three cells of the run.
        if (part.type != Stairs) return isTileAtSlot(cell) || isWallAtSlot(cell - kLevelUp, rot);
        const Cell run = kRunDirections[rot];
        return isTileAtSlot(cell) && isTileAtSlot(cell + run) && isTileAtSlot(cell + run * 2);
    };
    const auto isTaken = [&](int rot) {
        // Wall kinds share a side: a window cannot join a wall of the same rotation, while a wall
        // on another side of the cell does not matter.
        return isTypeAtSlot(cell, part.type, rot) || (part.type != Stairs && isWallAtSlot(cell, rot));
    };

    // Starts at the current rotation, so one that fits is kept and a repeated call does not turn
    // the part further. With four rotations and 3 chosen, the order is 3, 0, 1, 2.
    for (int turns = 0; turns < kRotations; ++turns) {
        const int rot = (chosenRotIndex + turns) % kRotations;
        if (isTaken(rot) || !(onTheMap || isSupported(rot))) continue;
        chosenRotIndex = rot;
        updateRotIndex();
        return true;
    }
    return false;
}

bool BuildSystem::canPlaceFloor(const Buildable& part, Cell cell) {
    // Free space comes first; everything after this line is about support and could not make up
    // for an occupied cell.
    if (!canBuildOnSlot(cell)) return false;
    if (isFloorEverywhere || (cell.y == specialFloorLevel && !isEdition(5)) || checkWorldSupport(part, cell))
        return true;

    const bool atLadderTop =
        isLadderUnder(cell) || anyNeighbour(cell, [this](Cell next) { return isLadderUnder(next); });
    // Walls and pillars in a neighbouring cell do not count as deck, so a floor cannot hang on
    // them sideways; directly below, they do carry it.
    const bool besideDeck = anyNeighbour(cell, [this](Cell next) { return !isSlotFree_ignoreWallsAndPillars(next); });
    return isWallUnder(cell) || isPillarAtSlot(cell - kLevelUp) || atLadderTop || besideDeck || isAtStairsTop(cell, -1);
}

bool BuildSystem::canPlaceCatcher(Cell cell) {
    if (!canBuildOnSlot(cell)) return false;
    // Looser than the rule for floors: any part in a neighbouring cell will do, walls and pillars
    // included.
    return anyNeighbour(cell, [this](Cell next) { return !isSlotFree(next); }) || isAtStairsTop(cell, -1);
}

bool BuildSystem::canPlaceBeam(Cell cell) const {
    // A beam looks the same after half a turn, so both rotations along the line count as one.
    const auto isInLine = [this](Cell at, BuildableType type) {
        return isTypeAtSlot(at, type, chosenRotIndex) || isTypeAtSlot(at, type, opposite(chosenRotIndex));
    };
    // A neighbour carries it with a beam of its own, or with a wall on the side that faces this cell.
    const auto isCarriedFrom = [&](int rot) {
        const Cell next = cell - kRunDirections[rot];
        return isTypeAtSlot(next, Wall, rot) || isInLine(next, PillarHorizontal);
    };
    if (isInLine(cell, PillarHorizontal)) return false;
    // Support comes from a pillar or wall in the cell itself, or from a neighbour at either end of
    // the beam.
    return isPillarAtSlot(cell) || isInLine(cell, Wall) || isCarriedFrom(chosenRotIndex) ||
           isCarriedFrom(opposite(chosenRotIndex));
}

bool BuildSystem::canPlaceLadder(Cell cell) const {
    if (isLadderAtSlot(cell)) return false;
    const Cell below = cell - kLevelUp;
    // A ladder stands on a floor or continues one below it, which may face either way along the
    // same line. Terrain alone does not carry it, as checkWorldSupport() is not asked.
    return isTileAtSlot(cell) || isTypeAtSlot(below, Ladder, chosenRotIndex) ||
           isTypeAtSlot(below, Ladder, opposite(chosenRotIndex));
}

// True if the part's box would touch something on the Default layer. The mask leaves out the
// Buildable layer, so parts there do not count as world support.
bool BuildSystem::checkWorldSupport(const Buildable& placingBuildable, Cell cell) {
    Vec3 center = gridToReal(cell);
    Vec3 halfSize = kOne;
    // Templates are half size, so their full size is a placed part's half. All but the wall are modelled with z up.
    if (const Ref<BoxCollider> box = placingBuildable.get<BoxCollider>()) {
        const bool upright = placingBuildable.type == Wall;
        center += upright ? box->center() : swapYZ(box->center());
        // Swapping y and z lays the box the way the part stands in the world: a size of {1, 1,
        // 0.2} becomes {1, 0.2, 1}.
        halfSize = upright ? box->size() : swapYZ(box->size());
    }
    if (showSupportBoxes) DebugDrawBox(center, halfSize, Color::red, 0.2f);
    return !Physics::overlapBox(center, halfSize, kNoRotation, Layers::mask({"Default"})).empty();
}

void BuildSystem::DebugDrawBox(Vec3 realPos, Vec3 hs, Color col, float seconds) {
    // Three axes with four sign pairs give the twelve edges. For axis 0 and side {1, -1} the line
    // runs from {x, y, -z} to {-x, y, -z}.
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec2& side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
            Vec3 from = hs;
            from[(axis + 1) % 3] *= side.x;
            from[(axis + 2) % 3] *= side.y;
            Vec3 to = from;
            to[axis] = -to[axis];
            drawDebugLine(realPos + from, realPos + to, col, seconds);
        }
    }
}

// Skips empty entries, so the predicates passed in may use the part without a test.
bool BuildSystem::anyPartAt(Cell cell, const std::function<bool(const Buildable&)>& matches) const {
    return std::ranges::any_of(
        build, [&](const Ref<Buildable>& part) { return part && part->cell() == cell && matches(*part); });
}

bool BuildSystem::isTileAtSlot(Cell cell) const {
    // With isFloorEverywhere set, level 0 counts as floor although no part is there; higher levels
    // still need a real one.
    return (cell.y == 0 && isFloorEverywhere) || isBuildableOfTypeAt_anyrot(Floor, cell);
}

bool BuildSystem::isAtStairsTop(Cell cell, int rotFilter) const {
    for (int rot = 0; rot < kRotations; ++rot) {
        // Works back from the top to the foot: for a run of {1, 0, 0}, the cell {8, 1, 2} is the
        // top of stairs at {5, 0, 2}. A rotFilter of -1 accepts any rotation.
        const Cell foot = cell - kRunDirections[rot] * kStairsLength - kLevelUp;
        if ((rotFilter == -1 || rotFilter == rot) && isTypeAtSlot(foot, Stairs, rot)) return true;
    }
    return false;
}

bool BuildSystem::isTypeAtSlot(Cell cell, BuildableType type, int rot) const {
    return anyPartAt(cell, [&](const Buildable& part) { return part.type == type && part.rotIndex == rot; });
}

bool BuildSystem::isBuildableOfTypeAt_anyrot(BuildableType type, Cell cell) const {
    return anyPartAt(cell, [type](const Buildable& part) { return part.type == type; });
}

bool BuildSystem::isWallAtSlot(Cell cell) const {
    return anyPartAt(cell, [](const Buildable& part) { return isWallKind(part.type); });
}

bool BuildSystem::isWallAtSlot(Cell cell, int ri) const {
    return anyPartAt(cell, [ri](const Buildable& part) { return isWallKind(part.type) && part.rotIndex == ri; });
}

bool BuildSystem::isSlotFree(Cell cell) const {
    return !anyPartAt(cell, [](const Buildable&) { return true; });
}

bool BuildSystem::isSlotFree_ignoreWalls(Cell cell) const {
    return !anyPartAt(cell, [](const Buildable& part) { return !isWallKind(part.type); });
}

bool BuildSystem::isSlotFree_ignoreWallsAndPillars(Cell cell) const {
    return !anyPartAt(cell, [](const Buildable& part) {
        return !isWallKind(part.type) && part.type != Pillar && part.type != PillarHorizontal;
    });
}

bool BuildSystem::canBuildOnSlot(Cell cell) {
    // Has to come before the scan, which reads part->type without the null test that anyPartAt()
    // makes.
    checkForFriedBuildables();
    return std::ranges::none_of(build, [cell](const Ref<Buildable>& part) {
        // Stairs are tested against all the cells they take up, other parts against their own
        // cell, and then only if their type fills it.
        return part->type == Stairs ? stairsOccupy(*part, cell) : fillsItsCell(part->type) && part->cell() == cell;
    });
}

}  // namespace skerry::game
