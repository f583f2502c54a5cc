#pragma once

#include <string>

#include "game/building/stations/station.h"

namespace skerry::game {

/// A torch that lights itself at 18:00 and goes out at 6:00. Switched by hand, it stays so until the next of those.
class StandingTorchScript : public Station {
public:
    StandingTorchScript() : Station(0.5f, InteractionIconType::Pickup) {}
    void onCreate() override { setFireRefs(); }
    void onStart() override;

    bool isLit() const;
    void setLit(bool lit);
    void UpdateLightStateByTime();
    void netEventSetTorchState(bool bEnabled) { setLit(bEnabled); }

    std::string GetHint() override { return "Toggle torch"; }
    bool GetState() override { return true; }
    void OnLocalPlayerInteraction() override;

private:
    void setFireRefs();

    Ref<Object> fire;
    Ref<Object> fireEx;       ///< Holds the light.
    float lastTimeCheck = 0;  ///< The hour at the last look at the clock.
};

}  // namespace skerry::game
