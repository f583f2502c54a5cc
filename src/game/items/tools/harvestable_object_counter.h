#pragma once

#include <array>

#include "game/prelude.h"

namespace skerry::game {

struct HarvestableHit {
    float time = 0;  ///< Game time of the hit; 0 while the entry is unused.
};

/// Locks a tree or rock for a minute once it has been harvested eight times within one.
class HarvestableObjectCounter : public Component {
public:
    /// Whether it may be harvested now; if not, `cooldown` gets the seconds left.
    static bool canBeHitAgainWrapper(Ref<Object> go, float& cooldown);
    /// The same, telling the player how long to wait when it may not.
    static bool checkAndNotify(Ref<Object> go);
    /// Counts a hit, giving the object a counter if it has none.
    static void recordHit(Ref<Object> go);

    bool canBeHitAgain(float& cooldown) const;
    void onNextHit();

private:
    std::array<HarvestableHit, 8> hits{};
    float lockedUntilTime = -1;
};

}  // namespace skerry::game
