#pragma once

#include "engine/physics/colliders.h"

namespace skerry::engine {

/// Something that a controller met while it moved.
struct ControllerHit {
    Ref<Collider> collider;
    Ref<Object> object;
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;  ///< The unit direction of the part of the move that met it: sideways, up or down.
};

/// An upright capsule that slides along what it hits and climbs low steps. It has no gravity of its own, and passes
/// through the colliders below its own object. The object may be moved directly at any time.
class CharacterController : public CapsuleCollider {
public:
    /// The gap in metres that it keeps to everything.
    static constexpr float kSkin = 0.05f;

    float slopeLimit = 45;    ///< Steepest walkable ground, in degrees.
    float stepHeight = 0.3f;  ///< In metres, whatever the object's scale.

    /// Moves as far along `motion` as there is room, then calls `onControllerHit` for each contact.
    void move(Vec3 motion);
    /// Whether the last `move` ended on the ground.
    bool isGrounded() const { return grounded; }
    /// The way that the last `move` made, over the frame's length.
    Vec3 velocity() const { return lastVelocity; }

    Shape shape() const override;
    static void describe(Fields<CharacterController>& fields);

private:
    bool grounded = false;
    Vec3 lastVelocity;
};

}  // namespace skerry::engine
