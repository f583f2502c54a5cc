/*
 * Keeps the chosen model as the plain number of its enumerator, so changing the values of
 * CharacterType would change what stored preferences mean.
 */
#include "game/player/appearance/look_preferences.h"

#include "game/core/system_simply_data.h"

namespace skerry::game::look {

CharacterType storedModel() {
    return static_cast<CharacterType>(System_SimplyData::GetInt(kModel));
}

void storeModel(CharacterType model) {
    System_SimplyData::SetInt(kModel, static_cast<int>(model));
}

}  // namespace skerry::game::look
