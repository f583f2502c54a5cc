/*
 * Turns a height field into flat-shaded meshes, one to draw and two to collide with. `addSquare`
 * splits a square into quarters until a part is plain enough for one rectangle or is a single
 * cell, which becomes two triangles or, on stepped ground, a block. The triangles to be drawn are
 * cut along the borders of the paints, while the collision meshes take them whole.
 */
#include "engine/maps/ground_mesher.h"

#include "engine/models/noise.h"
#include "engine/render/mesh.h"

namespace skerry::engine {
namespace {

using Paint = HeightField::Paint;
using Polygon = std::vector<Vec3>;

constexpr float kHorizon = 2000;
constexpr int kBorderSearchSteps = 6;
constexpr float kFacetTint = 0.018f;
constexpr float kBlockTint = 0.05f;
/// Broad, faint patches of light and dark keep a meadow from looking like a carpet.
constexpr float kMottle = 0.07f;
constexpr float kMottleSize = 22;
/// The band of a block's own colour at the top of its sides.
constexpr float kTurfDepth = 0.5f;
constexpr float kStratumDepth = 1.3f;

/// Adds a convex polygon as one flat face.
void addPolygon(Mesh& mesh, const Polygon& points, Vec3 normal, auto colorAt) {
    if (mesh.submeshes.empty()) mesh.submeshes.emplace_back();
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec3& point : points) {
        mesh.positions.push_back(point);
        mesh.normals.push_back(normal);
        mesh.colors.emplace_back(colorAt(point).withAlpha(1));
    }
    // A fan from the first point, which is why the polygon must be convex: four points give (0, 1,
    // 2) and (0, 2, 3).
    for (uint32_t i = 2; i < points.size(); ++i)
        mesh.submeshes[0].insert(mesh.submeshes[0].end(), {first, first + i - 1, first + i});
}

Polygon levelRectangle(Vec2 low, Vec2 high, float y) {
    // In this order `normalOf` gives the upward direction.
    return {{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}};
}

Vec3 normalOf(const Polygon& polygon) {
    return normalized(cross(polygon[1] - polygon[0], polygon[2] - polygon[0]));
}

Vec2 middleOf(const Polygon& polygon) {
    Vec2 sum;
    for (const Vec3& point : polygon) sum += planOf(point);
    return sum / static_cast<float>(polygon.size());
}

/// A polygon cut along the border of a paint.
struct Cut {
    Polygon inside;
    std::vector<Polygon> outside;
};

class Mesher {
public:
    explicit Mesher(const HeightField& field) : field(field) {}

    void addSquare(Int2 first, int size) {
        // `size` must halve evenly down to 1, or cells would be skipped. The square may hang over
        // the field's edge: from cell 16 of 20 a size of 16 covers 4, and quarters wholly beyond
        // the edge are empty and return.
        const Int2 last = min(first + size, field.cellCount());
        if (last.x <= first.x || last.y <= first.y) return;
        if (isUntouched(first, last)) {
            addPlain(levelRectangle(planOf(field.corner(first)), planOf(field.corner(last)), field.baseLevel()));
        } else if (size > 1) {
            for (const Int2& quarter : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)})
                addSquare(first + quarter * (size / 2), size / 2);
        } else if (field.blockStep() > 0) {
            addBlock(first);
        } else {
            addCell(first);
        }
    }

    void addPlain(const Polygon& polygon) {
        const Paint& paint = field.paintAt(middleOf(polygon));
        addPolygon(*meshes.drawn, polygon, kUp, [&](Vec3) { return paint.color; });
        addSolid(polygon);
    }

    GroundMeshes meshes{std::make_shared<Mesh>(), std::make_shared<Mesh>(), std::make_shared<Mesh>()};

private:
    bool isUntouched(Int2 first, Int2 last) const {
        // `paintAt` returns a reference into the field's layers, so equal addresses mean the same
        // paint.
        const Paint* paint = &field.paintAt(planOf(field.corner(first)));
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec3 corner = field.corner({x, z});
                // The exact comparison works since corners that no feature touched still hold the
                // base height itself.
                if (corner.y != field.baseLevel() || &field.paintAt(planOf(corner)) != paint) return false;
            }
        }
        return true;
    }

    void addSolid(const Polygon& polygon) {
        // The middle decides for the whole polygon, so it is not split between the two meshes.
        // Normal and colour are fillers, as these meshes are made to collide with.
        Mesh& mesh = field.paintAt(middleOf(polygon)).isRoad ? *meshes.road : *meshes.terrain;
        addPolygon(mesh, polygon, kUp, [](Vec3) { return Color::white; });
    }

    void addCell(Int2 cell) {
        const Vec3 corners[] = {field.corner(cell), field.corner(cell + Int2(0, 1)), field.corner(cell + 1),
                                field.corner(cell + Int2(1, 0))};
        // The cut must follow the same diagonal as `HeightField::interpolate`, or things placed by
        // `heightAt` would float or sink. From corner 0 the halves are 0, 1, 2 and 0, 2, 3; from
        // corner 1 they are 1, 2, 3 and 1, 3, 0.
        const int start = HeightField::isCutFromOrigin(cell) ? 0 : 1;
        for (int half = 1; half <= 2; ++half) {
            const Polygon triangle{corners[start], corners[start + half], corners[(start + half + 1) % 4]};
            const float tint = kFacetTint * noise::signedUnit(noise::mix(cell.x, cell.y), half);
            addPainted(triangle, normalOf(triangle), 1 + tint, field.paints());
            addSolid(triangle);
        }
    }

    /// Gives the last paint its share of the polygon, and the earlier ones the rest, so that borders are crisp.
    void addPainted(const Polygon& polygon, Vec3 normal, float brightness, std::span<const Paint> paints) {
        // Works from the last paint to the first, the order in which `paintAt` lets them win. The
        // first paint has to pass everywhere: it then leaves nothing outside, which ends the
        // recursion before the paints run out.
        const Cut cut = cutAlong(polygon, paints.back().filter);
        if (!cut.inside.empty()) {
            addPolygon(*meshes.drawn, cut.inside, normal, [&](Vec3 point) {
                return paints.back().color * (brightness + kMottle * noise::smooth(0, planOf(point) / kMottleSize));
            });
        }
        for (const Polygon& rest : cut.outside) addPainted(rest, normal, brightness, paints.first(paints.size() - 1));
    }

    Cut cutAlong(const Polygon& polygon, const GroundFilter& filter) const {
        const auto passes = [&](Vec3 point) { return filter.passes(field, planOf(point)); };
        std::vector<std::pair<Vec3, bool>> outline;
        for (const Vec3& point : polygon) outline.emplace_back(point, passes(point));
        // A narrow road can cross an edge and miss both its ends.
        for (size_t i = outline.size(), next = 0; filter.region && i-- > 0; next = i) {
            // Going backwards, an inserted point shifts only entries already visited, so `i` and
            // `next` stay right.
            const Vec3 middle = (outline[i].first + outline[next].first) / 2.f;
            if (!outline[i].second && !outline[next].second && passes(middle))
                outline.insert(outline.begin() + static_cast<ptrdiff_t>(i) + 1, {middle, true});
        }

        const auto firstInside = std::ranges::find_if(outline, [](const auto& point) { return point.second; });
        if (firstInside == outline.end()) return {.outside = {polygon}};
        // Starting inside guarantees that a polygon has been opened in `outside` before an outer
        // point is added to it. For A inside and B, C outside, `inside` becomes A, AB, CA and
        // `outside` becomes AB, B, C, CA, with AB and CA the border points.
        std::ranges::rotate(outline, firstInside);
        Cut cut;
        for (size_t i = 0; i < outline.size(); ++i) {
            const auto [point, inside] = outline[i];
            const auto [next, nextInside] = outline[(i + 1) % outline.size()];
            (inside ? cut.inside : cut.outside.back()).push_back(point);
            if (inside == nextInside) continue;
            if (inside) cut.outside.emplace_back();
            // The inner end comes first whichever way the edge is walked, so triangles that share
            // an edge find the same point and no gap opens.
            const Vec3 border = inside ? findBorder(point, next, passes) : findBorder(next, point, passes);
            cut.inside.push_back(border);
            cut.outside.back().push_back(border);
        }
        return cut;
    }

    static Vec3 findBorder(Vec3 inside, Vec3 outside, auto passes) {
        // Requires that `inside` passes and `outside` does not. Six halvings leave 1/64 of the
        // edge, so the middle returned is within 1/128 of its length of a border.
        for (int i = 0; i < kBorderSearchSteps; ++i) {
            const Vec3 middle = (inside + outside) / 2.f;
            (passes(middle) ? inside : outside) = middle;
        }
        return (inside + outside) / 2.f;
    }

    void addBlock(Int2 cell) {
        const Vec2 low = planOf(field.corner(cell)), middle = low + field.cellSize() / 2;
        const Polygon top = levelRectangle(low, low + field.cellSize(), field.heightAt(middle));
        const float brightness = 1 + kBlockTint * noise::signedUnit(cell.x, cell.y);
        const Color color = field.paintAt(middle).color * brightness;
        addPolygon(*meshes.drawn, top, kUp, [&](Vec3) { return color; });
        addSolid(top);

        for (size_t i = 0; i < top.size(); ++i) {
            const Vec3& from = top[i];
            const Vec3& to = top[(i + 1) % top.size()];
            // Twice the edge's middle minus the block's middle is the neighbour's middle: with
            // cells of 2, (0, 0) + (0, 2) - (1, 1) gives (-1, 1). A side is made only towards
            // lower ground.
            const float foot = field.heightAt(planOf(from + to) - middle);
            if (foot >= from.y) continue;
            const auto side = [&](float upper, float lower) {
                return Polygon{withY(from, upper), withY(from, lower), withY(to, lower), withY(to, upper)};
            };
            const Polygon whole = side(from.y, foot);
            const float turf = std::max(foot, from.y - kTurfDepth);
            addSolid(whole);
            addPolygon(*meshes.drawn, side(from.y, turf), normalOf(whole), [&](Vec3) { return color; });
            // A drop of 3 gets 0.5 of turf, then strata of 1.3 and 1.2; a drop under 0.5 is all
            // turf and skips the loop.
            for (float upper = turf; upper > foot; upper -= kStratumDepth) {
                const float shade = 1 + 2 * kBlockTint * noise::signedUnit(noise::seedOf(withY(from, upper), 1), 0);
                addPolygon(*meshes.drawn, side(upper, std::max(foot, upper - kStratumDepth)), normalOf(whole),
                           [&](Vec3) { return field.soilColor() * shade; });
            }
        }
    }

    const HeightField& field;
};

}  // namespace

GroundMeshes meshCells(const HeightField& field, Int2 first, int size) {
    Mesher mesher(field);
    mesher.addSquare(first, size);
    return mesher.meshes;
}

std::shared_ptr<Mesh> meshSurroundings(const HeightField& field) {
    const Vec2 edge = planOf(field.corner(field.cellCount()));
    Mesher mesher(field);
    for (float side : {-1.f, 1.f}) {
        // Side 1 gives the strip beyond the field's high x edge over the full depth, and the one
        // beyond its high z edge between the two x edges; side -1 mirrors both through the origin.
        // Negating swaps low and high, hence the min and max.
        for (const auto& [from, to] :
             {std::pair{Vec2(edge.x, -kHorizon), Vec2(kHorizon)}, {{-edge.x, edge.y}, {edge.x, kHorizon}}})
            mesher.addPlain(
                levelRectangle(min(from * side, to * side), max(from * side, to * side), field.baseLevel()));
    }
    return mesher.meshes.drawn;
}

}  // namespace skerry::engine
