#pragma once

/// The numbers of the layers that the rules tell apart. content/layers.yaml gives them the same names.
namespace skerry::game::Layer {

inline constexpr int Default = 0;
inline constexpr int Water = 4;
inline constexpr int Character = 9;  ///< The player's capsule, and the limbs of the dead.
inline constexpr int Items = 10;
inline constexpr int CaptureZone = 13;
inline constexpr int SpawnTrigger = 14;
inline constexpr int Vehicle = 15;
inline constexpr int RunOverTrigger = 17;
inline constexpr int Hitboxes = 20;  ///< The limbs of the living.
inline constexpr int Buildable = 22;
inline constexpr int Pushable = 24;
inline constexpr int Constructable = 27;
inline constexpr int Rock = 29;

}  // namespace skerry::game::Layer
