/*
 * Sizes and places UI objects from the top of a tree to its leaves. layOut fits an object's text
 * first, then hands the children to an enabled layout, whose arrange calls layOut on each child,
 * or walks them itself when there is none. A scroll view settles last, once its content has its
 * final size. The arrange methods count rightwards and downwards from the top-left corner, and
 * placeAt turns that into a position.
 */
#include "engine/ui/layouts.h"

#include <vector>

#include "engine/ui/controls.h"

namespace skerry::engine {
namespace {

std::vector<Widget*> activeChildren(const Object& object) {
    std::vector<Widget*> widgets;
    for (const auto& child : object.childList()) {
        if (child->isActiveSelf()) widgets.push_back(&Widget::of(*child));
    }
    return widgets;
}

// The lower bound keeps the divisions by scale in the arrange methods finite for a child that is
// scaled to nothing.
Vec2 scaleOf(const Widget& widget) {
    return max(Vec2(widget.object()->localScale()), Vec2(0.001f));
}

// Takes extraSize for the whole size, so the arrange methods pin a child to one point before they
// measure it.
Vec2 drawnSize(const Widget& widget) {
    return widget.extraSize * scaleOf(widget);
}

void pinToTopLeft(Widget& widget) {
    widget.pin({0, 1});
}

/// `corner` is rightwards and downwards from the parent's top-left corner.
void placeAt(Widget& widget, Vec2 corner) {
    const Vec2 size = drawnSize(widget);
    // Positions count upwards and refer to the pivot. A corner of (10, 20), a size of (100, 40)
    // and a pivot of (0.5, 0.5) give (10, -60) + (50, 20) = (60, -40).
    widget.position = Vec2{corner.x, -corner.y - size.y} + size * widget.pivot;
}

void fitText(const Text& text) {
    if (text.fit == TextFit::None) return;
    Widget& widget = Widget::of(*text.object());
    // The width is set before the height is asked for, so that the height can follow from the new
    // line width.
    if (text.fit != TextFit::Height) widget.setWidth(std::min(std::ceil(text.preferredWidth()), widget.maxWidth));
    if (text.fit != TextFit::Width) widget.setHeight(text.preferredHeight());
}

}  // namespace

void layOut(Object& object) {
    if (const Ref<Text> text = object.get<Text>()) fitText(*text);
    if (const Ref<Layout> layout = object.get<Layout>(); layout && layout->isEnabled()) {
        layout->arrange();
    } else {
        for (const auto& child : object.childList()) {
            if (child->isActiveSelf()) layOut(*child);
        }
    }
    if (const Ref<ScrollView> view = object.get<ScrollView>()) view->settle();
}

void Layout::describe(Fields<Layout>& fields) {
    fields.add("padding", &Layout::padding).add("gap", &Layout::gap).add("fit", &Layout::fit);
}

void ListLayout::arrange() {
    const int along = horizontal ? 0 : 1;
    const int across = 1 - along;
    Vec2 room = Placement::of(*object()).size - 2.f * padding;
    const auto children = activeChildren(*object());

    Vec2 needed;
    float shares = 0;
    for (Widget* child : children) {
        pinToTopLeft(*child);
        // Set before layOut, so that a text in the child is fitted to the width it will really
        // have.
        if (stretch) child->extraSize[across] = room[across] / scaleOf(*child)[across];
        shares += child->grow;
        // A growing child waits for the second loop, as its length is not known until the spare
        // room has been shared out.
        if (child->grow == 0) layOut(*child->object());
        // What has no length takes no gap either.
        if (child->grow == 0 && drawnSize(*child)[along] == 0) continue;
        needed[along] += gap + (child->grow == 0 ? drawnSize(*child)[along] : 0);
        needed[across] = std::max(needed[across], drawnSize(*child)[across]);
    }
    // Each counted child brought a gap, so one is taken back. With a gap of 10, a child of 50 and
    // a growing one need 60, and a room of 300 leaves the growing one 240.
    needed[along] = std::max(needed[along] - gap, 0.f);
    if (fit) {
        for (const int axis : {0, 1}) {
            if (axis == across && stretch) continue;
            room[axis] = needed[axis];
            // A list with nothing to show shrinks to 0, without its padding.
            Widget::of(*object()).setLength(axis, needed[along] > 0 ? needed[axis] + 2 * padding[axis] : 0);
        }
    }

    const float spare = std::max(room[along] - needed[along], 0.f);
    Vec2 corner = padding;
    if (shares == 0) corner[along] += spare * align;
    for (Widget* child : children) {
        if (child->grow > 0) {
            child->extraSize[along] = spare * child->grow / shares / scaleOf(*child)[along];
            layOut(*child->object());
        }
        corner[across] = padding[across] + (room[across] - drawnSize(*child)[across]) * crossAlign;
        placeAt(*child, corner);
        if (drawnSize(*child)[along] > 0) corner[along] += drawnSize(*child)[along] + gap;
    }
}

void ListLayout::describe(Fields<ListLayout>& fields) {
    fields.inherit<Layout>()
        .add("horizontal", &ListLayout::horizontal)
        .add("stretch", &ListLayout::stretch)
        .add("align", &ListLayout::align)
        .add("crossAlign", &ListLayout::crossAlign);
}

void GridLayout::arrange() {
    // Counted with one gap to spare, every cell takes the same room.
    const float room = Placement::of(*object()).size.x - 2 * padding.x + gap;
    // A width of 330 with padding 10, gap 10 and cells of 100 gives a room of 320 and 320 / 110,
    // so 2 per row. Stretched, the pitch is 160 and each cell 150 wide; otherwise the rows start
    // at 10 + (320 - 220) / 2 = 60.
    const int perRow = columns > 0 ? columns : std::max(floorToInt(room / (cell.x + gap)), 1);
    const Vec2 pitch{stretch ? room / static_cast<float>(perRow) : cell.x + gap, cell.y + gap};
    const Vec2 start{padding.x + (room - pitch.x * static_cast<float>(perRow)) / 2, padding.y};

    int count = 0;
    for (Widget* child : activeChildren(*object())) {
        pinToTopLeft(*child);
        child->extraSize = (pitch - gap) / scaleOf(*child);
        layOut(*child->object());
        placeAt(*child, start + pitch * Vec2(count % perRow, count / perRow));
        ++count;
    }

    // Rounds up, so 5 cells at 2 per row make 3 rows. Without cells, only the padding is left of
    // the height.
    const int rows = (count + perRow - 1) / perRow;
    if (fit) Widget::of(*object()).setHeight(std::max(static_cast<float>(rows) * pitch.y - gap, 0.f) + 2 * padding.y);
}

void GridLayout::describe(Fields<GridLayout>& fields) {
    fields.inherit<Layout>()
        .add("cell", &GridLayout::cell)
        .add("columns", &GridLayout::columns)
        .add("stretch", &GridLayout::stretch);
}

}  // namespace skerry::engine
