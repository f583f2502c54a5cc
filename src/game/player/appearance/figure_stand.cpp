/*
 * Rescales and repositions the stand in every late update so that its first child shows at one
 * size with its feet at a fixed point, and can swing it about the direction of the main camera.
 */
#include "game/player/appearance/figure_stand.h"

#include "engine/render/camera.h"

namespace skerry::game {
namespace {

constexpr float kSwaySpeed = 0.55f;  ///< Radians a second.

}  // namespace

void FigureStand::describe(Fields<FigureStand>& fields) {
    fields.add("figureScale", &FigureStand::figureScale).add("sway", &FigureStand::sway);
}

void FigureStand::onLateUpdate() {
    const Ref<Object> figure = object()->child(0);
    if (!figure) return;
    // With figureScale 1 and a child scaled by 2, the stand gets 0.5 and the two multiply back to
    // 1.
    const float scale = figureScale / figure->localScale().y;
    object()->setLocalScale(Vec3(scale));
    object()->setLocalPosition(floor - figure->localPosition() * scale);

    if (sway <= 0 || !Camera::main()) return;
    const float towardsCamera = yawOf(Camera::main()->object()->position() - object()->position());
    object()->setYaw(towardsCamera + sway * std::sin(Time::now() * kSwaySpeed) - figure->localAngles().y);
}

}  // namespace skerry::game
