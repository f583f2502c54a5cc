#pragma once

#include <array>
#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class ParticleSystem;
class Rigidbody;
}  // namespace skerry::engine

namespace skerry::game {

/// Plays a short particle effect wherever it is wanted, from a few copies that take turns.
class ParticleStream : public Component {
public:
    Ref<ParticleSystem> effect;  ///< The template.

    void StreamParticleAt(Vec3 v, Quat rot);

    static void describe(Fields<ParticleStream>& fields);
    void onCreate() override;

private:
    std::array<Ref<ParticleSystem>, 5> particlePool;
    std::size_t lastUsedPooledParticle = 0;
};

/// An ejected shell case.
class MyShell : public Component {
public:
    Ref<Rigidbody> rb;
    float timeout = 0;  ///< Seconds until it is free to be used again.

    void onUpdate() override;
};

/// Reuses the weapon manager's shell cases.
class MyShellPooler {
public:
    MyShellPooler();

    /// An inactive one, or a new one when all are in use.
    Ref<MyShell> getNextShell();
    Ref<MyShell> allocNextShell();

private:
    std::vector<Ref<MyShell>> shells;
};

}  // namespace skerry::game
