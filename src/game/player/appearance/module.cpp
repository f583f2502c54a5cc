/*
 * Hands the component classes behind the player's look to registerComponents in one call, grouped
 * as clothes, add-ons, skins and colours, then the garage and the model chooser, then the apparel
 * page with its entries and colour picker.
 */
#include "game/modules.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/appearance/character_colors_sci_fi.h"
#include "game/player/appearance/character_full_body_skins.h"
#include "game/player/appearance/cloth_color_picker.h"
#include "game/player/appearance/content_character.h"
#include "game/player/appearance/garage_controller.h"
#include "game/player/appearance/ui_char_chooser.h"

namespace skerry::game {

void installAppearance() {
    registerComponents<CharacterClothes, CharacterAddons, CharacterFullBodySkins, CharacterColorsSciFi>();
    registerComponents<GarageController, UI_CharChooser>();
    registerComponents<Content_Character, ClothViewItem, ClothColorPicker>();
}

}  // namespace skerry::game
