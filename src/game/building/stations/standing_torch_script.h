#pragma once

#include <string>

#include "game/building/stations/station.h"

namespace skerry::game {

/// A torch that lights itself when a look at the clock finds 18:00 passed since the last, and goes out when it finds
/// 6:00 passed. Switched by hand, it stays so until then.
class StandingTorchScript : public Station {
public:
    StandingTorchScript() : Station(0.5f, InteractionIconType::Pickup) {}
    void onCreate() override { setFireRefs(); }
    void onStart() override;

    bool isLit() const;
    /// Lights or puts out the fire and its light. The component's own switch is `Component::setEnabled`.
    void setEnabled(bool b);
    void UpdateLightStateByTime();
    void netEventSetTorchState(bool bEnabled) { setEnabled(bEnabled); }

    std::string GetHint() override { return "Toggle torch"; }
    bool GetState() override { return true; }
    void OnLocalPlayerInteraction() override;

private:
    void setFireRefs();

    Ref<Object> fire;
    Ref<Object> fireEx;
    Ref<Object> light;        ///< The first child of `fireEx`, which switches with it.
    float lastTimeCheck = 0;  ///< The hour at the last look at the clock.
};

}  // namespace skerry::game
