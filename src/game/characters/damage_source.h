#pragma once

namespace skerry::game {

/// What hurt the local player, as told to the HUD. The server sends these numbers.
enum class DamageSource { Zone, Character, Vehicle, Fall, Thirst, Hunger, Drowned };

}  // namespace skerry::game
