/*
 * Brings a crate down by physics and turns its rest into a landing: the rigid body goes, the smoke
 * comes on and the chute is cut loose to sink by itself. The smoke's countdown starts only after
 * that. The two parachute components move their objects without physics and destroy them at the
 * end.
 */
#include "game/modes/raids/air_drop_box.h"

#include "engine/physics/rigidbody.h"
#include "game/core/system_main.h"
#include "game/items/box_of_items.h"

namespace skerry::game {

void AirDropBox::onStart() {
    rb = object()->add<Rigidbody>();
    rb->freezeRotation = true;
    // More drag means a slower fall, so crates dropped together come down at different times.
    rb->drag = Random::range(1.5f, 2.5f);
    rb->mass = 10;
    rb->continuous = true;

    const auto chest = object()->add<BoxOfItems>();
    chest->cameFromAirDrop = true;
    chest->netBoxID = boxID;

    smoke = object()->findChild("WhiteSmoke");
    if (smoke) smoke->setActive(false);
}

void AirDropBox::onUpdate() {
    if (System_Main::isPaused()) return;
    if (!bLanded) {
        if (rb) watchForLanding();
        return;
    }
    if (timeToSmokeRemovalSeconds < 0) return;
    timeToSmokeRemovalSeconds -= Time::delta();
    if (timeToSmokeRemovalSeconds > 0) return;
    // Below 0 means that the smoke is done with, so the removal runs once.
    timeToSmokeRemovalSeconds = -1;
    if (smoke) smoke->destroy();
}

void AirDropBox::watchForLanding() {
    // The limit is on the squared speed, about 0.03 units a second. A crate is also at rest in the
    // moment it appears, so the stillness must last over 0.1 s; a single moving frame resets the
    // count.
    timeSinceNoVel = lengthSquared(rb->velocity()) < 0.001f ? timeSinceNoVel + Time::delta() : 0;
    if (timeSinceNoVel > 0.1f) land();
}

void AirDropBox::land() {
    bLanded = true;
    rb->destroy();
    if (smoke) smoke->setActive(true);
    if (!chute) return;
    chute->setParent(nullptr);
    chute->add<AnimateParachuteFall>();
}

void AirDropBox::describe(Fields<AirDropBox>& fields) {
    fields.add("chute", &AirDropBox::chute).add("timeToSmokeRemovalSeconds", &AirDropBox::timeToSmokeRemovalSeconds);
}

void AnimateParachuteFall::onUpdate() {
    if (System_Main::isPaused()) return;
    constexpr float kSinkSpeed = 5;
    object()->moveBy(kDown * kSinkSpeed * Time::delta());
    if (object()->position().y < -100) object()->destroy();
}

void ParachuteFallWithoutPlayer::onUpdate() {
    if (System_Main::isPaused()) return;
    constexpr float kSinkSpeed = 3;
    constexpr float kLifetime = 5;
    elapsedTime += Time::delta();
    // At 3 units a second the chute sinks about 15 units in its lifetime, unless it drops below
    // -10 first.
    if (elapsedTime > kLifetime) {
        object()->setActive(false);
        object()->destroy();
        setEnabled(false);
        return;
    }
    object()->moveBy(-object()->up() * kSinkSpeed * Time::delta());
    if (object()->position().y < -10) object()->destroy();
}

}  // namespace skerry::game
