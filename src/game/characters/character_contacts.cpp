/*
 * Acts on what the character controller bumps into: CharacterPushing moves loose bodies, and
 * CharacterPlatformsSupport parents the player to a platform so that it carries him.
 */
#include "game/characters/character_contacts.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"

namespace skerry::game {
namespace {

/// A move that points down more steeply than this lands on a thing; it does not kick it.
constexpr float kSteepestPush = -0.3f;

Ref<Rigidbody> looseBodyOf(const ControllerHit& hit) {
    const Ref<Rigidbody> body = hit.collider->body();
    return body && !body->isKinematic() ? body : nullptr;
}

}  // namespace

void CharacterPushing::describe(Fields<CharacterPushing>& fields) {
    fields.add("pushPower", &CharacterPushing::pushPower);
}

void CharacterPushing::onControllerHit(const ControllerHit& hit) {
    const Ref<Rigidbody> body = looseBodyOf(hit);
    if (!body) return;
    if (body->object()->layer() == Layer::Pushable) {
        newPush(hit);
    } else if (body->get<HingeJoint>()) {
        // The door gains the walker's velocity on each contact, rather than being set to a fixed
        // speed as a kicked ball is.
        body->setVelocity(body->velocity() + get<CharacterController>()->velocity());
    }
}

void CharacterPushing::newPush(const ControllerHit& hit) const {
    const Ref<Rigidbody> body = looseBodyOf(hit);
    // Standing on a ball gives a direction near y = -1, below -0.3, and so no kick.
    if (body && hit.moveDirection.y >= kSteepestPush) body->setVelocity(flat(hit.moveDirection) * pushPower);
}

void CharacterPlatformsSupport::onControllerHit(const ControllerHit& hit) {
    const Ref<Object> carrier = hit.object->tag == "Platform" ? hit.object : nullptr;
    // Touching anything untagged makes carrier null and lets go of the platform; the comparison
    // avoids reparenting on each contact.
    if (object()->parent() != carrier) object()->setParent(carrier);
}

}  // namespace skerry::game
