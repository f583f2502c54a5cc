/*
 * Gives a model its look by changing material properties on three lists of renderers: one colour
 * is drawn at start and set on all three, and the zombie state later swaps their skin textures.
 */
#include "game/player/appearance/character_colors_sci_fi.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/modes/ai/character_ai.h"

namespace skerry::game {

void CharacterColorsSciFi::describe(Fields<CharacterColorsSciFi>& fields) {
    fields.add("legs", &CharacterColorsSciFi::legs)
        .add("torsos", &CharacterColorsSciFi::torsos)
        .add("heads", &CharacterColorsSciFi::heads)
        .add("texture_zombie_legs", &CharacterColorsSciFi::texture_zombie_legs)
        .add("texture_zombie_torso", &CharacterColorsSciFi::texture_zombie_torso)
        .add("texture_zombie_head", &CharacterColorsSciFi::texture_zombie_head);
}

void CharacterColorsSciFi::onStart() {
    // Drawn once, before the loop, so that legs, torsos and heads start in the same colour.
    const Color color = CharacterAI::getRandomColor();
    for (const Parts* list : {&legs, &torsos, &heads}) setListColor(*list, color);
}

void CharacterColorsSciFi::setListColor(const Parts& list, Color c) {
    for (const auto& renderer : list) renderer->ownMaterial()->setColor("_MaskedColorB", c);
}

void CharacterColorsSciFi::setListImage(const Parts& list, const std::shared_ptr<Texture>& t) {
    for (const auto& renderer : list) renderer->ownMaterial()->setTexture("_SkinTex", t);
}

void CharacterColorsSciFi::setZombieState(bool b) {
    if (!b) return;
    // Just the skin texture changes from here on. The colour in _MaskedColorB stays as it was last
    // set.
    setListImage(legs, texture_zombie_legs);
    setListImage(torsos, texture_zombie_torso);
    setListImage(heads, texture_zombie_head);
}

}  // namespace skerry::game
