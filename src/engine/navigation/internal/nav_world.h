#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/internal/nav_mesh.h"
#include "engine/navigation/nav_surface.h"

namespace skerry::engine {

/// Keeps the one mesh in step with the surfaces, links and obstacles. Changes gather until the mesh is next asked for.
class NavWorld {
public:
    static NavWorld& instance();

    /// Up to date.
    NavMesh& mesh();
    /// The mesh floats a hand's width off the ground, and cuts across stairs. This is the height of what is really
    /// there.
    std::optional<float> floorAt(Vec3 point) const;

    void setSources(NavSurface& surface, std::vector<NavSource> sources, LayerMask layers);
    void buildWhenNeeded(NavSurface& surface);
    void remove(const NavSurface& surface);
    /// Its points are read when the mesh is next asked for.
    void touch(NavLink& link);
    void remove(const NavLink& link);
    void add(NavObstacle& obstacle);
    void remove(const NavObstacle& obstacle);

    /// Notices the obstacles that have moved or come to rest.
    void followObstacles(float seconds);
    /// The obstacles that do not carve.
    std::vector<const NavObstacle*> looseObstacles() const;

private:
    struct Surface {
        Ref<NavSurface> component;
        std::optional<std::vector<NavSource>> sources;  ///< Nothing until it has been built.
        LayerMask layers = 0;
    };
    struct Link {
        Ref<NavLink> component;
        std::optional<NavJump> jump;
    };
    struct Obstacle {
        Ref<NavObstacle> component;
        std::optional<NavHole> hole;
        std::optional<NavHole> restingPlace;
        float secondsAtRest = 0;
    };

    Surface& recordOf(NavSurface& surface);
    void follow(Obstacle& obstacle, float seconds);
    void rebuild();
    std::vector<TileRecipe> recipes();

    NavMesh tiles;
    std::vector<Surface> surfaces;
    std::vector<Link> links;
    std::vector<Obstacle> obstacles;
    LayerMask floorLayers = 0;
    bool isStale = false;
};

}  // namespace skerry::engine
