/*
 * Finds paths over a graph of linked cells with an A* search and moves a test object along them. A
 * physics query matches a position to its nearest cell, and the search returns the chain of cells
 * from start to goal. Scores and back links are stored in the cells themselves, so a search
 * overwrites those of the last one and two must not be interleaved.
 */
#include "game/modes/mapobjects/nav_3d.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "game/modes/mode_support.h"

namespace skerry::game {

namespace {

bool holds(const Nav3D::Path& cells, const GridCell& cell) {
    return std::ranges::any_of(cells, [&](const auto& entry) { return entry == &cell; });
}

}  // namespace

void GridCell::connectTo(GridCell& o) {
    if (&o == this) return;
    // Each side is checked by itself, so a repeated call adds no duplicates and a one-sided link
    // is completed.
    if (!isConnectedTo(o)) neighbs.emplace_back(&o);
    if (!o.isConnectedTo(*this)) o.neighbs.emplace_back(this);
}

bool GridCell::isConnectedTo(const GridCell& gc) const {
    return holds(neighbs, gc);
}

void GridCell::describe(Fields<GridCell>& fields) {
    fields.add("neighbs", &GridCell::neighbs);
}

Nav3D::Path Nav3D::search(GridCell* start, GridCell* goal) {
    if (!start || !goal || start->neighbs.empty() || goal->neighbs.empty()) return {};
    for (const auto& cell : nodes) {
        cell->g = cell->f = std::numeric_limits<float>::max();
        cell->cameFrom = nullptr;
    }
    // Obvious fault: a start cell outside the scene's list would keep a link of the last search and its path would
    // be followed round that link for ever.
    start->cameFrom = nullptr;
    start->g = 0;
    start->f = heuristic_cost_estimate(*start, *goal);

    Path open{start};
    Path closed;
    while (const auto cell = findLowestF(open)) {
        if (cell == goal) return reconstruct_path(*cell);
        leave(open, cell.get());
        closed.push_back(cell);
        for (const auto& next : cell->neighbs) {
            if (holds(closed, *next)) continue;
            const float cost = cell->g + dist_between(*cell, *next);
            // A cell already open is rerouted only by a lower cost: with g at 10, a cost of 8
            // replaces it and another 10 does not.
            if (!holds(open, *next)) {
                open.push_back(next);
            } else if (cost >= next->g) {
                continue;
            }
            next->cameFrom = cell;
            next->g = cost;
            next->f = cost + heuristic_cost_estimate(*next, *goal);
        }
    }
    // The open list ran empty, so the goal cannot be reached from the start.
    return {};
}

Ref<GridCell> Nav3D::findCell(Vec3 p) {
    auto colliders = Physics::overlapSphere(p, 32, layerBit(NODE_LAYER));
    // The wider query runs only if the first finds no collider at all; one without a cell also
    // counts as found.
    if (colliders.empty()) colliders = Physics::overlapSphere(p, 64, layerBit(NODE_LAYER));
    Ref<GridCell> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& collider : colliders) {
        const auto cell = collider->get<GridCell>();
        if (!cell) continue;
        const float d = distanceSquared(cell->pos(), p);
        if (d < nearestDistance) {
            nearest = cell;
            nearestDistance = d;
        }
    }
    return nearest;
}

float Nav3D::dist_between(const GridCell& a, const GridCell& b) {
    return lengthSquared(Vec2(a.pos() - b.pos()));
}

Ref<GridCell> Nav3D::findLowestF(const Path& cells) {
    return cells.empty() ? nullptr : std::ranges::min(cells, {}, [](const auto& cell) { return cell->f; });
}

Nav3D::Path Nav3D::reconstruct_path(GridCell& node) {
    Path path;
    // Ends at the start cell, whose cameFrom the search has set to null.
    for (Ref<GridCell> cell = &node; cell; cell = cell->cameFrom) path.push_back(cell);
    std::ranges::reverse(path);
    return path;
}

void Nav3D::describe(Fields<Nav3D>& fields) {
    fields.add("nodes", &Nav3D::nodes);
}

void NavTester1::onUpdate() {
    const auto camera = cameraPosition();
    if (!camera || !Nav3D::Singleton) return;
    // tg is updated even if no path is found, so planning is tried again only once the camera is
    // more than 2 away from it.
    if (distance(*camera, tg) > 2) {
        tg = *camera;
        plan();
    }
    if (path.empty()) return;
    const Vec3 next = path.front()->pos();
    object()->setPosition(moveTowards(object()->position(), next, speed * Time::delta()));
    if (distance(object()->position(), next) < 0.1f) path.erase(path.begin());
}

void NavTester1::plan() {
    const Vec3 here = object()->position();
    path = Nav3D::Singleton->search(here, tg);
    if (path.size() < 2) return;
    // From 0, with cells at -1 and 3 on one axis, the dot product is -1: the first cell lies
    // behind, and is dropped if nothing blocks the way to the second.
    const bool firstIsBehind = dot(normalized(path[0]->pos() - here), normalized(path[1]->pos() - here)) < -0.1f;
    if (firstIsBehind && !Physics::linecast(here, path[1]->pos(), Layers::mask({"Default"}))) path.erase(path.begin());
}

void NavTester1::describe(Fields<NavTester1>& fields) {
    fields.add("speed", &NavTester1::speed);
}

}  // namespace skerry::game
