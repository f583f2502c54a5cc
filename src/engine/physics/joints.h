#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

namespace skerry::engine {

/// Holds the `Rigidbody` of its object to another body, or to the world. The two never collide with each other.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor;  ///< The pivot, in the object's space.
    /// The pivot in the connected body's space. Without it, wherever `anchor` is when the joint first holds.
    std::optional<Vec3> connectedAnchor;
    Vec3 axis = kRight;  ///< What it bends about, in the object's space.
    /// Under a greater force in newtons, the object's components hear `onJointBreak` and the joint is destroyed.
    float breakForce = kInfinity;

    /// The range of motion about three axes at right angles, in degrees from the rest pose.
    struct Freedom {
        Vec3 twistAxis;
        Vec3 least;  ///< Bend, twist and sway. Above `most`, there is no limit.
        Vec3 most;
        float spring = 0;
    };
    virtual Freedom freedom() const = 0;

    /// The object's rotation in the connected body's space at which all angles are zero.
    Quat restRotation();

    static void describe(Fields<Joint>& fields);

private:
    std::optional<Quat> rest;
};

/// Turns about `axis` only. Its rest pose is the one in which it first holds.
class HingeJoint : public Joint {
public:
    std::optional<Vec2> limits;  ///< Least and greatest angle, in degrees.
    float spring = 0;            ///< Pulls back to the rest pose, in newton metres for each radian.

    Freedom freedom() const override;
    static void describe(Fields<HingeJoint>& fields);
};

/// Joins a limb to the nearest body above it, unless `connectedBody` is set. Its rest pose is the one it is created in.
/// Limbs keep their length, and pass through each other and through character controllers.
class RagdollJoint : public Joint {
public:
    Vec2 bend{-30, 30};    ///< Least and greatest turn about `axis`, in degrees, signed as in `rotationAbout`.
    Vec3 twistAxis = kUp;  ///< Along the limb, in the object's space.
    float twist = 15;      ///< Either way about `twistAxis`; less than 90.
    float sway = 20;       ///< Either way about the third axis.

    Freedom freedom() const override;
    void onCreate() override;
    static void describe(Fields<RagdollJoint>& fields);
};

}  // namespace skerry::engine
