#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/maps/region.h"

namespace skerry::engine {

class HeightField;

/// Picks out ground by place, height and slope. Paints and scattered things are both chosen this way.
struct GroundFilter {
    std::optional<Region> region;
    float above = -kInfinity;
    float below = kInfinity;
    float steeper = -kInfinity;  ///< In degrees.
    float flatter = kInfinity;
    float patchSize = 0;  ///< When not 0, only random patches of about this many metres pass.
    float patchShare = 0;
    uint32_t seed = 0;

    /// Takes the next option of the line if it is one of these.
    bool readOption(LineReader& in);
    bool passes(const HeightField& field, Vec2 point) const;
};

/// The shape and colours of a map's ground, made from the lines of its `ground:` key. Points are (x, z), with the
/// origin in the middle.
class HeightField {
public:
    struct Paint {
        std::string name;
        Color color;
        GroundFilter filter;
        bool isRoad = false;

        void readColor(LineReader& in, const ScriptLine& line);
    };

    explicit HeightField(std::span<const ScriptLine> lines);

    Int2 cellCount() const { return cells; }
    float cellSize() const { return spacing; }
    /// The level of whatever no feature has touched, which goes on beyond the edge.
    float baseLevel() const { return base; }
    /// When not 0, each cell is a level block whose height is a multiple of this.
    float blockStep() const { return step; }
    /// What the sides of those blocks show.
    Color soilColor() const { return soil; }

    /// A corner of the grid, from (0, 0) to `cellCount`.
    Vec3 corner(Int2 index) const;
    /// Cells are cut along one diagonal or the other, by turns; this one from its corner (0, 0).
    static bool isCutFromOrigin(Int2 cell) { return (cell.x + cell.y) % 2 == 0; }

    /// The height of the very triangle or block that is drawn there.
    float heightAt(Vec2 point) const;
    /// In degrees. It changes smoothly from one triangle to the next.
    float slopeAt(Vec2 point) const;

    /// In the order of painting; the first covers everything.
    std::span<const Paint> paints() const { return layers; }
    const Paint& paintAt(Vec2 point) const;

private:
    struct Feature;

    void readArea(const ScriptLine& line);
    void apply(const ScriptLine& line);
    void settle(Feature& feature) const;
    void measureSlopes();

    size_t indexOf(Int2 corner) const;
    float interpolate(const std::vector<float>& values, Vec2 point) const;

    Int2 cells;
    float spacing = 4;
    float base = 0;
    float step = 0;
    Color soil;
    std::vector<float> heights;
    std::vector<float> slopes;
    std::vector<Paint> layers;
};

}  // namespace skerry::engine
