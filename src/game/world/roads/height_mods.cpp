/*
 * Measures and samples paths, drops them onto the active terrains and reshapes the ground along
 * them. doTerrainInteraction projects the points and hands them to smoothPath for each terrain,
 * which runs smoothPoint about once a metre on a working copy of the heights. Heights in that copy
 * are fractions of the terrain's full height, while path points are in world units. The terrain
 * itself changes only at the end of smoothPath, and only if some height differs.
 */
#include "game/world/roads/height_mods.h"

#include "game/core/core.h"
#include "game/world/terrain/terrain_pool.h"

namespace skerry::game {
namespace {

/// Calls `visit(height, squared)` for each sample within the radius, `squared` being its squared distance.
template <class Visit>
void forSamplesAround(std::span<float> heights, int side, float step, Vec3 centre, float radius, Visit visit) {
    // Cuts the square around the centre to the grid, so a centre outside it is allowed. With a
    // step of 2, a centre at 5 and a radius of 3, samples 1 to 4 are visited; the distance test
    // then trims the square to a circle.
    const auto first = [&](float at) { return std::max(floorToInt((at - radius) / step), 0); };
    const auto last = [&](float at) { return std::min(ceilToInt((at + radius) / step), side - 1); };
    for (int row = first(centre.z); row <= last(centre.z); ++row) {
        for (int column = first(centre.x); column <= last(centre.x); ++column) {
            const float squared = lengthSquared(Vec2(centre.x, centre.z) - Vec2(column, row) * step);
            if (squared <= square(radius)) visit(heights[row * side + column], squared);
        }
    }
}

float reshaped(float height, float target, float squared, float radius, HeightMod mod) {
    // Obvious fault: with no radius the one sample on the point would be blended by 0 / 0; it takes the target.
    if (radius == 0) return mod == HeightMod::ForceMaxHeight ? 1 : target;
    switch (mod) {
        case HeightMod::ForceMaxHeight: return 1;
        case HeightMod::SnapToCenterH: return target;
        // Both falloffs weigh 1 at the centre and 0 at the rim, so the edge meets the untouched
        // ground. Halfway out the quadratic one still weighs 1 - 0.25 = 0.75, the linear one 0.5.
        case HeightMod::MoveToCenterH_FallofQuadric: return lerp(height, target, 1 - squared / square(radius));
        case HeightMod::MoveToCenterH_FallofLinear:
        case HeightMod::MoveToAVGH_FallofLinear:
        case HeightMod::MoveToGivePoint_FallofLinear: return lerp(height, target, 1 - std::sqrt(squared) / radius);
    }
    return height;
}

Vec3 projectOnto(std::span<const Ref<Terrain>> terrains, Vec3 point) {
    for (const Ref<Terrain>& terrain : terrains)
        if (terrain->bounds().contains(point)) point.y = terrain->sampleHeight(point) + terrain->object()->position().y;
    return point;
}

}  // namespace

float HeightMods::PathLen(Path path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    return length;
}

Vec3 HeightMods::SamplePath(Path path, float sampleAt) {
    float walked = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float segment = distance(path[i - 1], path[i]);
        // The half-open test never holds for a segment of no length, so repeated points cause no
        // division by zero. On segments of 3 and 4, sampleAt 5 lies (5 - 3) / 4 = 0.5 along the
        // second.
        if (walked <= sampleAt && sampleAt < walked + segment)
            return lerp(path[i - 1], path[i], (sampleAt - walked) / segment);
        walked += segment;
    }
    return path.empty() ? kZero : path.back();
}

std::vector<Vec3> HeightMods::SamplesPath(Path path, int samples) {
    // A single sample is taken at 0 / 0 along the path, which no segment holds: it is the last point.
    if (samples == 1 && !path.empty()) return {path.back()};
    const float spacing = PathLen(path) / static_cast<float>(samples - 1);
    std::vector<Vec3> points;
    for (int i = 0; !path.empty() && i < samples; ++i)
        points.push_back(SamplePath(path, spacing * static_cast<float>(i)));
    return points;
}

Vec3 HeightMods::projectPointOnTerrain(Vec3 pt) {
    return projectOnto(Terrain::active(), pt);
}

std::vector<Vec3> HeightMods::projectPathOnTerrain(std::vector<Vec3> path) {
    const auto terrains = Terrain::active();
    for (Vec3& point : path) point = projectOnto(terrains, point);
    return path;
}

void HeightMods::smoothPath(Terrain& t, Path p, float radius, HeightMod mod) {
    // A path of 12.7 metres counts as 12 and gets 13 samples, a little over a metre apart, with
    // both ends included.
    const auto metres = static_cast<int>(PathLen(p));
    std::vector<float> heights = t.data->heights;
    for (const Vec3& point : metres == 0 && !p.empty() ? std::vector{p.back()} : SamplesPath(p, metres + 1))
        smoothPoint(t, heights, point - t.object()->position(), radius, t.data->size.x, mod);
    // The ground is pulled towards targets beyond its box as it is, and only what is kept is held within it.
    for (float& height : heights) height = clamp01(height);
    if (heights == t.data->heights) return;
    t.data->heights = std::move(heights);
    applyHeights(t);
}

void HeightMods::smoothPoint(const Terrain& t, std::span<float> h, Vec3 p, float radius, float terrainSizeXZ,
                             HeightMod mod) {
    const int side = t.data->resolution;
    const float step = terrainSizeXZ / static_cast<float>(side);
    // Read from the terrain, not from `h`, so edits made for earlier points of the path do not
    // shift this target. The average below does read `h` and builds on them.
    float target = t.sampleHeight(p + t.object()->position()) / t.data->size.y;
    if (mod == HeightMod::MoveToGivePoint_FallofLinear) target = p.y / t.data->size.y;
    if (mod == HeightMod::MoveToAVGH_FallofLinear) {
        float sum = 0;
        float count = 0;
        forSamplesAround(h, side, step, p, radius, [&](float height, float) { sum += height, ++count; });
        // The average is complete before any sample is changed. With no sample in reach the sum is
        // 0 and the floor of 1 avoids 0 / 0.
        target = sum / std::max(count, 1.f);
    }
    forSamplesAround(h, side, step, p, radius,
                     [&](float& height, float squared) { height = reshaped(height, target, squared, radius, mod); });
}

void HeightMods::doTerrainInteraction(std::vector<Vec3>& pts, HeightMod mod, float modRadius) {
    // The caller's list is overwritten with the grounded points, so even
    // MoveToGivePoint_FallofLinear aims at the projected heights.
    pts = projectPathOnTerrain(std::move(pts));
    const auto terrains = Terrain::active();
    Core::DebugLog(format("HeightMods: shaping {} terrains along {} points", terrains.size(), pts.size()));
    for (const Ref<Terrain>& terrain : terrains) smoothPath(*terrain, pts, modRadius, mod);
}

}  // namespace skerry::game
