/*
 * Sets or advances an object's rotation once a frame, by fixed steps, by elapsed time or after the
 * main camera.
 */
#include "game/core/util/rotators.h"

#include <cmath>

#include "engine/render/camera.h"

namespace skerry::game {

// The angles wrap at a full turn, so that hours of spinning lose no precision to large numbers.
void FanSpin::onUpdate() {
    // At 14 a frame, 350 becomes 364 and wraps to 4. `fmod` keeps the sign, so a negative speed
    // runs from 0 down towards -360.
    xAxis = std::fmod(xAxis + xAxisSpeed, 360.f);
    yAxis = std::fmod(yAxis + yAxisSpeed, 360.f);
    zAxis = std::fmod(zAxis + zAxisSpeed, 360.f);
    object()->setLocalAngles({xAxis, yAxis, zAxis});
}

void FanSpin::describe(Fields<FanSpin>& fields) {
    fields.add("xAxisSpeed", &FanSpin::xAxisSpeed)
        .add("yAxisSpeed", &FanSpin::yAxisSpeed)
        .add("zAxisSpeed", &FanSpin::zAxisSpeed);
}

void RotateAroundZ::onUpdate() {
    object()->rotateLocal({0, 0, speed * Time::delta()});
}

void RotateAroundZ::describe(Fields<RotateAroundZ>& fields) {
    fields.add("speed", &RotateAroundZ::speed);
}

void TextRotation::onUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // Overwrites whatever yaw the scene gave. Without a main camera the label keeps its last
    // rotation.
    eu.y = camera->object()->angles().y;
    object()->setAngles(eu);
}

void TextRotation::describe(Fields<TextRotation>& fields) {
    fields.add("eu", &TextRotation::eu);
}

}  // namespace skerry::game
