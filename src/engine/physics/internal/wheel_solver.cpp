/*
 * Gives vehicles their suspension, drive, brakes and tyre grip as impulses on their Bullet bodies.
 * For each awake body, solveAll() gathers its wheels and makes a solver, whose constructor spins
 * them up and feels for the ground below. Wheels in the air just roll; the others become tyres,
 * whose impulses are refined over several rounds. Every change goes to the body at once, so the
 * next tyre already sees its effect. Spin, load and slip are settled at the end, and that slip
 * sets the grip of the next step.
 */
#include "engine/physics/internal/wheel_solver.h"

#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/simulated_body.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr int kRounds = 10;
/// Past the end of its travel a wheel meets a stop with this stiffness and damping for each kilogram that it carries.
constexpr float kStopStiffness = 150;
constexpr float kStopDamping = 25;
// Limits how hard the stop can throw a vehicle out of the ground: 150 * 0.2 makes at most 30
// newtons for each kilogram, before damping.
constexpr float kDeepestStop = 0.2f;
/// Slip is a ratio, which means nothing at a crawl: it is reported as if the wheel rolled at least this fast.
constexpr float kLeastRollingSpeed = 4;
/// How much faster than the vehicle a tyre may spin, in metres a second.
constexpr float kMostWheelspin = 10;
/// A steeper face is a wall, which the hull has to deal with.
constexpr float kLeastUprightness = 0.3f;

std::vector<WheelCollider*> allWheels;

// A solid disc: 20 kg at a radius of 0.5 gives 2.5. The floor keeps the divisions by it finite for
// a wheel without mass or size.
float inertiaOf(const WheelCollider& wheel) {
    return std::max(wheel.mass * square(wheel.radius) / 2, 0.01f);
}

float brakeImpulseOf(const WheelCollider& wheel) {
    return std::max(wheel.brakeTorque, 0.f) * kStep;
}

}  // namespace

void WheelSolver::add(WheelCollider& wheel) {
    allWheels.push_back(&wheel);
}

void WheelSolver::remove(WheelCollider& wheel) {
    std::erase(allWheels, &wheel);
    // Asleep, the body would go on hanging where this wheel had held it.
    if (SimulatedBody* body = SimulatedBody::of(wheel.body)) body->wake();
}

void WheelSolver::wakeDrivenBodies() {
    for (WheelCollider* wheel : allWheels) {
        if (!wheel->body) wheel->body = wheel->getInParent<Rigidbody>();
        SimulatedBody* body = SimulatedBody::of(wheel->body);
        // Without motor or brake the two are equal at zero, which wakes the body as well. Only
        // wheels braked harder than they are driven let it sleep.
        if (body && std::abs(wheel->motorTorque) >= wheel->brakeTorque) body->wake();
    }
}

void WheelSolver::solveAll() {
    std::vector<WheelCollider*> waiting = allWheels;
    while (!waiting.empty()) {
        const Rigidbody* carried = waiting.front()->body;
        // Moves this body's wheels to the end, where they are cut off. The front wheel is always
        // among them, so every pass shortens the list.
        const auto own =
            std::stable_partition(waiting.begin(), waiting.end(), [&](auto* w) { return w->body != carried; });
        const std::vector<WheelCollider*> wheels(own, waiting.end());
        waiting.erase(own, waiting.end());

        if (SimulatedBody* body = SimulatedBody::of(carried); body && body->isAwake()) {
            WheelSolver(*body, wheels).solve();
            continue;
        }
        // A kinematic body is only held, and its wheels keep their spin for when it is let go.
        const bool held = carried && carried->isKinematic();
        for (WheelCollider* wheel : wheels) {
            if (!held) wheel->spin = 0;
            if (wheel->hit) wheel->hit->forwardSlip = wheel->hit->sidewaysSlip = 0;
        }
    }
}

WheelSolver::WheelSolver(SimulatedBody& body, const std::vector<WheelCollider*>& wheels) : body(body) {
    for (WheelCollider* wheel : wheels) {
        wheel->spin += (wheel->motorTorque - wheel->dampingRate * wheel->spin) * kStep / inertiaOf(*wheel);
        touchGround(*wheel, body.owner.mass / static_cast<float>(wheels.size()));
        // A wheel on the ground rolls only in finish(), when the impulse that the ground gives it
        // is known.
        if (!wheel->hit) roll(*wheel, 0);
    }
}

void WheelSolver::solve() {
    for (int round = 0; round < kRounds; ++round) {
        // Springs go first in each round, because the grip of a tyre is limited by the lift just
        // found.
        for (Tyre& tyre : tyres) solveSpring(tyre);
        for (Tyre& tyre : tyres) solveGrip(tyre);
    }
    for (const Tyre& tyre : tyres) finish(tyre);
}

std::optional<WheelHit> WheelSolver::feelGround(const Ray& ray, float reach) const {
    std::optional<WheelHit> ground;
    // What the visitor returns is how far the search still has to go. Each accepted hit shortens
    // it, so the nearest one remains; returning it unchanged passes the collider over.
    ColliderIndex::instance().visitAlong(ray, 0, reach, body.participant.meets, [&](ColliderEntry& entry) {
        if (!entry.isSolid() || entry.isSimulated() || entry.isController) return reach;
        const auto hit = castRay(entry.shape, ray, reach);
        if (!hit || -dot(hit->normal, ray.direction) < kLeastUprightness) return reach;
        ground = WheelHit{.collider = &entry.collider, .point = hit->point, .normal = hit->normal};
        return reach = hit->distance;
    });
    return ground;
}

void WheelSolver::touchGround(WheelCollider& wheel, float share) {
    const Quat rotation = body.owner.object()->rotation();
    const Vec3 up = rotation * kUp;
    // The ray starts at the top of the fully raised wheel, so that ground which has already risen
    // into the wheel is still found.
    const Vec3 top = wheel.object()->position() + rotation * wheel.center + up * wheel.radius;
    // Must be read before the new hit replaces the old one.
    const Vec2 lastSlip = wheel.hit ? Vec2(wheel.hit->forwardSlip, wheel.hit->sidewaysSlip) : Vec2();
    wheel.hit = feelGround({top, -up}, wheel.radius * 2 + wheel.suspensionDistance);
    if (!wheel.hit) {
        wheel.extension = wheel.suspensionDistance;
        return;
    }

    // Zero is fully raised, and less is past the stop. With radius 0.3, travel 0.2 and target 0.5,
    // ground 0.65 below the top gives an extension of 0.05 and a squeeze of 0.05. At 0.55 they are
    // -0.05 and 0.15, with 0.05 beyond the stop.
    const float extension = distance(top, wheel.hit->point) - wheel.radius * 2;
    const float squeeze = wheel.suspensionDistance * (1 - wheel.targetPosition) - extension;
    const float beyondStop = std::clamp(-extension, 0.f, kDeepestStop);
    wheel.extension = std::max(extension, 0.f);

    const Vec3 normal = wheel.hit->normal;
    const Vec3 heading = normalized(projectOnPlane(rotation * euler(0, wheel.steerAngle, 0) * kForward, normal));
    const Vec3 point = wheel.hit->point + up * wheel.forceAppPointDistance;
    Tyre tyre{&wheel, pushAt(point, normal), pushAt(point, heading), pushAt(point, cross(normal, heading))};
    // The share of the weight is carried even without squeeze, so the spring only has to correct
    // departures from the target position.
    tyre.restingForce = share * (-Physics::kGravity.y + kStopStiffness * beyondStop) + wheel.spring * squeeze;
    // The spring counts here too, for the travel that it gains or loses during the step itself.
    tyre.resistance = wheel.damper + wheel.spring * kStep + (beyondStop > 0 ? share * kStopDamping : 0);
    tyre.rollingSpeed = std::abs(dot(body.owner.velocity(), heading));
    tyre.grip = {wheel.forwardFriction.limitAt(lastSlip.x), wheel.sidewaysFriction.limitAt(lastSlip.y)};
    tyres.push_back(tyre);
}

WheelSolver::Push WheelSolver::pushAt(Vec3 point, Vec3 direction) const {
    return {.direction = direction,
            .lever = cross(point - body.center(), direction),
            .give = body.solid.computeImpulseDenominator(toBullet(point), toBullet(direction))};
}

float WheelSolver::speedAlong(const Push& push) const {
    return dot(fromBullet(body.solid.getLinearVelocity()), push.direction) +
           dot(fromBullet(body.solid.getAngularVelocity()), push.lever);
}

// The speed as if this push had never acted, which lets the solvers work out its total afresh: 1
// with an impulse of 50 and a give of 0.01 leaves 0.5.
float WheelSolver::speedWithout(const Push& push) const {
    return speedAlong(push) - push.impulse * push.give;
}

// Takes the new total but applies only the difference: going from 100 to 80 applies -20.
void WheelSolver::setImpulse(Push& push, float impulse) {
    body.solid.applyCentralImpulse(toBullet(push.direction * (impulse - push.impulse)));
    body.solid.applyTorqueImpulse(toBullet(push.lever * (impulse - push.impulse)));
    push.impulse = impulse;
}

void WheelSolver::solveSpring(Tyre& tyre) {
    // The force changes the very speed that it is damped by. Solving for both together, through
    // the divisor, keeps stiff settings from overshooting. The ground cannot pull, so a negative
    // force becomes zero.
    const float force = (tyre.restingForce - tyre.resistance * speedWithout(tyre.lift)) /
                        (1 + tyre.resistance * tyre.lift.give * kStep);
    setImpulse(tyre.lift, std::max(force, 0.f) * kStep);
}

/// The forward impulse that leaves only the slip that the tyre's softness allows, with the brake helping all it can.
float WheelSolver::driveImpulse(const Tyre& tyre, float softness) const {
    const WheelCollider& wheel = *tyre.wheel;
    const float inertia = inertiaOf(wheel);
    const float speed = speedWithout(tyre.drive);

    // First supposes that the brake stops the wheel dead, then asks what angular impulse that
    // would take. If the brake can supply it, the wheel is locked.
    const float ifLocked = -speed / (tyre.drive.give + softness);
    const float brakeNeeded = ifLocked * wheel.radius - wheel.spin * inertia;
    if (std::abs(brakeNeeded) <= brakeImpulseOf(wheel)) return ifLocked;

    // Otherwise the brake gives all it has, and the wheel's own inertia yields to the ground as
    // well, which adds the last term of the divisor.
    const float spin = wheel.spin + std::copysign(brakeImpulseOf(wheel), brakeNeeded) / inertia;
    return (spin * wheel.radius - speed) / (tyre.drive.give + softness + square(wheel.radius) / inertia);
}

void WheelSolver::solveGrip(Tyre& tyre) {
    // The floor avoids dividing by zero when the spring bears nothing.
    const Vec2 most = max(tyre.grip * tyre.lift.impulse, Vec2(1e-6f));
    // Below the extremum, grip is in proportion to slip: so many metres a second of sliding for each unit of impulse.
    const Vec2 softness = Vec2(tyre.wheel->forwardFriction.extremumSlip, tyre.wheel->sidewaysFriction.extremumSlip) *
                          tyre.rollingSpeed / most;
    // If the two together exceed the grip, both shrink alike: with limits of 100 each, a wish for
    // (120, 90) is 1.5 times too much and becomes (80, 60).
    Vec2 wanted{driveImpulse(tyre, softness.x), -speedWithout(tyre.side) / (tyre.side.give + softness.y)};

    // Both directions draw on one grip, which is why a locked wheel slides sideways.
    wanted /= std::max(length(wanted / most), 1.f);
    setImpulse(tyre.drive, wanted.x);
    setImpulse(tyre.side, wanted.y);
}

void WheelSolver::roll(WheelCollider& wheel, float groundImpulse) const {
    const float inertia = inertiaOf(wheel);
    const float fastest = (body.owner.speed() + kMostWheelspin) / wheel.radius;
    // Pushing the vehicle forward slows the wheel. The brake then acts towards zero but never past
    // it, so it cannot turn the wheel backwards.
    const float spin =
        moveTowards(wheel.spin - groundImpulse * wheel.radius / inertia, 0, brakeImpulseOf(wheel) / inertia);
    wheel.spin = std::clamp(spin, -fastest, fastest);
    wheel.turned = repeat(wheel.turned + wheel.spin * kStep * kRadToDeg, 360);
}

void WheelSolver::finish(const Tyre& tyre) const {
    WheelCollider& wheel = *tyre.wheel;
    roll(wheel, tyre.drive.impulse);
    // A tread at 12 on a vehicle at 10 metres a second slips by 2 / 10 = 0.2; below 4 the divisor
    // stays at 4.
    const float reference = std::max(tyre.rollingSpeed, kLeastRollingSpeed);
    wheel.hit->load = tyre.lift.impulse / kStep;
    wheel.hit->forwardSlip = (wheel.spin * wheel.radius - speedAlong(tyre.drive)) / reference;
    wheel.hit->sidewaysSlip = speedAlong(tyre.side) / reference;
}

}  // namespace skerry::engine
