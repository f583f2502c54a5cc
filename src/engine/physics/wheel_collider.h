#pragma once

#include <optional>

#include "engine/physics/colliders.h"

namespace skerry::engine {

/// A tyre's grip as a part of its load: it rises to the extremum, then eases to the asymptote. Slip is the speed of
/// sliding over the speed of rolling.
struct FrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1;  ///< Scales both values.

    /// The most grip that is left at that slip.
    float limitAt(float slip) const;
};

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float load = 0;  ///< In newtons.
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};

/// A sprung wheel that carries the `Rigidbody` above it. It feels the ground with a ray, and nothing can hit it.
/// Its axes are the body's and its measures are in metres, whatever the object's rotation and scale.
class WheelCollider : public Component {
public:
    Vec3 center;  ///< The hub at the top of its travel, from the object.
    float radius = 0.5f;
    float mass = 20;
    float dampingRate = 0.25f;  ///< Slows the spin, in newton metres for each radian a second.

    float suspensionDistance = 0.3f;
    float spring = 35000;             ///< Newtons a metre.
    float damper = 4500;              ///< Newtons for each metre a second.
    float targetPosition = 0.5f;      ///< Where it rests under its share of the weight: 0 fully out, 1 fully in.
    float forceAppPointDistance = 0;  ///< How far above the ground its forces act.
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;

    float motorTorque = 0;  ///< Newton metres; positive drives forward.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Degrees to the right.

    float rpm() const;
    /// The contact of the last step; nothing in the air.
    const std::optional<WheelHit>& groundHit() const { return hit; }
    /// Where to draw the wheel: sprung, steered and spun.
    Vec3 worldPosition() const;
    Quat worldRotation() const;

    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<WheelCollider>& fields);

private:
    friend class WheelSolver;

    Quat bodyRotation() const;

    Ref<Rigidbody> body;
    std::optional<WheelHit> hit;
    std::optional<float> extension;  ///< Metres below `center`, once a step has found out.
    float spin = 0;                  ///< Radians a second.
    float turned = 0;                ///< Degrees about the axle.
};

}  // namespace skerry::engine
