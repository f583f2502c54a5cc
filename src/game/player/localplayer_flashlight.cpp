#include "game/player/localplayer_flashlight.h"

#include <array>

#include "engine/render/camera.h"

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

// Whatever was switched while the object lay inactive, the first switch once it is live gives the narrow beam.
void LocalplayerFlashlight::onCreate() {
    light = get<Light>();
    curMode = 1;
}

void LocalplayerFlashlight::NextMode() {
    curMode = (curMode + 1) % static_cast<int>(kBeams.size());
    // Obvious fault: before its object is first live there is no light yet, and it would be switched through nothing.
    if (!light) return;
    const Beam& beam = kBeams[curMode];
    light->setEnabled(curMode != 0);
    if (curMode == 0) return;
    light->range = beam.range;
    light->spotAngle = beam.spotAngle;
    light->intensity = beam.intensity;
}

void LocalplayerFlashlight::onLateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Ray view = camera->viewportRay();
    object()->setPose(view.at(adjust), lookRotation(view.direction));
}

}  // namespace skerry::game
