#include "game/characters/character_hide_aftertime.h"

#include "engine/physics/rigidbody.h"
#include "game/core/system_main.h"

namespace skerry::game {

void CharacterHideAftertime::onUpdate() {
    timeout -= Time::delta() * System_Main::gameSpeed;
    if (timeout < 0) hideCharacter();
}

void CharacterHideAftertime::hideCharacter() {
    // The meshes, and the bones with whatever they still hold or wear.
    for (const Ref<Object>& part : object()->children()) part->setActive(false);
    if (get<Rigidbody>()) object()->setActive(false);
    setEnabled(false);
    destroy();
}

}  // namespace skerry::game
