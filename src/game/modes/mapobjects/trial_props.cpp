/*
 * Holds bodies above the ground by casting rays down and pushing up, in two independent ways, and
 * spawns a flying bot for tests. `hover2` leaves the strength to a regulator with one ray, while
 * `testhover` uses a plain spring under each lower corner of its box. Both work in the physics
 * step and do nothing while no ray hits.
 */
#include "game/modes/mapobjects/trial_props.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"

namespace skerry::game {

void hover2::onStart() {
    rb = get<Rigidbody>();
}

void hover2::onPhysicsStep() {
    const auto hit = Physics::raycast({Sensor->position(), -Sensor->up()}, 2 * Distance, GroundMask);
    // Negative output is cut to zero, so the regulator can push the body up but not pull it down.
    // Beyond twice `Distance` it isn't updated either.
    if (hit)
        rb->addForce(object()->up() * std::max(0.f, Controller->UpdateFixed(Distance, hit->distance)) * forceMulti);
}

void hover2::describe(Fields<hover2>& fields) {
    fields.add("Distance", &hover2::Distance)
        .add("Controller", &hover2::Controller)
        .add("forceMulti", &hover2::forceMulti)
        .add("Sensor", &hover2::Sensor)
        .add("GroundMask", &hover2::GroundMask);
}

void testhover::onPhysicsStep() {
    const auto body = get<Rigidbody>();
    const auto box = get<BoxCollider>();
    for (const Vec3& side : {Vec3{-1, -1, -1}, Vec3{1, -1, -1}, Vec3{-1, -1, 1}, Vec3{1, -1, 1}}) {
        const Vec3 corner = object()->toWorldPoint(box->center() + side * box->size() / 2.f);
        const auto hit = Physics::raycast({corner, -object()->up()}, hoverHeight);
        if (!hit) continue;
        // The push fades linearly with height: at 1.75 m of 3.5, half of `hoverForce` 65 remains,
        // 32.5. Multiplying by the mass makes heavy and light bodies rise alike.
        body->addForceAt(kUp * (1 - hit->distance / hoverHeight) * hoverForce * body->mass, corner);
        // Damping is applied for each corner that has ground below, so it grows with the number of
        // corners in reach and ends in the air.
        body->setVelocity(body->velocity() * (1 - linearDamping * Time::delta()));
        body->setAngularVelocity(body->angularVelocity() * (1 - angularDamping * Time::delta()));
    }
}

void testhover::describe(Fields<testhover>& fields) {
    fields.add("hoverHeight", &testhover::hoverHeight)
        .add("hoverForce", &testhover::hoverForce)
        .add("linearDamping", &testhover::linearDamping)
        .add("angularDamping", &testhover::angularDamping);
}

void DebugSpawnFlyingSwimmer::spawnFlyer() {
    if (const auto bot = AIManager::spawnAI(object()->position(), wantedTeam, wantedWeapon)) {
        bot->enableFlyingMode();
        bot->setAngles(object()->angles());
    }
}

void DebugSpawnFlyingSwimmer::describe(Fields<DebugSpawnFlyingSwimmer>& fields) {
    fields.add("wantedTeam", &DebugSpawnFlyingSwimmer::wantedTeam)
        .add("wantedWeapon", &DebugSpawnFlyingSwimmer::wantedWeapon);
}

}  // namespace skerry::game
