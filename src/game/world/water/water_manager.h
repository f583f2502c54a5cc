#pragma once

#include <string_view>

#include "game/core/system_settings.h"
#include "game/prelude.h"

namespace skerry::game {

/// Owns the water level, and keeps the sea's plane under the camera.
class Water_Manager : public Component, public IListener_Settings {
public:
    Ref<Object> water_simply;
    Ref<Object> water_pro;
    Ref<Object> activeWater;
    float waterLevel = 24.2f;

    void updateWaterPosition();
    void UpdaterWaterQuality();
    void destroyManagerAndWaters();

    void OnSettingsChanged(std::string_view name) override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override { updateWaterPosition(); }
    static void describe(Fields<Water_Manager>& fields);

private:
    float surfaceHeight() const;
};

/// Tints the sea with the sky.
class Daytime : public Component {
public:
    Ref<Object> WaterMat;  ///< The object that draws the surface.
    // Kept for tuning the surface by the time of day; nothing reads them yet.
    Color NightWaterCol;
    Color MidDayWaterCol;
    Vec3 off{};
    float time = 0;
    float changeWaveLastTime = 0;
    float wavex = 0;
    float wavey = 0;

    void onUpdate() override;
    static void describe(Fields<Daytime>& fields);
};

/// Takes the sea away from the map that carries it.
class DeleteWater : public Component {
public:
    void deleteWater();
    void onStart() override;
};

/// A marker without behaviour.
class WaterFogController : public Component {};

}  // namespace skerry::game
