#pragma once

namespace skerry::game {

/// What a character stands on. It picks the footstep sound and how far bots hear the step.
enum class GroundType { None, Default, Terrain, Road, Water, Wood, Stone, Concrete, Sand, Grass, Boat };

}  // namespace skerry::game
