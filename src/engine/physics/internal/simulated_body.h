#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/bullet.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

namespace skerry::engine {

class ColliderEntry;

Vec3 inertiaOfBox(Vec3 size, float mass);

/// Who takes part in a collision: a body, or one collider of the scenery.
struct Participant {
    LayerMask layers = 0;
    LayerMask meets = 0;
    const Object* object = nullptr;
    const Rigidbody* body = nullptr;
    const Rigidbody* jointedTo = nullptr;
    bool isJointed = false;
    bool isLimb = false;
    bool isController = false;
    bool isHeavy = false;

    static Participant of(const ColliderEntry& entry);
    bool collidesWith(const Participant& other) const { return accepts(other) && other.accepts(*this); }
    /// This side's half of the answer.
    bool accepts(const Participant& other) const;
};

/// The Bullet side of a `Rigidbody` that physics moves.
class SimulatedBody {
public:
    explicit SimulatedBody(Rigidbody& owner);
    ~SimulatedBody();
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;

    /// Null unless physics moves that body.
    static SimulatedBody* of(const Rigidbody* body) { return body ? body->simulated.get() : nullptr; }

    bool isAwake() const { return solid.isActive(); }
    void wake() { solid.activate(); }
    /// Moving too slowly for anybody to see, and for longer than it hangs at the top of a leap.
    bool isStill() const;
    /// Stops it where it stands, as Bullet does once a whole island has dozed for long enough.
    void fallAsleep();
    /// Has its shape made anew before the next step.
    void reshape() { shapeIsStale = true; }
    /// Reshapes if that collider has moved within the body, or changed its size.
    void checkPart(const ColliderEntry& entry);

    /// Takes over whatever the game has done to the object's pose since it was last shown.
    void adoptPose();
    /// Puts the object that part of the way through the last step.
    void show(float fraction);

    /// Comes before the components' `onPhysicsStep`, so that a turn made there is shown as smoothly as the rest.
    void beginStep();
    bool needsShape() const { return shapeIsStale; }
    void buildShape();
    /// Gives Bullet the velocity that forces, gravity and drag make for this step.
    void accelerate();
    /// Slows a fast body just enough that this step ends in touch with what lies ahead, and not beyond it.
    void stopShortOfScenery();
    void finishStep();

    Bounds bounds() const;
    Vec3 center() const { return fromBullet(solid.getCenterOfMassPosition()); }

    Rigidbody& owner;
    btRigidBody solid;
    Participant participant;
    int depth = 0;  ///< How many ancestors its object has.

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        bool operator==(const Pose&) const = default;
    };
    struct Part {
        const Collider* collider;
        Mat4 placement;
        BulletShape shape;
    };

    Mat4 placementOf(const Collider& collider) const;
    std::optional<ShapeHit> sceneryAlong(const Ray& path, float reach) const;
    /// The extra drag of a limb that is coming to rest.
    float stiffness() const;
    void describeParticipant();
    void moveTo(const Pose& next);
    void rememberShown();

    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>(false);
    std::vector<Part> parts;
    bool shapeIsStale = true;
    bool keepsLength = false;  ///< A limb is shown turned, but never moved from its joint.
    float secondsAwake = 0;
    Vec3 centerOfMass;
    Vec3 size;

    Pose before;  ///< Of the object, around the last step.
    Pose after;
    Pose wanted;  ///< What `show` last asked for, and what came of it.
    Pose shown;
    Pose shownLocally;
};

}  // namespace skerry::engine
