/*
 * Finds what lies under a screen point and where a press would reach a control, lists the visible
 * texts and paints the interface. Every public call goes through `laidOutCanvases`, so the
 * placements it uses are fresh even if nothing has been painted yet. The walks visit a parent
 * before its children, which is back-to-front order, and the hit test and the control search
 * reverse their lists to begin with the topmost object.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <ranges>

#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/ui/painter.h"

namespace skerry::engine {
namespace {

bool hasHandler(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->isRunning() && isInstance<PointerHandler>(*component);
    });
}

bool catchesTouches(const Object& object) {
    const Ref<Graphic> graphic = object.get<Graphic>();
    return (graphic && graphic->isRunning() && graphic->catchesTouches) || hasHandler(object);
}

Ref<Object> handlerAbove(Object* object) {
    while (object && !hasHandler(*object)) object = object->parent();
    return object;
}

bool clips(const Object& object) {
    const Ref<Widget> widget = object.get<Widget>();
    return widget && widget->clips;
}

/// A canvas within another is walked in its own turn.
auto shownChildren(const Object& object) {
    return object.childList() |
           std::views::filter([](const auto& child) { return child->isActive() && !child->template get<Canvas>(); });
}

/// From back to front.
std::vector<Ref<Canvas>> laidOutCanvases() {
    // `all` hands out a copy, so a canvas that is enabled or disabled during layout does not
    // disturb this loop.
    const auto canvases = Canvas::all();
    for (const Ref<Canvas>& canvas : canvases) layOut(*canvas->object());
    return canvases;
}

void collectHits(Object& object, const Placement& placed, Vec2 point, std::vector<Ref<Object>>& hits) {
    // The whole subtree is skipped, handlers included. The group's opacity plays no part here.
    if (const Ref<OpacityGroup> group = object.get<OpacityGroup>(); group && !group->catchesTouches) return;
    const bool inside = placed.contains(point);
    if (inside && catchesTouches(object)) hits.emplace_back(&object);
    // Without clipping the walk goes on, because a child may lie beyond its parent's rectangle and
    // still be hit.
    if (!inside && clips(object)) return;
    for (const auto& child : shownChildren(object)) collectHits(*child, placed.forChild(*child), point, hits);
}

void collectShown(Object& object, std::vector<Ref<Object>>& shown) {
    if (const Ref<OpacityGroup> group = object.get<OpacityGroup>(); group && group->opacity <= 0) return;
    shown.emplace_back(&object);
    for (const auto& child : shownChildren(object)) collectShown(*child, shown);
}

std::vector<Ref<Object>> shownObjects() {
    std::vector<Ref<Object>> shown;
    for (const Ref<Canvas>& canvas : laidOutCanvases()) collectShown(*canvas->object(), shown);
    return shown;
}

// The view points into the `Text` component, so it must be copied before that text can change, as
// `visibleTexts` does.
std::string_view shownText(const Object& object) {
    const Ref<Text> text = object.get<Text>();
    return text && text->isRunning() && text->color.a * text->fadeOpacity() > 0 ? text->text : std::string_view();
}

/// The middle of `part`, or failing that some other place on it, where a press goes to `control`.
std::optional<Vec2> pointOn(const Object& part, const Object* control) {
    if (const Ref<ScrollView> view = part.getInParent<ScrollView>(); view && view->object() != control) {
        view->scrollTo(part);
    }
    // Taken only after the scrolling above, which may have moved the part.
    const Placement placed = Placement::of(part);
    const Rect screen{0, 0, Vec2(Screen::size).x, Vec2(Screen::size).y};
    // On a part of 200 by 40 units these are (100, 20), (30, 20), (170, 20) and (4, 0.8), so a
    // part whose middle is covered can still be pressed near a side or its bottom-left corner.
    for (const Vec2& fraction : {Vec2{0.5f}, Vec2{0.15f, 0.5f}, Vec2{0.85f, 0.5f}, Vec2{0.02f}}) {
        const Vec2 point = placed.toScreen(placed.size * fraction);
        if (screen.contains(point) && Ui::controlAt(point) == control) return point;
    }
    return std::nullopt;
}

void paintTree(const Object& object, const Placement& placed, Color tint, Painter& painter) {
    if (const Ref<OpacityGroup> group = object.get<OpacityGroup>()) tint.a *= clamp01(group->opacity);
    const Ref<Control> control = object.get<Control>();
    if (control && control->isRunning()) tint = tint * control->tint();
    if (tint.a <= 0) return;

    if (const Ref<Graphic> graphic = object.get<Graphic>(); graphic && graphic->isRunning()) {
        // The pressed colour replaces the colour of this object's own graphic only, while the
        // control's tint also reaches its descendants.
        Color shown =
            tint * (control && control->isPressed() ? control->pressedColor : std::nullopt).value_or(graphic->color);
        shown.a *= graphic->fadeOpacity();
        if (painter.moveTo(placed, tint.a * graphic->fadeOpacity())) graphic->paint(painter, shown);
    }

    const Rect outerClip = painter.clip();
    // Narrowed only after the object's own graphic is painted, and put back below because the
    // siblings share the painter.
    if (clips(object)) painter.narrowClip(placed.screenRect());
    for (const auto& child : shownChildren(object)) paintTree(*child, placed.forChild(*child), tint, painter);
    painter.setClip(outerClip);
}

}  // namespace

std::vector<Ref<Object>> Ui::hitsAt(Vec2 point) {
    std::vector<Ref<Object>> hits;
    for (const Ref<Canvas>& canvas : laidOutCanvases())
        collectHits(*canvas->object(), canvas->placement(), point, hits);
    std::ranges::reverse(hits);
    return hits;
}

// Only the topmost hit counts: a graphic that catches touches but has no handler at or above it
// gives an empty result, even with a control behind it.
Ref<Object> Ui::controlAt(Vec2 point) {
    const auto hits = hitsAt(point);
    return hits.empty() ? nullptr : handlerAbove(hits.front());
}

std::vector<std::string> Ui::visibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Object>& object : shownObjects()) {
        if (const std::string_view text = shownText(*object); !text.empty()) texts.emplace_back(text);
    }
    return texts;
}

std::optional<Vec2> Ui::findControl(std::string_view textOrName) {
    auto objects = shownObjects();
    std::ranges::reverse(objects);
    for (const Ref<Object>& object : objects) {
        const bool isNamed = object->name == textOrName && hasHandler(*object);
        if (!isNamed && !equalsIgnoringCase(shownText(*object), textOrName)) continue;
        const Ref<Object> control = handlerAbove(object);
        // A label whose nearest handler is the list around it is no control, since a press there
        // would only reach the list.
        if (!control || control->get<ScrollView>()) continue;
        if (const auto point = pointOn(*object, control)) return point;
    }
    return std::nullopt;
}

void Ui::paint(DrawList& list) {
    Painter painter(list);
    for (const Ref<Canvas>& canvas : laidOutCanvases()) {
        paintTree(*canvas->object(), canvas->placement(), Color::white, painter);
    }
}

}  // namespace skerry::engine
