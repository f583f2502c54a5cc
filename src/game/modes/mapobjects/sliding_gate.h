#pragma once

#include <string_view>

#include "game/modes/mapobjects/door_state.h"
#include "game/prelude.h"

namespace skerry::game {

/// The travel of a gate that slides by its own height.
struct SlidingGate {
    DoorState state = DoorState::Closed;
    float moveDistance = 2;  ///< Metres.
    float moveSpeed = 10;    ///< Metres a second.
    float traveled = 0;      ///< Metres of the present movement.

    bool isMoving() const { return state == DoorState::Opening || state == DoorState::Closing; }
    /// Takes the height of the object's collider; without one, logs the complaint.
    void measure(const Object& gate, std::string_view complaint);
    /// Starts `Opening` or `Closing` unless it is there already. What it travelled is kept, so that a gate turned
    /// back half-way only moves the rest of its distance.
    void startMoving(DoorState movement);
    /// Returns the metres moved in that time, always forward along the movement.
    float advance(float seconds);
};

}  // namespace skerry::game
