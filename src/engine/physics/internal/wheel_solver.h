#pragma once

#include <vector>

#include "engine/physics/wheel_collider.h"

namespace skerry::engine {

class SimulatedBody;

/// Works out the springs and tyres of one body together, on the velocity that it is about to move with. Solving them
/// as impulses on that velocity, rather than adding forces, keeps stiff springs stable and lets a braked wheel hold
/// exactly still.
class WheelSolver {
public:
    static void add(WheelCollider& wheel);
    static void remove(WheelCollider& wheel);
    static void wakeDrivenBodies();
    static void solveAll();

private:
    /// One direction in which the ground pushes on the body.
    struct Push {
        Vec3 direction;
        Vec3 lever;      ///< The turn that one unit of impulse gives, before inertia.
        float give = 0;  ///< The speed that one unit of impulse gives the point.
        float impulse = 0;
    };
    struct Tyre {
        WheelCollider* wheel;
        Push lift;
        Push drive;
        Push side;
        float restingForce = 0;  ///< Of the spring, if the body did not move.
        float resistance = 0;    ///< Newtons for each metre a second of its movement.
        float rollingSpeed = 0;
        Vec2 grip;  ///< Forward and sideways, as parts of the load.
    };

    WheelSolver(SimulatedBody& body, const std::vector<WheelCollider*>& wheels);

    void solve();
    std::optional<WheelHit> feelGround(const Ray& ray, float reach) const;
    void touchGround(WheelCollider& wheel, float share);
    Push pushAt(Vec3 point, Vec3 direction) const;
    float speedAlong(const Push& push) const;
    float speedWithout(const Push& push) const;
    void setImpulse(Push& push, float impulse);
    void solveSpring(Tyre& tyre);
    float driveImpulse(const Tyre& tyre, float softness) const;
    void solveGrip(Tyre& tyre);
    void roll(WheelCollider& wheel, float groundImpulse) const;
    void finish(const Tyre& tyre) const;

    SimulatedBody& body;
    std::vector<Tyre> tyres;
};

}  // namespace skerry::engine
