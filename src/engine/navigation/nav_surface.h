#pragma once

#include <optional>

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace skerry::engine {

/// Makes ground for agents from the solid colliders at and below its object, except those that physics moves and those
/// under a `NavObstacle` or `NavAgent`. Walkers are 1.7 m tall, climb 0.6 m and 50 degrees, and need gaps of 1 m.
class NavSurface : public Component {
public:
    LayerMask layers = kAllLayers;
    std::optional<Bounds> volume;  ///< In the world; without it, the bounds of the colliders.
    bool buildOnLoad = false;      ///< For a prepared map: builds when the mesh is first needed.

    /// Collects the colliders as they are now, and rebuilds the tiles that have changed before it returns.
    void build();

    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<NavSurface>& fields);

protected:
    /// A last word on the box in which ground is made.
    virtual Bounds correctBounds(const Bounds& bounds) const { return bounds; }

private:
    friend class NavWorld;

    void submit();

    bool built = false;
};

/// A way across a gap or down a ledge, which agents take in both directions by themselves.
class NavLink : public Component {
public:
    /// Offsets in metres along the object's axes, whatever its scale. Each must lie within a metre of walkable ground.
    Vec3 startPoint{0, 0, -2.5f};
    Vec3 endPoint{0, 0, 2.5f};

    /// Takes the points and the object's pose anew. A link does this by itself after it is enabled.
    void refresh();

    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<NavLink>& fields);
};

/// Something that agents walk around. Added from code it fits the object's box collider or, without one, its mesh.
class NavObstacle : public Component {
public:
    SKERRY_NESTED_ENUM(Form, Box, Capsule);

    Form form = Form::Box;
    Vec3 center;  ///< These four are in the object's space.
    Vec3 size = kOne;
    float radius = 0.5f;
    float height = 2;
    /// Cuts a hole in the ground whenever it stands still, so that paths avoid it. Otherwise agents only sidestep it.
    bool carving = false;

    void onAdded() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<NavObstacle>& fields);
};

}  // namespace skerry::engine
