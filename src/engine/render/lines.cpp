/*
 * Draws lines, trails and debug lines as ribbons of quads. Each kind turns its points into
 * `RibbonPoint`s in world space, asks the queue whether their bounds are wanted, and leaves the
 * geometry to `addRibbon`. Trails collect their points in `onLateUpdate`, while debug lines wait
 * in a shared list until their time is up.
 */
#include "engine/render/lines.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
};

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
    float until = 0;
};

std::vector<DebugLine> debugLines;

const Material& lineMaterial() {
    static const auto material = Material::find("Line");
    return *material;
}

// An empty box has to stay empty, as a margin could turn its limits into a real extent.
Bounds grown(const Bounds& box, float margin) {
    return box.isEmpty() ? box : Bounds{box.min - margin, box.max + margin};
}

// At each point the ribbon spreads at right angles to the way from the previous point to the next,
// lying flat if `level` and otherwise facing the viewer. If a metre takes 0.1 of a view 1000
// pixels high, a pixel is 0.01 m, and a rope of 0.004 m is drawn 0.01 m wide. Fewer than two
// points draw nothing, which also keeps `v` from dividing by zero.
void addRibbon(DrawQueue& queue, const Look& look, std::span<const RibbonPoint> points, bool level) {
    const View& view = queue.view();
    const auto edges = [&](std::size_t i) {
        const RibbonPoint& point = points[i];
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        const Vec3 toViewer = view.eye - point.position;
        // Under a pixel wide, a rope would break up into dashes.
        const float pixel = 1 / (view.screenHeightOfAMetre(length(toViewer)) * static_cast<float>(view.pixels.y));
        const Vec3 side = normalized(cross(level ? kUp : toViewer, along)) * (std::max(point.width, pixel) / 2);
        const float v = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        return std::pair(Vertex{.position = point.position - side, .color = point.color, .uv = {0, v}},
                         Vertex{.position = point.position + side, .color = point.color, .uv = {1, v}});
    };
    // Neighbouring quads compute their common point alike, so they meet without a gap at bends.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [fromLeft, fromRight] = edges(i - 1);
        const auto [toLeft, toRight] = edges(i);
        queue.addQuad(look, {fromLeft, toLeft, toRight, fromRight});
    }
}

// Called on adding as well as on drawing, so that the list does not pile up expired lines while
// nothing is drawn.
void forgetOldDebugLines() {
    std::erase_if(debugLines, [](const DebugLine& line) { return line.until < Time::now(); });
}

}  // namespace

Bounds LineRenderer::bounds() const {
    Bounds box;
    for (const Vec3& point : points) box.include(worldSpace ? point : object()->toWorldPoint(point));
    return grown(box, width);
}

void LineRenderer::submit(DrawQueue& queue) {
    if (!queue.select(bounds(), false)) return;
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points)
        ribbon.push_back({worldSpace ? point : object()->toWorldPoint(point), width, color});
    addRibbon(queue, materials.empty() ? Look::of(lineMaterial()) : look(), ribbon, false);
}

void LineRenderer::describe(Fields<LineRenderer>& fields) {
    fields.inherit<Renderer>()
        .add("points", &LineRenderer::points)
        .add("worldSpace", &LineRenderer::worldSpace)
        .add("width", &LineRenderer::width)
        .add("color", &LineRenderer::color);
}

// Points are laid in order of time, so the expired ones are all at the front. Once the path is
// empty, an emitting trail lays a point at once, however little the object has moved.
void TrailRenderer::onLateUpdate() {
    while (!path.empty() && path.front().laidAt < Time::now() - time) path.pop_front();
    const Vec3 here = object()->position();
    if (emitting && (path.empty() || distance(path.back().position, here) >= minDistance))
        path.push_back({here, Time::now()});
}

Bounds TrailRenderer::bounds() const {
    // Starts from the object itself, since `submit` may extend the ribbon to it.
    Bounds box = Bounds::around(object()->position(), kZero);
    for (const Point& point : path) box.include(point.position);
    return grown(box, std::max(width.x, width.y));
}

void TrailRenderer::submit(DrawQueue& queue) {
    if (path.empty() || !queue.select(bounds(), false)) return;
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : path) {
        // With `time` 2, a point laid 0.5 ago has age 0.25: its width is a quarter of the way from
        // `width.x` to `width.y`, and it keeps 75% of its alpha.
        const float age = (Time::now() - point.laidAt) / time;
        ribbon.push_back({point.position, lerp(width.x, width.y, age), color.withAlpha(color.a * (1 - age))});
    }
    // Closes the gap between the last point laid and the object. At the same position, the extra
    // piece would have no length.
    if (emitting && object()->position() != path.back().position)
        ribbon.push_back({object()->position(), width.x, color});
    addRibbon(queue, materials.empty() ? Look::of(lineMaterial()) : look(), ribbon, flat);
}

void TrailRenderer::describe(Fields<TrailRenderer>& fields) {
    fields.inherit<Renderer>()
        .add("time", &TrailRenderer::time)
        .add("minDistance", &TrailRenderer::minDistance)
        .add("width", &TrailRenderer::width)
        .add("color", &TrailRenderer::color)
        .add("flat", &TrailRenderer::flat)
        .add("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::onDisable() {
    Renderer::onDisable();
    clear();
}

void drawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
    forgetOldDebugLines();
    debugLines.push_back({from, to, color, Time::now() + seconds});
}

void submitDebugLines(DrawQueue& queue) {
    forgetOldDebugLines();
    for (const auto& [from, to, color, until] : debugLines) {
        // A width of 0 is raised to one pixel by `addRibbon`, so debug lines look equally thin at
        // any distance.
        const std::array<RibbonPoint, 2> ends{{{from, 0, color}, {to, 0, color}}};
        if (queue.select({min(from, to), max(from, to)}, false))
            addRibbon(queue, Look::of(lineMaterial()), ends, false);
    }
}

}  // namespace skerry::engine
