#pragma once

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/edition.h"
#include "game/prelude.h"

namespace skerry::game {

class Character;

// The few questions and habits that rounds, bots, raids and map objects all share.

bool isOfflineGame();
/// This frame's seconds of game time.
float gameDelta();
/// The edition in which everybody swims, weightless, in a flooded world.
inline bool isUnderwaterEdition() {
    return isEdition(9);
}

/// The local player's character, if he exists yet.
Ref<Character> localPlayer();
std::optional<Vec3> cameraPosition();
/// The main camera's far clip distance; 1,000 m without a camera.
float viewDistance();

/// A line in the HUD's feed.
void showNotice(const std::string& text, float seconds = 10);

/// Takes away whatever a map author put on a marker to see it by.
void hideMarker(const Object& marker);

/// The navigation mesh's nearest point, however far.
std::optional<Vec3> nearestWalkablePoint(Vec3 position);

/// True that many times in a hundred.
inline bool percentChance(int percent) {
    return Random::range(0, 100) < percent;
}

template <class T>
void shuffleRandomly(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[Random::range(0, count)]);
    }
}

/// Empty for an empty list.
template <class T>
Ref<T> pickOrNone(const std::vector<Ref<T>>& list) {
    return list.empty() ? Ref<T>() : Random::pick(list);
}

/// The first wanted entry on a walk round the list, from a random start and of at most `maxTries` steps.
template <class T, class Test>
Ref<T> findFromRandomStart(const std::vector<Ref<T>>& list, Test isWanted,
                           int maxTries = std::numeric_limits<int>::max()) {
    const int count = static_cast<int>(list.size());
    const int start = Random::range(0, count);
    for (int i = 0; i < std::min(count, maxTries); ++i) {
        const Ref<T>& entry = list[(start + i) % count];
        if (entry && isWanted(*entry)) return entry;
    }
    return nullptr;
}

/// Takes `member` off a registry, along with any entry that has expired.
template <class T>
void leave(std::vector<Ref<T>>& registry, const T* member) {
    std::erase_if(registry, [member](const Ref<T>& entry) { return !entry || entry.get() == member; });
}

}  // namespace skerry::game
