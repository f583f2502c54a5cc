/*
 * Turns anchors, pivots and margins into rectangles on the screen, and screen points back into
 * canvas units. A `Canvas` supplies the outermost `Placement`, and `forChild` derives each further
 * one from its parent's, so positions are computed afresh from the widget fields on each request.
 * The `rect:` and `size:` readers only fill in those fields. Running canvases register themselves
 * in one shared list, which `Canvas::all` sorts for drawing and touch.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/text.h"
#include "engine/platform/application.h"

namespace skerry::engine {
namespace {

std::vector<Ref<Canvas>> runningCanvases;

Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float sine = std::sin(degrees * kDegToRad);
    const float cosine = std::cos(degrees * kDegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float rollOf(Quat rotation) {
    // Holds for a rotation about z alone: a quarter turn has z and w of about 0.707, which gives 2
    // * 45 = 90 degrees.
    return rotation.z == 0 ? 0 : 2 * std::atan2(rotation.z, rotation.w) * kRadToDeg;
}

Vec2 anchorPoint(const Widget& widget, Vec2 parentSize) {
    // With anchors 0.2 and 0.6, pivot 0.5 and a parent 100 wide, the point is (0.2 + 0.4 * 0.5) *
    // 100 = 40.
    return (widget.anchorMin + (widget.anchorMax - widget.anchorMin) * widget.pivot) * parentSize;
}

/// One half of a `rect:`, such as "left 16 200".
struct Span {
    std::string word;
    std::vector<float> numbers;

    explicit Span(const Node& node) {
        for (const std::string& piece : split(node.text(), ' ')) {
            // An empty piece at the front leaves `word` empty, so the next piece becomes the word.
            if (word.empty()) {
                word = piece;
            } else if (const auto number = parseFloat(piece)) {
                numbers.push_back(*number);
            } else if (!piece.empty()) {
                node.fail(format("'{}' is not a number", piece));
            }
        }
    }
};

struct Edge {
    std::string_view word;
    int axis;
    float anchor;
    float inwards;
};

constexpr std::array kEdges{
    Edge{"left", 0, 0, 1},   Edge{"center", 0, 0.5f, 1}, Edge{"right", 0, 1, -1},
    Edge{"bottom", 1, 0, 1}, Edge{"middle", 1, 0.5f, 1}, Edge{"top", 1, 1, -1},
};

/// Fractions and margins are written in reading order: from the left, or from the top.
void stretchAlong(Widget& widget, int axis, Vec2 fractions, Vec2 margins) {
    const bool fromTop = axis == 1;
    widget.anchorMin[axis] = fromTop ? 1 - fractions.y : fractions.x;
    widget.anchorMax[axis] = fromTop ? 1 - fractions.x : fractions.y;
    widget.pivot[axis] = 0.5f;
    // Margins of 10 and 30 across shrink the width by 40 and move the middle by -10, which leaves
    // 10 free on the left and 30 on the right. Downwards the first margin is the top one while y
    // points up, hence the negative divisor.
    widget.position[axis] = (margins.x - margins.y) / (fromTop ? -2.f : 2.f);
    widget.extraSize[axis] = -margins.x - margins.y;
}

void readSpan(Widget& widget, int axis, const Node& node) {
    const auto [word, n] = Span(node);
    if (word == "fill" && n.size() == 2) return stretchAlong(widget, axis, {0, 1}, {n[0], n[1]});
    if (word == "part" && n.size() == 4) return stretchAlong(widget, axis, {n[0], n[1]}, {n[2], n[3]});
    for (const Edge& edge : kEdges) {
        if (edge.axis != axis || edge.word != word || n.size() != 2) continue;
        // Anchor and pivot share the edge, so the first number is the gap to that edge: "right 16
        // 200" gives position -16 and a width of 200. With both anchors equal, `extraSize` is the
        // whole length.
        widget.anchorMin[axis] = widget.anchorMax[axis] = widget.pivot[axis] = edge.anchor;
        widget.position[axis] = n[0] * edge.inwards;
        widget.extraSize[axis] = n[1];
        return;
    }
    node.fail(format("expected {} or fill with two numbers, or part with four",
                     axis == 0 ? "left, center, right" : "top, middle, bottom"));
}

}  // namespace

Vec2 Placement::toScreen(Vec2 point) const {
    return origin + rotated(point * scale, angle);
}

Vec2 Placement::toLocal(Vec2 screenPoint) const {
    return rotated(screenPoint - origin, -angle) / scale;
}

bool Placement::contains(Vec2 screenPoint) const {
    return Rect{0, 0, size.x, size.y}.contains(toLocal(screenPoint));
}

Rect Placement::screenRect() const {
    // All four corners are needed, since any of them can be the outermost once the rectangle is
    // turned.
    Vec2 low = origin;
    Vec2 high = origin;
    for (const Vec2& corner : {Vec2{size.x, 0}, size, Vec2{0, size.y}}) {
        low = min(low, toScreen(corner));
        high = max(high, toScreen(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Placement Placement::forChild(const Object& child) const {
    const Ref<Widget> widget = child.get<Widget>();
    if (!widget) return *this;

    Placement placed{.size = widget->sizeWithin(size),
                     .scale = scale * Vec2(child.localScale()),
                     .angle = angle + rollOf(child.localRotation())};
    const Vec2 pivot = toScreen(anchorPoint(*widget, size) + widget->position);
    // The pivot is the fixed point of scale and roll, so the corner is found by stepping back from
    // it by the scaled and turned distance.
    placed.origin = pivot - rotated(widget->pivot * placed.size * placed.scale, placed.angle);
    return placed;
}

Placement Placement::of(const Object& object) {
    if (const Ref<Canvas> canvas = object.get<Canvas>()) return canvas->placement();
    // Climbs until it meets a canvas. Without one, the topmost object is placed in an empty parent
    // of size zero.
    return (object.parent() ? of(*object.parent()) : Placement{}).forChild(object);
}

Vec2 Widget::sizeWithin(Vec2 parentSize) const {
    // Margins wider than the parent give a size of zero, not a negative one.
    return clamp((anchorMax - anchorMin) * parentSize + extraSize, Vec2(0), Vec2(maxWidth, maxHeight));
}

void Widget::setSize(Vec2 size) {
    setWidth(size.x);
    setHeight(size.y);
}

void Widget::setLength(int axis, float length) {
    const float stretch = anchorMax[axis] - anchorMin[axis];
    // For a length of 300 in a parent of 400 with anchors 0 and 1, this stores -100, which
    // `sizeWithin` adds back to 400. The result holds for the parent's present size; a stretched
    // widget still follows later changes.
    extraSize[axis] = stretch == 0 ? length : length - stretch * parentPlacement().size[axis];
}

void Widget::setOffsets(Vec2 min, Vec2 max) {
    extraSize = max - min;
    // The pivot's offset lies between the two corners' offsets: -10 and 30 with pivot 0.25 give an
    // `extraSize` of 40 and a position of 0.
    position = min + extraSize * pivot;
}

Vec2 Widget::screenPosition() const {
    const Placement parent = parentPlacement();
    return parent.toScreen(anchorPoint(*this, parent.size) + position);
}

void Widget::setScreenPosition(Vec2 point) {
    const Placement parent = parentPlacement();
    position = parent.toLocal(point) - anchorPoint(*this, parent.size);
}

Vec2 Widget::toLocal(Vec2 screenPoint) const {
    const Placement placed = Placement::of(*object());
    return placed.toLocal(screenPoint) - pivot * placed.size;
}

Placement Widget::parentPlacement() const {
    return object()->parent() ? Placement::of(*object()->parent()) : Placement{};
}

void Widget::readRect(const Node& rect) {
    if (rect.isScalar()) {
        const auto [word, margins] = Span(rect);
        if (word != "fill" || margins.size() > 1) rect.fail("expected [across, down] or fill with a margin");
        // "fill 8" keeps 8 units free on all four sides, and plain "fill" keeps none.
        for (const int axis : {0, 1}) stretchAlong(*this, axis, {0, 1}, Vec2(margins.empty() ? 0 : margins[0]));
        return;
    }
    const auto spans = rect.items();
    if (spans.size() != 2) rect.fail("expected [across, down]");
    readSpan(*this, 0, spans[0]);
    readSpan(*this, 1, spans[1]);
}

void Widget::readSize(const Node& size) {
    // With both anchors in one point nothing stretches, so `extraSize` is the full size. Pivot and
    // position stay as they were.
    pin(Vec2(0.5f));
    extraSize = size.as<Vec2>();
}

void Widget::describe(Fields<Widget>& fields) {
    fields.add("anchorMin", &Widget::anchorMin)
        .add("anchorMax", &Widget::anchorMax)
        .add("pivot", &Widget::pivot)
        .add("position", &Widget::position)
        .add("extraSize", &Widget::extraSize)
        .add("maxWidth", &Widget::maxWidth)
        .add("maxHeight", &Widget::maxHeight)
        .add("grow", &Widget::grow)
        .add("clips", &Widget::clips);
}

float Canvas::scale() const {
    return static_cast<float>(Screen::height()) / referenceResolution.y;
}

Placement Canvas::placement() const {
    // On a screen of 1920 by 1200 with a reference height of 600, the scale is 2 and the canvas
    // measures 960 by 600 units.
    return {.size = Vec2(Screen::size) / scale(), .scale = Vec2(scale())};
}

std::vector<Ref<Canvas>> Canvas::all() {
    std::erase(runningCanvases, nullptr);
    auto sorted = runningCanvases;
    // The stable sort leaves canvases of equal `order` as they were enabled, so the one enabled
    // last is in front.
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return sorted;
}

void Canvas::onEnable() {
    runningCanvases.emplace_back(this);
}

void Canvas::onDisable() {
    std::erase(runningCanvases, this);
}

void Canvas::describe(Fields<Canvas>& fields) {
    fields.add("referenceResolution", &Canvas::referenceResolution).add("order", &Canvas::order);
}

void OpacityGroup::describe(Fields<OpacityGroup>& fields) {
    fields.add("opacity", &OpacityGroup::opacity).add("catchesTouches", &OpacityGroup::catchesTouches);
}

}  // namespace skerry::engine
