#include "game/modes/mapobjects/sliding_gate.h"

#include "engine/physics/colliders.h"

namespace skerry::game {

void SlidingGate::measure(const Object& gate, std::string_view complaint) {
    if (const auto collider = gate.get<Collider>()) {
        moveDistance = collider->bounds().size().y;
    } else {
        Log::warning("{}", complaint);
    }
}

void SlidingGate::startMoving(DoorState movement) {
    const DoorState destination = movement == DoorState::Opening ? DoorState::Open : DoorState::Closed;
    if (state == movement || state == destination) return;
    // Turned back mid-way it goes back the way it came: counted on from where it was, it would stop short of its place.
    traveled = isMoving() ? moveDistance - traveled : 0;
    state = movement;
}

float SlidingGate::advance(float seconds) {
    if (!isMoving()) return 0;
    const bool opening = state == DoorState::Opening;
    const float left = moveDistance - traveled;
    const float step = std::min(seconds * moveSpeed, left);
    traveled += step;
    if (step == left) {
        traveled = 0;
        state = opening ? DoorState::Open : DoorState::Closed;
    }
    return opening ? step : -step;
}

}  // namespace skerry::game
