#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/core/system_settings.h"
#include "game/world/sky/day_sky.h"

namespace skerry::game {

/// Keeps a fixed number of clouds drifting about the camera. One that gets too far comes back in a ring beyond the
/// far clip.
class CloudsGen : public Component, public IListener_Settings {
public:
    Ref<Object> cloudTemplate;  ///< A metre across.
    Ref<Object> container;
    std::shared_ptr<Material> cloudsMat;
    float minCloudRadius = 50;
    float maxCloudRadius = 75;
    float height = 100;
    Vec3 windDirection{1, 0, 1};
    int maxClouds = 15;

    std::vector<Ref<Object>> clouds;  ///< The inactive ones are waiting for a place.
    float streamInDist = 0;
    float streamOutDist = 0;
    bool cloudsEnabled = true;
    bool isAnyActiveCloud = false;
    bool enableStreamInHack = false;  ///< A fresh sky is filled nearby too.

    /// Starts over if the draw distance or the clouds setting has changed.
    void UpdateStreamDist();
    bool IsAnyCloudNearPoint(Vec3 p) const;

    void OnSettingsChanged(std::string_view name) override;
    void onEnable() override { System_Settings::eventHandlers.AddHandler(this); }
    void onStart() override;
    void onUpdate() override;
    void onDisable() override { System_Settings::eventHandlers.RemoveHandler(this); }
    static void describe(Fields<CloudsGen>& fields);

private:
    void drift(Object& cloud, Vec3 eye) const;
    void place(Object& cloud, Vec3 eye);
    std::optional<Vec3> findRoom(Vec3 eye) const;
    Vec3 randomSpot(Vec3 eye) const;
};

/// The thin, high cloud of the day's sky.
class CloudsDome : public Component {
public:
    Ref<DaySky> TOD_Manager;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> cloudsTexture;
    Vec2 cloudsSize{1};
    Vec2 cloudsOffset{1};
    Vec2 cloudsSpeed{1};
    float sharpness = 1;
    float density = 1;
    float cloudsShadow = 1;

    void onCreate() override;
    void onUpdate() override;
    static void describe(Fields<CloudsDome>& fields);
};

/// The sky of the two editions that have one of their own.
class AtollSky : public Component {
public:
    std::shared_ptr<Material> mat;

    void onCreate() override;
    static void describe(Fields<AtollSky>& fields) { fields.add("mat", &AtollSky::mat); }
};

}  // namespace skerry::game
