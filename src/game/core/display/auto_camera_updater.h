#pragma once

#include "game/core/system_settings.h"

namespace skerry::engine {
class Camera;
}

namespace skerry::game {

enum class FogLevel { Bad, Air, Water };

/// Fits its camera's far clip and the fog to the draw distance, or to the murk under water.
class AutoCameraUpdater : public Component, public IListener_Settings {
public:
    static constexpr float minZFar = 16;
    static inline float maxZFar = 1024;
    static constexpr float defaultNearClipPlane = 0.1f;
    /// The far clip last used in air, in metres. Bots and vehicles see this far.
    static inline float zFarReadOnly = 0;

    static float getCameraFarClip();
    void UpdateCamera();
    void setFog(FogLevel level);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override { System_Settings::eventHandlers.RemoveHandler(this); }
    void OnSettingsChanged(std::string_view name) override;

private:
    void applyAir();
    void applyWater();

    Ref<Camera> cam;
    FogLevel fl = FogLevel::Bad;
};

}  // namespace skerry::game
