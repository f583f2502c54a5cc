#pragma once

#include "game/prelude.h"

namespace skerry::game {

class Character;

/// Flies straight until it hits something or has flown for five seconds. It comes from the pool and returns to it.
class Rocket : public Component {
public:
    static inline Ray r{};  ///< Every rocket's last look ahead; they take turns with it.

    float speed = 1;   ///< Metres a second; set at each launch.
    Ref<Object> myFX;  ///< What is seen of it in flight.
    Ref<Character> owner;
    bool bImmediateExplode = false;

    /// Starts it from `origin` along `direction`.
    void launch(const Ray& path, Ref<Character> shooter, bool explodeAtOnce);

    static void describe(Fields<Rocket>& fields);
    void onUpdate() override;

private:
    void fly(float seconds);
    void explode(Vec3 point);
    void retire();

    float elapsedTime = 0;
    float dieTime = 0;  ///< From the explosion to the moment that it throws those it has killed; 0 in flight.
};

}  // namespace skerry::game
