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
    /// Starts `Opening` or `Closing`. A gate caught half-way goes back only as far as it came.
    void startMoving(DoorState movement);
    /// Returns the metres moved in that time: positive while opening, negative while closing.
    float advance(float seconds);
};

}  // namespace skerry::game
