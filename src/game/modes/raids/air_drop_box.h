#pragma once

#include "game/prelude.h"

namespace skerry::engine {
class Rigidbody;
}  // namespace skerry::engine

namespace skerry::game {

/// A supply crate: it sinks under its parachute, becomes a chest, and marks where it landed with smoke.
class AirDropBox : public Component {
public:
    Ref<Object> chute;
    int boxID = 0;  ///< The chest's number in an online game.
    float timeToSmokeRemovalSeconds = 120;
    bool bLanded = false;

    void onStart() override;
    void onUpdate() override;
    static void describe(Fields<AirDropBox>& fields);

private:
    void watchForLanding();
    void land();

    Ref<Object> smoke;
    Ref<Rigidbody> rb;
    float timeSinceNoVel = 0;
};

/// Sinks the parachute of a landed crate out of sight.
class AnimateParachuteFall : public Component {
public:
    void onUpdate() override;
};

/// Sinks the parachute that a character has let go of.
class ParachuteFallWithoutPlayer : public Component {
public:
    void onUpdate() override;

private:
    float elapsedTime = 0;
};

}  // namespace skerry::game
