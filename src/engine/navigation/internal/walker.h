#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/navigation/internal/nav_mesh.h"
#include "engine/navigation/nav_agent.h"

namespace skerry::engine {

/// What a running `NavAgent` knows of its way.
class Walker {
public:
    /// Moves all of them by one frame.
    static void advanceAll(float seconds);

    explicit Walker(NavAgent& agent);
    ~Walker();
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    /// Catches up with changes to the mesh and to the object's position. Answers whether it stands on the mesh.
    bool settle();
    bool warp(Vec3 position);
    void headFor(Vec3 target);
    void forgetPath();

    bool isOnLink() const { return crossing.has_value(); }
    Vec3 destination() const;

    bool hasPath = false;
    bool isPending = false;
    PathStatus status = PathStatus::Complete;
    bool isCut = false;  ///< Its corridor ends short of the way to the goal.
    float remaining = 0;
    Vec3 corner;

private:
    /// Something round to keep clear of.
    struct Neighbour {
        const Walker* walker;  ///< Null for an obstacle.
        Vec3 position;
        Vec3 velocity;
        float radius;
    };
    struct Crossing {
        Vec3 from;
        Vec3 to;
        float progress = 0;
    };

    /// The neighbours in square cells, each as wide as the farthest at which one of them can matter to a walker.
    class NeighbourGrid {
    public:
        explicit NeighbourGrid(std::vector<Neighbour> all);
        /// Those in the cells around `place`, in the order in which they were gathered: the sums over them come out
        /// as they would over all of them.
        std::span<const Neighbour> around(Vec3 place);

    private:
        std::int64_t cellOf(int x, int z) const { return (static_cast<std::int64_t>(x) << 32) ^ (z & 0xffffffff); }
        std::pair<int, int> spotOf(Vec3 place) const;

        std::vector<Neighbour> all;
        float width = 1;
        std::vector<std::pair<std::int64_t, std::size_t>> filed;  ///< By cell, and within one in the first order.
        std::vector<std::size_t> picked;
        std::vector<Neighbour> near;
    };

    static void planSome();
    static std::vector<Neighbour> gatherNeighbours();

    NavSpot spot() const;
    bool attach(Vec3 position);
    bool nudgeGoal(Vec3 target);
    void plan();
    void advance(float seconds, std::span<const Neighbour> neighbours);
    void readCorners();
    Vec3 wishedVelocity() const;
    Vec3 dodge(Vec3 wish, std::span<const Neighbour> neighbours) const;
    Vec3 crowding(std::span<const Neighbour> neighbours) const;
    void walk(Vec3 motion, float seconds);
    void crossLink(float seconds);
    void put(Vec3 position);
    void face(float seconds) const;

    NavAgent& agent;
    dtPathCorridor corridor;
    bool isOnMesh = false;
    int meshGeneration = -1;
    std::optional<Vec3> written;  ///< Where it last left its object.

    std::optional<Vec3> goal;  ///< As it was asked for.
    Vec3 plannedGoal;
    Vec3 arrivedAt;
    float secondsSincePlan = kInfinity;
    float secondsSinceShortcut = 0;
    std::optional<Crossing> crossing;

    float lift = 0;  ///< From the mesh to the real floor, eased toward what was last measured.
    float measuredLift = 0;
    Vec3 measuredAt;
};

}  // namespace skerry::engine
