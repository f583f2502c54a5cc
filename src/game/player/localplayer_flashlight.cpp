#include "game/player/localplayer_flashlight.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace skerry::game {
namespace {

struct Beam {
    float range = 0;
    float spotAngle = 0;
    float intensity = 0;
};

/// Off keeps the last beam as it was.
constexpr std::array kBeams{Beam{}, Beam{.range = 30, .spotAngle = 35, .intensity = 2},
                            Beam{.range = 250, .spotAngle = 4, .intensity = 6}};

}  // namespace

void LocalplayerFlashlight::describe(Fields<LocalplayerFlashlight>& fields) {
    fields.add("adjust", &LocalplayerFlashlight::adjust);
}

void LocalplayerFlashlight::NextMode() {
    curMode = (curMode + 1) % static_cast<int>(kBeams.size());
    const Beam& beam = kBeams[curMode];
    Light& light = *get<Light>();
    light.setEnabled(curMode != 0);
    if (curMode == 0) return;
    light.range = beam.range;
    light.spotAngle = beam.spotAngle;
    light.intensity = beam.intensity;
}

void LocalplayerFlashlight::onLateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Ray view = camera->viewportRay();
    object()->setPose(view.at(adjust), lookRotation(view.direction));
}

}  // namespace skerry::game
