#pragma once

#include <string>
#include <string_view>

#include "game/characters/character_type.h"

/// The preference keys that hold the player's look. Every value is a whole number, and 0 until it is written.
namespace skerry::game::look {

/// Something that is chosen from a list, and the cloth palette id of its colour.
struct ChoiceKeys {
    std::string choice;
    std::string color;
};

/// Indices into the lists of `CharacterClothes`; -1 for nothing.
inline const ChoiceKeys kShirt{"cloth_shirt", "cloth_shirt_colorId"};
inline const ChoiceKeys kLegs{"cloth_legs", "cloth_legs_colorId"};
inline const ChoiceKeys kShoes{"cloth_shoes", "cloth_shoes_colorId"};
/// The variant of the blocky model. Nothing reads its colour.
inline const ChoiceKeys kBlockyModel{"cloth_model", "cloth_model_colorId"};

/// The index within one category of `CharacterAddons`; 0 for nothing.
inline ChoiceKeys addonKeys(int category) {
    return {"addon_" + std::to_string(category), "addon_color_" + std::to_string(category)};
}

inline constexpr std::string_view kSkinColor = "skin_color_id";
inline constexpr std::string_view kSkin = "skin_id";  ///< An id of `CharacterFullBodySkins`.
inline constexpr std::string_view kModel = "model_id";
inline constexpr std::string_view kModelWasSet = "was_model_id_set";

CharacterType storedModel();
void storeModel(CharacterType model);

}  // namespace skerry::game::look
