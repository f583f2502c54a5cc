#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/sheet.h"

namespace skerry::viewer {

using namespace engine;

/// How models and templates are shown.
struct StudioRequest {
    std::vector<std::string> names;  ///< Models, templates, or parts of the paths of model files.
    std::vector<Vec2> views;         ///< The camera's yaw and pitch.
    std::vector<std::string> clips;
    int poses = 6;  ///< Pictures of each clip.
    bool showsFarMesh = false;
    bool showsColliders = false;
};

/// How a scene is shown. Points are in the space of its ground.
struct SceneRequest {
    struct Eye {
        Vec2 point;
        float yaw = 0;
        float height = 2.2f;  ///< Above the ground or the water.
        float pitch = 4;
    };

    std::string name;
    std::optional<float> waterLevel;
    bool fromAbove = false;
    std::vector<Vec2> aerialViews;
    std::vector<Eye> eyes;
};

void showInStudio(Sheet& sheet, const StudioRequest& request);
void showScene(Sheet& sheet, const SceneRequest& request);
/// A template of the interface, or a scene of it: as it starts, and then with each of its closed windows open.
void showWindow(Sheet& sheet, const std::string& name);

}  // namespace skerry::viewer
