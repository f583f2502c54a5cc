#include "engine/physics/internal/simulated_body.h"

#include <utility>

#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/joints.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSleepSpeed = 0.08f;  ///< Metres a second.
constexpr float kSleepSpin = 0.25f;   ///< Radians a second.
/// Limbs never quite stop twitching against their limits.
constexpr float kLimbSleepFactor = 4;
/// How long a body has to stay under its own thresholds before it may be still, rather than turning at the top of a
/// leap.
constexpr float kSecondsOfStillness = 0.15f;
/// Thin limbs spin too easily for joints to hold them, so they turn like fatter ones.
constexpr float kLimbPlumpness = 0.3f;
constexpr float kLimbAngularDrag = 1.5f;
/// A body that has fallen goes stiff, or it could rock on its round limbs for many seconds: this much drag is added for
/// each second once it is no longer limp. It holds back only limbs that are already slow, so a long fall stays fast.
constexpr float kLimbStiffening = 12;
constexpr float kSecondsOfLimpness = 1.2f;
constexpr float kMostStiffness = 12;       ///< Too little to keep a limb slow once the floor has gone.
constexpr float kFastestStiffLimb = 0.5f;  ///< Metres a second.
constexpr float kMaxSpin = 30;
constexpr int kDeflections = 3;
/// A controller cannot be pushed, so it would stop a tank dead. Bodies of this many kilograms shove it aside instead.
constexpr float kHeavyMass = 200;
/// Beyond the bottom of every world. A body that falls this far is left hanging, while its numbers are still sound.
constexpr float kAbyss = -5000;

float kept(float drag) {
    return clamp01(1 - drag * kStep);
}

bool isRagdollRoot(const Rigidbody& body) {
    const auto joints = body.object()->getAllInChildren<RagdollJoint>();
    return std::any_of(joints.begin(), joints.end(), [&](const auto& joint) { return joint->connectedBody == &body; });
}

bool differs(const Mat4& a, const Mat4& b) {
    for (int column = 0; column < 4; ++column) {
        if (distance(a[column], b[column]) > 1e-3f * std::max(length(a[column]), 1e-3f)) return true;
    }
    return false;
}

}  // namespace

Vec3 inertiaOfBox(Vec3 size, float mass) {
    const Vec3 sides = max(size, Vec3(0.05f));
    const Vec3 squares = sides * sides;
    return Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) * mass / 12.f;
}

Participant Participant::of(const ColliderEntry& entry) {
    return {.layers = layerBit(entry.layer),
            .meets = Physics::layersMetBy(entry.layer),
            .object = entry.collider.object(),
            .body = entry.body,
            .isController = entry.isController};
}

bool Participant::accepts(const Participant& other) const {
    if ((meets & other.layers) == 0) return false;
    if (isLimb && (other.isLimb || other.isController)) return false;
    if (isHeavy && other.isController) return false;
    if (jointedTo && jointedTo == other.body) return false;
    // A door hangs in the frame that is its parent.
    return !(isJointed && object->isWithin(other.object));
}

SimulatedBody::SimulatedBody(Rigidbody& owner) : owner(owner), solid(1, nullptr, nullptr) {
    solid.setCollisionShape(compound.get());
    solid.setUserPointer(&participant);
    rememberShown();
    before = after = wanted = shown;
    Simulation::instance().add(*this);
}

SimulatedBody::~SimulatedBody() {
    Simulation::instance().remove(*this);
}

Mat4 SimulatedBody::placementOf(const Collider& collider) const {
    Mat4 placement(1);
    for (const Object* part = collider.object(); part && part != owner.object(); part = part->parent()) {
        placement = poseMatrix(part->localPosition(), part->localRotation(), part->localScale()) * placement;
    }
    return poseMatrix(kZero, kNoRotation, owner.object()->worldScale()) * placement;
}

void SimulatedBody::checkPart(const ColliderEntry& entry) {
    for (const Part& part : parts) {
        if (part.collider == &entry.collider && differs(part.placement, placementOf(entry.collider))) reshape();
    }
}

void SimulatedBody::adoptPose() {
    const Object& object = *owner.object();
    const Pose now{object.position(), object.rotation()};
    if (now == shown) return;

    if (Pose{object.localPosition(), object.localRotation()} == shownLocally) {
        const Quat turn = normalize(now.rotation * conjugate(shown.rotation));
        const auto carried = [&](const Pose& pose) {
            return Pose{now.position + turn * (pose.position - shown.position), turn * pose.rotation};
        };
        before = carried(before);
        moveTo(carried(after));
    } else {
        const Pose next{now.position != shown.position ? now.position : after.position,
                        now.rotation != shown.rotation ? now.rotation : after.rotation};
        if (next.position != after.position) before.position = next.position;
        if (next.rotation != after.rotation && !Simulation::instance().isStepping()) before.rotation = next.rotation;
        moveTo(next);
    }
    rememberShown();
    wake();
}

void SimulatedBody::beginStep() {
    adoptPose();
    before = after;
}

void SimulatedBody::moveTo(const Pose& next) {
    after = next;
    solid.setCenterOfMassTransform(toBullet(after.position + after.rotation * centerOfMass, after.rotation));
}

void SimulatedBody::show(float fraction) {
    Object& object = *owner.object();
    const Pose next = fraction >= 1 || before == after ? after
                                                       : Pose{lerp(before.position, after.position, fraction),
                                                              lerp(before.rotation, after.rotation, fraction)};
    if (next == wanted && Pose{object.position(), object.rotation()} == shown) return;
    wanted = next;
    if (keepsLength) {
        object.setRotation(next.rotation);
    } else {
        object.setPose(next.position, next.rotation);
    }
    rememberShown();
}

void SimulatedBody::rememberShown() {
    const Object& object = *owner.object();
    shown = {object.position(), object.rotation()};
    shownLocally = {object.localPosition(), object.localRotation()};
}

void SimulatedBody::buildShape() {
    shapeIsStale = false;
    centerOfMass = owner.centerOfMass();
    size = owner.localBounds().size();
    moveTo(after);
    describeParticipant();

    const btTransform toBody = toBullet(shown.position + shown.rotation * centerOfMass, shown.rotation).inverse();
    compound = std::make_unique<btCompoundShape>(false);
    parts.clear();
    for (const Collider* collider : owner.solidColliders()) {
        BulletShape shape(collider->shape(), BulletShape::Use::Convex);
        if (!shape.solid) continue;
        shape.solid->setUserIndex(collider->object()->layer());
        compound->addChildShape(toBody * shape.pose, shape.solid.get());
        parts.push_back({collider, placementOf(*collider), std::move(shape)});
        participant.layers |= layerBit(collider->object()->layer());
        participant.meets |= Physics::layersMetBy(collider->object()->layer());
    }
    solid.setCollisionShape(compound.get());

    const float laxity = participant.isLimb ? kLimbSleepFactor : 1;
    solid.setSleepingThresholds(kSleepSpeed * laxity, kSleepSpin * laxity);
    if (participant.isLimb) size = max(size, Vec3(kLimbPlumpness));
    wake();
}

void SimulatedBody::describeParticipant() {
    const Object& object = *owner.object();
    const auto joint = object.get<Joint>();
    keepsLength = joint.as<RagdollJoint>() && joint->connectedBody;
    participant = {.object = &object,
                   .body = &owner,
                   .jointedTo = joint ? joint->connectedBody.get() : nullptr,
                   .isJointed = joint != nullptr,
                   .isLimb = keepsLength || isRagdollRoot(owner),
                   .isHeavy = owner.mass >= kHeavyMass};
    depth = 0;
    for (const Object* above = object.parent(); above; above = above->parent()) ++depth;
}

float SimulatedBody::stiffness() const {
    if (!participant.isLimb || length(owner.linear) > kFastestStiffLimb) return 0;
    return std::clamp((secondsAwake - kSecondsOfLimpness) * kLimbStiffening, 0.f, kMostStiffness);
}

void SimulatedBody::accelerate() {
    const Vec3 force = std::exchange(owner.pendingForce, kZero);
    const Vec3 torque = std::exchange(owner.pendingTorque, kZero);
    if (!isAwake() && force == kZero && torque == kZero) return;

    // One that is dozing off would swallow a blow, but a faint force must not keep it up for ever.
    const float mass = std::max(owner.mass, 1e-3f);
    if (!isAwake() || length(force) / mass * kStep > kSleepSpeed) wake();

    const Vec3 inertia = owner.freezeRotation ? kZero : owner.chosenInertia.value_or(inertiaOfBox(size, mass));
    solid.setMassProps(mass, toBullet(inertia));
    solid.updateInertiaTensor();
    solid.setFriction(owner.friction);
    solid.setRestitution(owner.bounciness);

    const Vec3 pull = force / mass + (owner.useGravity ? Physics::gravity : kZero);
    secondsAwake += kStep;
    const Vec3 linear = owner.linear * kept(owner.drag + stiffness()) + pull * kStep;
    const Vec3 spin = owner.angular + fromBullet(solid.getInvInertiaTensorWorld() * toBullet(torque)) * kStep;
    const float angularDrag = owner.angularDrag + (participant.isLimb ? kLimbAngularDrag : 0) + stiffness();
    solid.setLinearVelocity(toBullet(after.position.y < kAbyss ? kZero : linear));
    solid.setAngularVelocity(toBullet(owner.freezeRotation ? kZero : clampLength(spin * kept(angularDrag), kMaxSpin)));
}

std::optional<ShapeHit> SimulatedBody::sceneryAlong(const Ray& path, float reach) const {
    std::optional<ShapeHit> ahead;
    ColliderIndex::instance().visitAlong(path, 0, reach, participant.meets, [&](ColliderEntry& entry) {
        if (!entry.isSolid() || entry.isSimulated() || !participant.collidesWith(Participant::of(entry))) return reach;
        if (const auto hit = castRay(entry.shape, path, reach)) ahead = hit;
        return reach = ahead ? ahead->distance : reach;
    });
    return ahead;
}

void SimulatedBody::stopShortOfScenery() {
    // Bullet copes as long as the body's middle stays this far outside.
    const float core = std::min({size.x, size.y, size.z}) / 4;
    if (!owner.continuous || parts.empty()) return;

    // Turned aside by one face, it may be heading for the next.
    for (int round = 0; round < kDeflections; ++round) {
        const Vec3 velocity = fromBullet(solid.getLinearVelocity());
        const float travel = length(velocity) * kStep;
        const auto ahead = travel > core ? sceneryAlong({center(), normalize(velocity)}, travel + core) : std::nullopt;
        const bool aboutToBounce = ahead && owner.bounciness > 0 && ahead->distance <= core * 2;
        if (!ahead || aboutToBounce) return;
        const float excess = clamp01(1 - (ahead->distance - core) / travel);
        solid.setLinearVelocity(toBullet(velocity - project(velocity, ahead->normal) * excess));
    }
}

bool SimulatedBody::isStill() const {
    return solid.getDeactivationTime() >= kSecondsOfStillness && solid.getLinearVelocity().length() < kSleepSpeed &&
           solid.getAngularVelocity().length() < kSleepSpin;
}

void SimulatedBody::fallAsleep() {
    solid.setActivationState(ISLAND_SLEEPING);
    solid.setLinearVelocity(btVector3(0, 0, 0));
    solid.setAngularVelocity(btVector3(0, 0, 0));
    owner.linear = owner.angular = kZero;
    secondsAwake = 0;
}

void SimulatedBody::finishStep() {
    const bool awake = isAwake();
    owner.linear = awake ? fromBullet(solid.getLinearVelocity()) : kZero;
    owner.angular = awake ? fromBullet(solid.getAngularVelocity()) : kZero;
    if (!awake) {
        secondsAwake = 0;
        return;
    }
    after.rotation = normalize(fromBullet(solid.getOrientation()));
    after.position = center() - after.rotation * centerOfMass;
}

Bounds SimulatedBody::bounds() const {
    if (parts.empty()) return {center(), center()};
    btVector3 min;
    btVector3 max;
    solid.getAabb(min, max);
    return {fromBullet(min), fromBullet(max)};
}

}  // namespace skerry::engine
