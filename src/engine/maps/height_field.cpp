/*
 * Builds the ground's heights, slopes and paints from script lines and answers questions about
 * points on it. The first line sets the area and each later one is read as a `Feature`, which may
 * reshape the heights left by the lines before it and add a paint on top. Slopes are measured once
 * the heights are final. Paint filters are tested when `paintAt` is asked, so they judge the
 * finished ground, not the ground at their own line.
 */
#include "engine/maps/height_field.h"

#include <map>

#include "engine/base/text.h"
#include "engine/models/noise.h"

namespace skerry::engine {
namespace {

constexpr int kMostCells = 1024;

enum class Effect { Paint, Raise, Level, Dig, Swell, Roughen };

struct FeatureKind {
    Effect effect;
    float edge = 0;  ///< The usual width of the blend into the ground around it.
    bool isPath = false;
};

const std::map<std::string_view, FeatureKind> kFeatures{
    {"paint", {Effect::Paint}},         {"island", {Effect::Raise, 30}},    {"flat", {Effect::Level, 8}},
    {"road", {Effect::Level, 6, true}}, {"trench", {Effect::Dig, 1, true}}, {"hill", {Effect::Swell}},
    {"basin", {Effect::Swell}},         {"noise", {Effect::Roughen, 15}},
};

}  // namespace

bool GroundFilter::readOption(LineReader& in) {
    for (auto [word, limit] :
         {std::pair{"above", &above}, {"below", &below}, {"steeper", &steeper}, {"flatter", &flatter}}) {
        if (!in.accept(word)) continue;
        *limit = in.number();
        return true;
    }
    if (!in.accept("patches")) return false;
    const auto values = in.numbers(2, 2);
    patchSize = values[0];
    // A share of 0.25 passes where the noise is below -0.25, and one of 0.5 where it is below 0.
    patchShare = values[1];
    return true;
}

bool GroundFilter::passes(const HeightField& field, Vec2 point) const {
    if (region && (!region->mayReach(point, 0) || region->distanceTo(point) > 0)) return false;
    if (above > -kInfinity || below < kInfinity) {
        const float height = field.heightAt(point);
        if (height < above || height > below) return false;
    }
    // `slopeAt` needs the slopes, so these limits can be tested only once the constructor has
    // measured them.
    if (steeper > -kInfinity || flatter < kInfinity) {
        const float slope = field.slopeAt(point);
        if (slope < steeper || slope > flatter) return false;
    }
    // Most of the noise lies between -0.5 and 0.5.
    return patchSize <= 0 || noise::fractal(seed, point / patchSize) < patchShare - 0.5f;
}

void HeightField::Paint::readColor(LineReader& in, const ScriptLine& line) {
    name = in.word();
    const auto found = colorNamed(name, line);
    if (!found) in.fail(format("\"{}\" is neither an option nor a colour", name));
    color = *found;
}

/// One line after the area.
struct HeightField::Feature {
    FeatureKind kind;
    Paint paint;
    std::optional<float> height;
    float wavelength = 30;

    explicit Feature(const ScriptLine& line) {
        LineReader in(line);
        const std::string& name = in.word();
        if (!kFeatures.contains(name)) in.fail(format("unknown ground feature \"{}\"", name));
        kind = kFeatures.at(name);
        paint.isRoad = name == "road";
        if (kind.isPath) paint.filter.region = Region::readPath(in);
        while (!in.atEnd()) readOption(in, line);

        // Paint and noise may cover the whole field, and a flat or a road may take its height from
        // the ground, so these are let through. The later dereferences of region and height rely
        // on both checks.
        const bool needsRegion = kind.effect != Effect::Paint && kind.effect != Effect::Roughen;
        const bool needsHeight = kind.effect != Effect::Paint && kind.effect != Effect::Level;
        if (needsRegion && !paint.filter.region) in.fail(name + " needs a region");
        if (needsHeight && !height) in.fail(name + " needs a height or a depth");
    }

    void readOption(LineReader& in, const ScriptLine& line) {
        if (paint.filter.readOption(in)) return;
        if (Region::isNext(in)) {
            paint.filter.region = Region::read(in);
        } else if (in.accept("height")) {
            height = in.number();
        } else if (in.accept("depth")) {
            // A depth is a negative height, so one addition in `target` serves trenches, basins
            // and hills.
            height = -in.number();
        } else if (in.accept("edge")) {
            kind.edge = in.number();
        } else if (in.accept("size")) {
            // The lower bound keeps the division in `target` away from zero.
            wavelength = std::max(in.number(), 1.f);
        } else {
            paint.readColor(in, line);
        }
    }

    /// 1 where it has its full effect, 0 where it has none. Hills rise inside their border, the rest blend outside it.
    float weightAt(Vec2 point) const {
        const auto& region = paint.filter.region;
        if (!region) return 1;
        if (!region->mayReach(point, kind.edge)) return 0;
        const float outside = region->distanceTo(point);
        if (kind.effect == Effect::Swell)
            return glm::smoothstep(0.f, kind.edge > 0 ? kind.edge : region->depth(), -outside);
        // The least width of 0.01 keeps the two limits of `smoothstep` apart, as it is undefined
        // when they meet. With an edge of 30, a point 15 outside gets 0.5.
        return 1 - glm::smoothstep(0.f, std::max(kind.edge, 0.01f), outside);
    }

    /// What it makes of the ground at its full effect.
    float target(Vec3 ground) const {
        switch (kind.effect) {
            case Effect::Raise: return std::max(ground.y, *height);
            case Effect::Level: return height ? *height : paint.filter.region->approach(planOf(ground)).height;
            case Effect::Dig:
            case Effect::Swell: return ground.y + *height;
            case Effect::Roughen: {
                // Fades the noise out towards the `above` limit: with a limit of 2 and a height of
                // 4, ground at 3 gets a quarter of it. An infinite limit clamps to 1, the full
                // noise.
                const float room = clamp01((ground.y - paint.filter.above) / std::abs(*height));
                return ground.y + *height * room * noise::fractal(paint.filter.seed, planOf(ground) / wavelength);
            }
            case Effect::Paint: break;
        }
        return ground.y;
    }
};

HeightField::HeightField(std::span<const ScriptLine> lines) {
    readArea(lines.front());
    for (const ScriptLine& line : lines.subspan(1)) apply(line);
    measureSlopes();
}

void HeightField::readArea(const ScriptLine& line) {
    LineReader in(line);
    if (!in.accept("area")) in.fail("the ground begins with its area");
    const Vec2 size = in.vec2();
    Paint& everywhere = layers.emplace_back();
    while (!in.atEnd()) {
        if (in.accept("cell")) {
            spacing = in.number();
        } else if (in.accept("height")) {
            base = in.number();
        } else if (in.accept("blocks")) {
            step = in.number();
            Paint sides;
            sides.readColor(in, line);
            soil = sides.color;
        } else {
            everywhere.readColor(in, line);
        }
    }
    // Rounded up, so the field covers at least the size asked for: 101 at a spacing of 2 gives 51
    // cells.
    cells = {ceilToInt(size.x / spacing), ceilToInt(size.y / spacing)};
    if (std::min(cells.x, cells.y) < 1 || std::max(cells.x, cells.y) > kMostCells)
        in.fail(format("an area has 1 to {} cells a side", kMostCells));
    // Corners outnumber cells by one each way. `indexOf(cells)` is the last corner, so 4 by 3
    // cells give 19 + 1 = 20 heights. `cells` must be set by now, as `indexOf` clamps to it.
    heights.assign(indexOf(cells) + 1, base);
}

void HeightField::apply(const ScriptLine& line) {
    Feature feature(line);
    // Seeded by the line's own text, so its pattern survives changes to other lines.
    feature.paint.filter.seed = noise::seedOf(line.source.text());
    // Comes before the loop, since it must read the ground that this feature has not yet altered.
    settle(feature);
    const Vec3 toSample = step > 0 ? flat(Vec3(spacing / 2)) : kZero;  // A block is judged at its middle.
    for (int z = 0; z <= cells.y && feature.kind.effect != Effect::Paint; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec3 ground = corner({x, z}) + toSample;
            const float weight = feature.weightAt(planOf(ground));
            // Can be written in place, as a corner's new height depends on its own old one and on
            // no neighbour's.
            if (weight > 0) heights[indexOf({x, z})] = lerp(ground.y, feature.target(ground), weight);
        }
    }
    // A named colour makes a feature of another kind a paint as well, so a hill can bring its own
    // colour.
    if (!feature.paint.name.empty()) layers.push_back(std::move(feature.paint));
}

/// Gives a flat or a road the heights that were not written: those of the ground so far.
void HeightField::settle(Feature& feature) const {
    if (feature.kind.effect != Effect::Level) return;
    Region& region = *feature.paint.filter.region;
    if (region.path.empty() && !feature.height) feature.height = interpolate(heights, region.center);
    for (Vec3& point : region.path)
        if (std::isnan(point.y)) point.y = interpolate(heights, planOf(point));
    if (feature.paint.isRoad && step == 0) region.curve();
}

void HeightField::measureSlopes() {
    slopes.resize(heights.size());
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const auto at = [&](int dx, int dz) { return heights[indexOf({x + dx, z + dz})]; };
            // Compares neighbours two cells apart: at a spacing of 2, a rise of 4 between them
            // along one axis gives 1, which is 45 degrees.
            const Vec2 rise = Vec2(at(1, 0) - at(-1, 0), at(0, 1) - at(0, -1)) / (2 * spacing);
            slopes[indexOf({x, z})] = std::atan(length(rise)) * kRadToDeg;
        }
    }
}

size_t HeightField::indexOf(Int2 corner) const {
    // Clamping lets points beyond the field read its border, as happens when the plain around it
    // is painted.
    return std::clamp(corner.y, 0, cells.y) * (cells.x + 1) + std::clamp(corner.x, 0, cells.x);
}

Vec3 HeightField::corner(Int2 index) const {
    // The field is centred on the origin: with 10 cells of 2, corner 0 lies at -10.
    const Vec2 plan = (Vec2(index) - Vec2(cells) / 2.f) * spacing;
    return {plan.x, heights[indexOf(index)], plan.y};
}

float HeightField::interpolate(const std::vector<float>& values, Vec2 point) const {
    const Vec2 grid = point / spacing + Vec2(cells) / 2.f;
    const Int2 cell(floorToInt(grid.x), floorToInt(grid.y));
    if (step > 0) return values[indexOf(cell)];

    // A cell that is cut the other way is the mirror image of one cut from its origin.
    const bool mirrored = !isCutFromOrigin(cell);
    const auto at = [&](int dx, int dz) { return values[indexOf(cell + Int2(mirrored ? 1 - dx : dx, dz))]; };
    const Vec2 within = grid - Vec2(cell);
    // `u` and `v` choose the triangle. For heights 0 at (0, 0), 4 at (1, 0) and 8 at (1, 1), u =
    // 0.75 and v = 0.25 give 0 + 3 + 1 = 4.
    const float u = mirrored ? 1 - within.x : within.x, v = within.y;
    if (u > v) return at(0, 0) + u * (at(1, 0) - at(0, 0)) + v * (at(1, 1) - at(1, 0));
    return at(0, 0) + v * (at(0, 1) - at(0, 0)) + u * (at(1, 1) - at(0, 1));
}

float HeightField::heightAt(Vec2 point) const {
    const float height = interpolate(heights, point);
    // Rounds to whole steps from the base: base 1, step 2 and height 4.2 give 1 + 2 * 2 = 5.
    // `corner` returns the unrounded height.
    return step > 0 ? base + std::round((height - base) / step) * step : height;
}

float HeightField::slopeAt(Vec2 point) const {
    return interpolate(slopes, point);
}

const HeightField::Paint& HeightField::paintAt(Vec2 point) const {
    // Later layers cover earlier ones. The first layer, which `readArea` leaves without a filter,
    // ends the search, so the result can be dereferenced.
    return *std::find_if(layers.rbegin(), layers.rend(),
                         [&](const Paint& paint) { return paint.filter.passes(*this, point); });
}

}  // namespace skerry::engine
