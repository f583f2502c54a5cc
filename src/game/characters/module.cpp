/*
 * Hands the character component classes to the engine in one call, so installing this module is a
 * single step.
 */
#include "game/characters/blocky_character.h"
#include "game/characters/character.h"
#include "game/characters/character_accessories.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_audio.h"
#include "game/characters/character_contacts.h"
#include "game/characters/character_input.h"
#include "game/characters/characters_manager.h"
#include "game/characters/prop_camo.h"
#include "game/characters/ui_anims_win.h"
#include "game/modules.h"

namespace skerry::game {

void installCharacters() {
    // Each class is named separately, since one header may supply two: ui_anims_win.h gives both
    // UI_AnimsWin and UI_AnimItem.
    registerComponents<Character, CharacterInput, CharacterAnimator, CharacterAudio, CharactersManager,
                       CharacterTypeInfo, CharacterPushing, CharacterPlatformsSupport, PropCamo, BlockyCharacter,
                       GhostController, AttachmentTester, CharacterDebugText, UI_AnimsWin, UI_AnimItem>();
}

}  // namespace skerry::game
