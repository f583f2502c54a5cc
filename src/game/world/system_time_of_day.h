#pragma once

#include "game/core/system.h"
#include "game/world/sky/day_sky.h"

namespace skerry::game {

class CloudsDome;

/// The way to the day's cycle, which only the ocean styles have: test `singleton` and `tod` before use.
class System_TimeOfDay : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_TimeOfDay> singleton;
    Ref<DaySky> tod;
    Ref<CloudsDome> clouds;

    /// The sky, or empty without the system or before its scene has loaded.
    static Ref<DaySky> sky() { return singleton ? singleton->tod : nullptr; }

    /// Each does nothing while its target is missing.
    void SetClouds(int state);
    void SetTime(float time);
    void SetCloudsShadow(float value);
    void SetFogColor(Color color);
    void SetFogDensity(float val);

    void Load() override;
    void OnReady() override;
};

}  // namespace skerry::game
