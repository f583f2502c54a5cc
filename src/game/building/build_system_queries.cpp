/*
 * Answers questions about the templates in buildables and the placed parts in build: how many,
 * which one, the nearest, the farthest from enemies, and how far the raft extends. Most lookups by
 * type go through findBuildablesOfType(), which drops empty entries, so its callers can use the
 * results without a null test. A search that finds nothing returns null.
 */
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/characters/character.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

using Parts = std::vector<Ref<Buildable>>;

Ref<Buildable> nearestOf(const Parts& parts, Vec3 point) {
    const auto away = [point](const Ref<Buildable>& part) {
        return distanceSquared(part->object()->position(), point);
    };
    // std::ranges::min must not be given an empty range, hence the test. Squared distances order
    // the parts just as real ones would, without a square root.
    return parts.empty() ? nullptr : std::ranges::min(parts, {}, away);
}

}  // namespace

int BuildSystem::countBuildablesForType(BuildableType t) const {
    return static_cast<int>(findBuildablesOfType(t).size());
}

// Yields the template from buildables, not a placed part; the tint code relies on this to get the
// untinted materials back.
Ref<Object> BuildSystem::findBuildableForType(BuildableType t) const {
    for (const Ref<Object>& pfb : buildables) {
        if (pfb->get<Buildable>()->type == t) return pfb;
    }
    return nullptr;
}

Ref<Buildable> BuildSystem::findBuildableDefForType(BuildableType t) const {
    const Ref<Object> pfb = findBuildableForType(t);
    return pfb ? pfb->get<Buildable>() : nullptr;
}

Ref<Buildable> BuildSystem::findBuild(int x, int y, int z, BuildableType t) const {
    for (const Ref<Buildable>& part : build) {
        if (part && part->type == t && part->cell() == Cell{x, y, z}) return part;
    }
    return nullptr;
}

// First means first in the order of build, which findBuildablesOfType() keeps.
Ref<Buildable> BuildSystem::getFirstBuildable(BuildableType t) const {
    const Parts parts = findBuildablesOfType(t);
    return parts.empty() ? nullptr : parts.front();
}

Ref<Buildable> BuildSystem::getNearestBuildable(Vec3 p, BuildableType t) const {
    return nearestOf(findBuildablesOfType(t), p);
}

Ref<Buildable> BuildSystem::getNearestBuildableOnLevel(Vec3 p, BuildableType t, int lvl) const {
    Parts parts = findBuildablesOfType(t);
    // Works on a local copy of the matches, so erasing here does not touch build.
    std::erase_if(parts, [lvl](const Ref<Buildable>& part) { return part->gridY != lvl; });
    return nearestOf(parts, p);
}

Ref<Buildable> BuildSystem::getRandomBuiltObject() const {
    // Picks from the raw list, without the filter for empty entries that the searches by type
    // apply.
    return build.empty() ? nullptr : Random::pick(build);
}

Parts BuildSystem::findBuildablesOfType(BuildableType t) const {
    Parts found;
    std::ranges::copy_if(build, std::back_inserter(found),
                         [t](const Ref<Buildable>& part) { return part && part->type == t; });
    return found;
}

Ref<Buildable> BuildSystem::findFloorFarFromEnemies() const {
    constexpr float kFarEnough = 100;
    const AITeam own = PlayerCharacter::Singleton->ch->team;
    Ref<Buildable> best;
    float farthest = 0;
    // The random order matters because the first floor beyond the limit is returned; in list order
    // the same one would keep winning.
    for (const Ref<Buildable>& floor : Shuffle(findBuildablesOfType(BuildableType::Floor))) {
        const float away = Character::findMinDistSQUAREToAnyCharAliveExceptTeam(floor->object()->position(), own);
        // The distance is squared, so the limit is too: 100 becomes 10000. If no floor passes it,
        // the farthest one seen is the answer.
        if (away > square(kFarEnough)) return floor;
        if (away > farthest) {
            best = floor;
            farthest = away;
        }
    }
    return best;
}

float BuildSystem::getRaftRadius() const {
    // Measured in cells from the grid's origin, not in world units: x from -4 to 2 and z from -1
    // to 3 give 4.
    return static_cast<float>(std::max({std::abs(minX), std::abs(maxX), std::abs(minZ), std::abs(maxZ)}));
}

void BuildSystem::recalcBounds() {
    // Starting again from zero lets the bounds shrink after a part is gone.
    minX = maxX = minZ = maxZ = 0;
    for (const Ref<Buildable>& part : build) {
        if (part) widenBounds(part->cell());
    }
}

Parts BuildSystem::Shuffle(Parts list) {
    // Fills the list from the back, one settled position per pass. The list is taken by value, so
    // the caller's own order stays as it was.
    for (int left = static_cast<int>(list.size()); left > 1; --left)
        std::swap(list[Random::range(0, left)], list[left - 1]);
    return list;
}

}  // namespace skerry::game
