#pragma once

#include "game/items/item_type.h"

namespace skerry::engine {
class LineRenderer;
}

namespace skerry::game {

SKERRY_ENUM(FishingRoadFloaterState, None = 0, Thrown = 1, Waiting = 2, CaughtByFish = 3, CaughtByFishAndStopped = 4,
            TakenOut_NoFish = 5, TakenOut_Fish = 6, HitObstacle = 7);

/// A fishing rod's float: it flies, lands, waits for a bite and dips.
class FishingRodFloater : public Component {
public:
    FishingRoadFloaterState state = FishingRoadFloaterState::None;
    float timeLeftUntilFish = 0;
    float timeGoDown = 0;  ///< Seconds of dipping left.
    Vec3 velocity{};
    Ref<Object> fish;                    ///< Kept for the template; the catch hangs on the float as its child.
    ItemType fishType = ItemType::None;  ///< The catch that is being reeled in.
    static inline Ray sr{{}, {}};        ///< The flight test, reused by every float.

    void onUpdate() override;

    /// The player pulled: hooks a fish if one has bitten.
    void onTakeOut();
    bool hasFish() const { return state == FishingRoadFloaterState::TakenOut_Fish; }
    bool isInWater() const { return state != FishingRoadFloaterState::Thrown; }
    void ResetFloater();
    void destroyAllChildren();

private:
    void fly();
};

/// Casts a float from the rod's child "EndPos", draws the line to it and reels it in.
class FishingRod : public Component {
public:
    Ref<FishingRodFloater> pfb_floater;
    Ref<FishingRodFloater> inst;  ///< Made at the first cast, and kept.
    Ref<Object> endPoint;
    Ref<LineRenderer> lr;

    static void describe(Fields<FishingRod>& fields);
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    bool isFloaterThrown() const;
    /// `dir` is the way the character faces.
    void doThrow(Vec3 dir);
    void doPull();
    void allocFloaterIfNeeded();
    void showFloater();

private:
    void reelIn();
    void landCatch();
};

}  // namespace skerry::game
