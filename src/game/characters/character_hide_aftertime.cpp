/*
 * Counts down a timeout, then switches off the body's skinned meshes and rigidbodies and removes
 * this component, leaving the character itself in place.
 */
#include "game/characters/character_hide_aftertime.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/core/system_main.h"

namespace skerry::game {

void CharacterHideAftertime::onUpdate() {
    // At a `gameSpeed` of 2 the timeout is used up twice as fast.
    timeout -= Time::delta() * System_Main::gameSpeed;
    if (timeout < 0) hideCharacter();
}

void CharacterHideAftertime::hideCharacter() {
    for (const Ref<SkinnedMeshRenderer>& mesh : object()->getAllInChildren<SkinnedMeshRenderer>()) {
        mesh->setEnabled(false);
        mesh->object()->setActive(false);
    }
    for (const Ref<Rigidbody>& body : object()->getAllInChildren<Rigidbody>()) body->object()->setActive(false);
    setEnabled(false);
    destroy();
}

}  // namespace skerry::game
