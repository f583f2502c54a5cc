#pragma once

#include <span>
#include <vector>

#include "engine/render/terrain.h"
#include "game/prelude.h"

namespace skerry::game {

/// How the ground about a point is moved, and to what height.
SKERRY_ENUM(HeightMod, ForceMaxHeight, SnapToCenterH, MoveToCenterH_FallofLinear, MoveToCenterH_FallofQuadric,
            MoveToAVGH_FallofLinear, MoveToGivePoint_FallofLinear);

/// Walks along paths, and shapes the terrains under them.
class HeightMods {
public:
    using Path = std::span<const Vec3>;

    static float PathLen(Path path);
    /// The point that far along; the last one outside the path, and zero for an empty path.
    static Vec3 SamplePath(Path path, float sampleAt);
    /// That many points, evenly spaced from end to end.
    static std::vector<Vec3> SamplesPath(Path path, int samples);

    /// A point outside every terrain's box keeps its height.
    static Vec3 projectPointOnTerrain(Vec3 pt);
    static std::vector<Vec3> projectPathOnTerrain(std::vector<Vec3> path);

    /// Shapes about a point for each metre of the path.
    static void smoothPath(Terrain& t, Path p, float radius, HeightMod mod);
    /// Edits `h`, a working copy of the terrain's heights, about a point measured from the terrain's corner.
    static void smoothPoint(const Terrain& t, std::span<float> h, Vec3 p, float radius, float terrainSizeXZ,
                            HeightMod mod);
    /// Puts the points on the ground, then shapes every terrain along them.
    static void doTerrainInteraction(std::vector<Vec3>& pts, HeightMod mod, float modRadius);
};

}  // namespace skerry::game
