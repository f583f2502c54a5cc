#pragma once

#include "engine/render/camera.h"
#include "game/core/core.h"
#include "game/core/system_settings.h"
#include "game/core/system_simply_data.h"
#include "game/world/system_water.h"
#include "support/test_world.h"

namespace skerry::game {

/// A main camera over the sea at level 0, with the settings and none of the rest of the game.
class Seascape : public TestWorld {
public:
    Seascape() {
        Core::Start(*spawn("{}"));
        Core::LoadSystem<System_SimplyData, System_Settings, System_Water>();
        step(2);
        System_Water::SetWaterLevel(0);
    }
    ~Seascape() { Core::UnloadAllSystems(); }

    Ref<Object> camera = spawn("{tag: MainCamera, at: [0, 10, 0], Camera: {}}");
};

}  // namespace skerry::game
