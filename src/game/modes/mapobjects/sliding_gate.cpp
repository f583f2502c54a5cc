/*
 * Counts how far a gate has slid and settles its state once the full distance is covered; the
 * owner moves the object by what `advance` returns.
 */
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
    if (state != destination) state = movement;
}

float SlidingGate::advance(float seconds) {
    if (!isMoving()) return 0;
    float step = seconds * moveSpeed;
    traveled += step;
    // The overshoot is cut off the step: with `moveDistance` 2 and 1.9 m travelled, a step of 0.3
    // returns 0.1 and the gate comes to rest.
    if (traveled > moveDistance) {
        step -= traveled - moveDistance;
        traveled = 0;
        state = state == DoorState::Opening ? DoorState::Open : DoorState::Closed;
    }
    return step;
}

}  // namespace skerry::game
