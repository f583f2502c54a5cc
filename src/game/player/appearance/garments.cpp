/*
 * Shows and hides the meshes of garments, heads and bodies at the wanted level of detail, and
 * colours the garments. A variation asks its owning submesh to show a mesh, takes the renderer of
 * that mesh and writes colour and texture to it as overrides. It remembers both values, so they
 * can be set before a renderer is known and are written once the garment is shown.
 */
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/characters/characters_manager.h"
#include "game/player/appearance/character_clothes.h"

namespace skerry::game {

void CharacterHeadMesh::describe(Fields<CharacterHeadMesh>& fields) {
    fields.add("highPoly", &CharacterHeadMesh::highPoly).add("lowPoly", &CharacterHeadMesh::lowPoly);
}

void CharacterBodyMesh::describe(Fields<CharacterBodyMesh>& fields) {
    fields.inherit<CharacterHeadMesh>().add("sleeves", &CharacterBodyMesh::sleeves);
}

void CharacterSubmesh::describe(Fields<CharacterSubmesh>& fields) {
    fields.inherit<CharacterHeadMesh>()
        .add("name", &CharacterSubmesh::name)
        .add("clothType", &CharacterSubmesh::clothType)
        .add("sleeve", &CharacterSubmesh::sleeve)
        .add("variations", &CharacterSubmesh::variations);
}

void CharacterClothVariation::describe(Fields<CharacterClothVariation>& fields) {
    fields.add("name", &CharacterClothVariation::name)
        .add("description", &CharacterClothVariation::description)
        .add("mat", &CharacterClothVariation::mat)
        .add("tex", &CharacterClothVariation::tex)
        .add("supportColors", &CharacterClothVariation::supportColors)
        .add("price", &CharacterClothVariation::price)
        .add("active", &CharacterClothVariation::active);
}

Ref<Object> CharacterHeadMesh::show(CharDetailLevel level) const {
    // A lone mesh is used at either level: with only lowPoly, high is false even for
    // CharDetailLevel::High, and with only highPoly it is true even at low detail. The level
    // decides only if both exist. With neither, the result is null.
    const bool high = !lowPoly || (highPoly && level == CharDetailLevel::High);
    if (highPoly) highPoly->setActive(high);
    if (lowPoly) lowPoly->setActive(!high);
    return high ? highPoly : lowPoly;
}

void CharacterHeadMesh::hide() const {
    if (highPoly) highPoly->setActive(false);
    if (lowPoly) lowPoly->setActive(false);
}

SleeveMode CharacterClothVariation::getSleeveMode() const {
    return owner->sleeve;
}

void CharacterClothVariation::setVisible(bool vis, CharDetailLevel level) {
    bVisible = vis;
    if (!vis) {
        // The renderer and the colour are kept while hidden, so showing the garment again needs no
        // new call to SetColor.
        owner->hide();
        return;
    }
    // Ambiguous: "its renderer kept" at low detail may mean the low mesh's or the last one; as the reverse of the
    // high case reads, the low mesh's renderer is kept.
    if (const Ref<Object> shown = owner->show(level)) skinnedRenderer = shown->get<SkinnedMeshRenderer>();
    if (skinnedRenderer && CharactersManager::instance)
        skinnedRenderer->setMaterial(CharactersManager::instance->baseClothMat);
    // Overrides belong to a renderer, and the level may just have brought in another one, so the
    // remembered colour and texture are written again.
    SetColor(color);
}

void CharacterClothVariation::SetColor(Color c) {
    // Without supportColors any requested colour is replaced by white, and white is also what is
    // remembered.
    color = supportColors ? c : Color::white;
    UpdateMatPropertyBlock();
}

void CharacterClothVariation::SetTex(std::shared_ptr<Texture> texture) {
    tex = std::move(texture);
    UpdateMatPropertyBlock();
}

void CharacterClothVariation::UpdateMatPropertyBlock() const {
    if (!skinnedRenderer) return;
    skinnedRenderer->overrides.setColor("_ClothColor", color);
    if (tex) skinnedRenderer->overrides.setTexture("_ClothTex", tex);
}

}  // namespace skerry::game
