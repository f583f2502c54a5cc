#pragma once

#include "game/prelude.h"

namespace skerry::engine {
class LineRenderer;
}  // namespace skerry::engine

namespace skerry::game {

/// Flies to a point and lowers a rope there. It starts inactive. Its model's nose points backwards.
class Heli : public Component {
public:
    static inline Ref<Heli> Singleton;

    float heliSpeed = 10;  ///< Metres a second.
    bool moving = false;
    Vec3 tg;
    bool hasStartedEvacuation = false;  ///< Until the rope has reached the player.

    void setPosition(Vec3 v);
    void goToEvacuationPoint(Vec3 newTarget);
    /// Appears and flies off.
    void onPlayerStarted();

    void onCreate() override;
    void onPhysicsStep() override;

private:
    void fly(Vec3 way);
    void lowerRope();

    Ref<Object> rotor;
    Ref<Object> line;
    Ref<LineRenderer> lr;
};

class EvacuationHeliManager : public Component {
public:
    static inline Ref<EvacuationHeliManager> Singleton;

    Ref<Heli> pfb_heli;

    /// Called when a generated island is ready.
    static void onWorldTerrainLoaded();
    void spawnHeliAndSendTo(Vec3 p);

    void onStart() override;
    static void describe(Fields<EvacuationHeliManager>& fields);
};

}  // namespace skerry::game
