#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace skerry::engine {

/// Where a rectangle of the interface lies on the screen. Its own space is in canvas units from its bottom-left corner.
struct Placement {
    Vec2 size;
    Vec2 origin;      ///< The bottom-left corner, in pixels.
    Vec2 scale{1};    ///< Pixels to a unit.
    float angle = 0;  ///< Anticlockwise, in degrees.

    Vec2 toScreen(Vec2 point) const;
    Vec2 toLocal(Vec2 screenPoint) const;
    bool contains(Vec2 screenPoint) const;
    /// The upright box around it, in pixels.
    Rect screenRect() const;

    /// That of an object whose parent has this one. An object without a `Widget` covers its parent.
    Placement forChild(const Object& child) const;
    static Placement of(const Object& object);
};

/// A rectangle within its parent's, in canvas units with y upwards. It covers the parent until told otherwise.
/// The object's scale and roll apply about the pivot; its position is ignored.
class Widget : public Component {
public:
    /// Fractions of the parent. Where they differ, the widget stretches with it.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};  ///< A fraction of the widget.
    Vec2 position;     ///< Of the pivot, from the point between the anchors that has the same fraction.
    Vec2 extraSize;    ///< Beyond the distance between the anchors.
    float maxWidth = kInfinity;
    float maxHeight = kInfinity;
    float grow = 0;      ///< In a list: its share of the length that the others leave.
    bool clips = false;  ///< Descendants are neither drawn nor touched outside it.

    /// The object's widget, added if it has none.
    static Widget& of(Object& object) { return *object.getOrAdd<Widget>(); }

    Vec2 size() const { return Placement::of(*object()).size; }
    Vec2 sizeWithin(Vec2 parentSize) const;
    void setSize(Vec2 size);
    void setWidth(float width) { setLength(0, width); }
    void setHeight(float height) { setLength(1, height); }
    void setLength(int axis, float length);
    /// Puts the bottom-left and top-right corners this far from their anchors.
    void setOffsets(Vec2 min, Vec2 max);
    /// Makes both anchors one point.
    void pin(Vec2 anchor) { anchorMin = anchorMax = anchor; }

    /// Of the pivot, in pixels.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 point);
    Rect screenRect() const { return Placement::of(*object()).screenRect(); }
    /// A screen point in units from the pivot.
    Vec2 toLocal(Vec2 screenPoint) const;

    /// The `rect:` and `size:` shorthands of docs/content/windows.md.
    void readRect(const Node& rect);
    void readSize(const Node& size);
    static void describe(Fields<Widget>& fields);

private:
    Placement parentPlacement() const;
};

/// The root of an interface. It covers the screen, whose height is always that of `referenceResolution` in its units.
class Canvas : public Component {
public:
    Vec2 referenceResolution{800, 600};
    int order = 0;  ///< Higher ones are drawn later and touched first.

    /// Pixels to a unit.
    float scale() const;
    Placement placement() const;
    /// The running canvases, from back to front.
    static std::vector<Ref<Canvas>> all();

    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<Canvas>& fields);
};

/// Fades an object with its descendants, or lets touches pass through them all.
class OpacityGroup : public Component {
public:
    float opacity = 1;
    bool catchesTouches = true;

    static void describe(Fields<OpacityGroup>& fields);
};

}  // namespace skerry::engine
