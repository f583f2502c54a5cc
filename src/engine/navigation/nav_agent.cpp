/*
 * Forwards the agent's calls to a walker that exists only from `onEnable` to `onDisable`, so each
 * call also has an answer for a null walker. Calls that depend on the ground go through
 * `isOnMesh`, which lets the walker catch up with the mesh and the object first; the path queries
 * merely read what the walker last stored.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/internal/walker.h"

namespace skerry::engine {

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

bool NavAgent::isOnMesh() const {
    return walker && walker->settle();
}

bool NavAgent::isOnLink() const {
    return walker && walker->isOnLink();
}

bool NavAgent::warp(Vec3 position) {
    if (walker) return walker->warp(position);
    object()->setPosition(position);
    return false;
}

bool NavAgent::setDestination(Vec3 target) {
    // `isOnMesh` has to come first: it also proves that there is a walker for the next line to
    // use.
    if (!isOnMesh() || !isFinite(target)) return false;
    walker->headFor(target);
    return true;
}

Vec3 NavAgent::destination() const {
    return walker ? walker->destination() : object()->position();
}

bool NavAgent::hasPath() const {
    return walker && walker->hasPath;
}

bool NavAgent::isPathPending() const {
    return walker && walker->isPending;
}

PathStatus NavAgent::pathStatus() const {
    return isOnMesh() ? walker->status : PathStatus::Invalid;
}

float NavAgent::remainingDistance() const {
    return hasPath() ? walker->remaining : 0;
}

Vec3 NavAgent::steeringTarget() const {
    return hasPath() ? walker->corner : object()->position();
}

void NavAgent::onEnable() {
    walker = std::make_unique<Walker>(*this);
}

void NavAgent::onDisable() {
    // The path goes with the walker, but the velocity lives in the agent and has to be cleared by
    // itself.
    walker.reset();
    velocity = kZero;
}

void NavAgent::describe(Fields<NavAgent>& fields) {
    fields.add("speed", &NavAgent::speed)
        .add("acceleration", &NavAgent::acceleration)
        .add("angularSpeed", &NavAgent::angularSpeed)
        .add("radius", &NavAgent::radius)
        .add("stoppingDistance", &NavAgent::stoppingDistance)
        .add("updateRotation", &NavAgent::updateRotation);
}

}  // namespace skerry::engine
