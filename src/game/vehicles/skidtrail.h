#pragma once

#include "game/prelude.h"

namespace skerry::engine {
class ParticleSystem;
class WheelCollider;
}  // namespace skerry::engine

namespace skerry::game {

/// Lays a mark behind a wheel for as long as it slips.
class Skidtrail : public Component {
public:
    Ref<ParticleSystem> skidParticles;
    Ref<WheelCollider> wc;   ///< Unless it is set, the one that assembly puts on this object.
    bool isSkiding = false;  ///< The wheel slipped in the last frame.

    /// A mark is being laid.
    bool skidding() const { return m_SkidTrail != nullptr; }

    void onStart() override;
    void onUpdate() override;
    static void describe(Fields<Skidtrail>& fields);

private:
    bool isSlipping() const;
    void startSkidTrail();
    void endSkidTrail();

    Ref<Object> m_SkidTrail;
};

}  // namespace skerry::game
