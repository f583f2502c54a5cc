#pragma once

#include <vector>

#include "game/prelude.h"

namespace skerry::game {

/// A node of a hand-made graph for things that fly or swim. Its object has a collider on `Nav3D::NODE_LAYER`.
class GridCell : public Component {
public:
    std::vector<Ref<GridCell>> neighbs;
    // Left by the last search.
    float g = 0;  ///< The cost from the start.
    float f = 0;  ///< That plus the estimate to the goal.
    Ref<GridCell> cameFrom;

    Vec3 pos() const { return object()->position(); }
    void setPos(Vec3 position) { object()->setPosition(position); }
    /// Both ways.
    void connectTo(GridCell& o);
    bool isConnectedTo(const GridCell& gc) const;

    static void describe(Fields<GridCell>& fields);
};

class GridPoint : public Component {};

/// The best-first search over a scene's cells. Costs are squared, so it prefers many short hops to a long one.
class Nav3D : public Component {
public:
    using Path = std::vector<Ref<GridCell>>;

    static constexpr int NODE_LAYER = 29;
    static inline Ref<Nav3D> Singleton;

    std::vector<Ref<GridCell>> nodes;

    /// From start to goal, both included; empty when there is no way.
    Path search(GridCell* start, GridCell* goal);
    Path search(Vec3 start, Vec3 goal) { return search(findCell(start), findCell(goal)); }
    /// The nearest cell among the grid's colliders within 32 m, or within 64 m when there are none so near.
    static Ref<GridCell> findCell(Vec3 p);
    /// Squared, and over x and y only.
    static float dist_between(const GridCell& a, const GridCell& b);
    static float heuristic_cost_estimate(const GridCell& a, const GridCell& b) { return dist_between(a, b); }
    static Ref<GridCell> findLowestF(const Path& cells);
    static Path reconstruct_path(GridCell& node);

    void onStart() override { Singleton = this; }
    static void describe(Fields<Nav3D>& fields);
};

/// Tries a graph out, by following the camera through it.
class NavTester1 : public Component {
public:
    float speed = 5;  ///< Metres a second.
    Vec3 tg;
    Nav3D::Path path;

    void onUpdate() override;
    static void describe(Fields<NavTester1>& fields);

private:
    void plan();
};

}  // namespace skerry::game
