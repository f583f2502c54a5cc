/*
 * Answers height, normal and steepness anywhere on a grid of terrain samples, with u and v running
 * 0..1 across it. Steepness comes from the normal, the normal from differences between
 * interpolated heights, and those from single samples, so the clamping at the bottom holds for all
 * of them.
 */
#include "engine/render/terrain.h"

namespace skerry::engine {

TerrainData::TerrainData(int resolution)
    : resolution(resolution), heights(static_cast<std::size_t>(resolution) * resolution) {}

float TerrainData::sampleHeight(int column, int row) const {
    const std::size_t clampedRow = std::clamp(row, 0, resolution - 1);
    return heights[clampedRow * resolution + std::clamp(column, 0, resolution - 1)] * size.y;
}

float TerrainData::heightAt(float u, float v) const {
    const Vec2 grid = Vec2(clamp01(u), clamp01(v)) * static_cast<float>(resolution - 1);
    const Int2 cell(grid);
    const Vec2 within = grid - Vec2(cell);
    const float start = sampleHeight(cell.x, cell.y);
    const float end = sampleHeight(cell.x + 1, cell.y + 1);
    // The cell is split along its diagonal from start to end, and `aside` is the third corner of
    // the half that holds the point. At within (0.75, 0.25) the result is 0.25 start + 0.5 aside +
    // 0.25 end.
    const float aside = within.x > within.y ? sampleHeight(cell.x + 1, cell.y) : sampleHeight(cell.x, cell.y + 1);
    return start + (aside - start) * std::max(within.x, within.y) + (end - aside) * std::min(within.x, within.y);
}

Vec3 TerrainData::normalAt(float u, float v) const {
    const float step = 1 / static_cast<float>(resolution - 1);
    const Vec2 at(clamp01(u), clamp01(v));
    // At a border one side is cut off, so the rises below divide by the span that is left.
    const Vec2 low = max(at - step, 0.f);
    const Vec2 high = min(at + step, 1.f);
    const float riseX = (heightAt(high.x, at.y) - heightAt(low.x, at.y)) / ((high.x - low.x) * size.x);
    const float riseZ = (heightAt(at.x, high.y) - heightAt(at.x, low.y)) / ((high.y - low.y) * size.z);
    return normalized(Vec3(-riseX, 1, -riseZ));
}

float TerrainData::steepnessAt(float u, float v) const {
    return std::acos(clamp01(normalAt(u, v).y)) * kRadToDeg;
}

}  // namespace skerry::engine
