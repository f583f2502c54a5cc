#pragma once

#include "engine/ui/widget.h"

namespace skerry::engine {

/// Places the active children of its object, in their order.
class Layout : public Component {
public:
    Vec2 padding;
    float gap = 0;
    bool fit = false;  ///< Makes the object as long as its children need; a list also as broad, unless they stretch.

    virtual void arrange() = 0;
    static void describe(Fields<Layout>& fields);
};

/// A column from the top or a row from the left. A child keeps its own length unless it has a `grow` share.
class ListLayout : public Layout {
public:
    bool horizontal = false;
    bool stretch = true;  ///< Children fill the other direction; otherwise `crossAlign` places them.
    float align = 0;      ///< Where a list with room to spare lies: 0 at the start, 1 at the end.
    float crossAlign = 0.5f;

    void arrange() override;
    static void describe(Fields<ListLayout>& fields);
};

/// Rows of equal cells from the top left.
class GridLayout : public Layout {
public:
    Vec2 cell{100};
    int columns = 0;      ///< 0 for as many as fit.
    bool stretch = true;  ///< Cells widen to fill their row; otherwise the rows are centred.

    void arrange() override;
    static void describe(Fields<GridLayout>& fields);
};

/// Brings the layouts, fitted texts and scroll views of a tree up to date. Drawing and touching do this by themselves.
void layOut(Object& object);

}  // namespace skerry::engine
