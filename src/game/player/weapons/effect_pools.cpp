/*
 * Keeps short-lived effects and shell cases ready for reuse, so that firing need not create
 * objects each time. Particle copies are taken strictly in turn, while a shell is free once its
 * object is inactive.
 */
#include "game/player/weapons/effect_pools.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/render/particles.h"
#include "game/player/weapons/weapon_manager.h"

namespace skerry::game {

void ParticleStream::describe(Fields<ParticleStream>& fields) {
    fields.add("effect", &ParticleStream::effect);
}

void ParticleStream::onCreate() {
    for (Ref<ParticleSystem>& copy : particlePool) {
        copy = instantiate(effect, object());
        // Stopped and cleared so that a fresh copy shows nothing until it is asked for.
        copy->stop();
        copy->clear();
    }
}

void ParticleStream::StreamParticleAt(Vec3 v, Quat rot) {
    // Goes 1, 2, 3, 4, 0 and round again. The sixth call takes the copy of the first, even if it
    // is still playing.
    lastUsedPooledParticle = (lastUsedPooledParticle + 1) % particlePool.size();
    ParticleSystem& next = *particlePool[lastUsedPooledParticle];
    if (!next.object()->isActiveSelf()) next.object()->setActive(true);
    next.stop();
    next.object()->setPose(v, rot);
    next.play();
}

void MyShell::onUpdate() {
    timeout -= Time::delta();
    // Being inactive is the mark getNextShell looks for. Whoever takes a shell must set timeout,
    // or it switches off again at its next update.
    if (timeout < 0) object()->setActive(false);
}

// Needs WeaponManager with its shell prefab in place, as allocNextShell reads both.
MyShellPooler::MyShellPooler() {
    constexpr int kShells = 100;
    for (int i = 0; i < kShells; ++i) allocNextShell()->object()->setActive(false);
}

Ref<MyShell> MyShellPooler::getNextShell() {
    const auto free = std::ranges::find_if(shells, [](const Ref<MyShell>& s) { return !s->object()->isActiveSelf(); });
    // A reused shell is handed out still inactive; the pool grows past 100 only when none is free.
    return free == shells.end() ? allocNextShell() : *free;
}

Ref<MyShell> MyShellPooler::allocNextShell() {
    const Ref<Object> casing = instantiate(WeaponManager::Singleton->pfb_shell, WeaponManager::Singleton->shellsParent);
    const Ref<MyShell> shell = casing->add<MyShell>();
    shell->rb = casing->add<Rigidbody>();
    return shells.emplace_back(shell);
}

}  // namespace skerry::game
