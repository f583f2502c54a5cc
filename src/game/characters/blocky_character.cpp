/*
 * Picks the active skin variant, tints its materials and swaps zombie textures in and out. Colours
 * are remembered in fields, because ownMaterials reaches only the variant that is active at the
 * time of the call. A change of model therefore applies both colours again, and zombie textures go
 * onto whichever variant is active when the state is set.
 */
#include "game/characters/blocky_character.h"

#include <algorithm>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"

namespace skerry::game {
namespace {

constexpr std::string_view kZombieSuffix = "_Zombie_Skin";

/// "farmer" for "farmer_Zombie_Skin".
std::string_view humanNameOf(const Texture& zombie) {
    std::string_view name = zombie.name;
    // The suffix is cut off by length without being compared, so the names in zombieTextures must
    // really end in it.
    name.remove_suffix(std::min(name.size(), kZombieSuffix.size()));
    return name;
}

}  // namespace

void BlockyCharacter::describe(Fields<BlockyCharacter>& fields) {
    fields.add("skins", &BlockyCharacter::skins).add("zombieTextures", &BlockyCharacter::zombieTextures);
}

void BlockyCharacter::SetModel(int clothId) {
    const int count = static_cast<int>(skins.size());
    // With three skins, both 3 and -1 give 0. An empty list gives 0 too, which is why ownMaterials
    // tests for that before it indexes.
    currentModel = clothId >= 0 && clothId < count ? clothId : 0;
    for (int i = 0; i < count; ++i) skins[i]->setActive(i == currentModel);
    SetColor(skinColor, true);
    SetColor(clothesColor, false);
}

void BlockyCharacter::SetRandomModel() {
    SetModel(Random::range(0, static_cast<int>(skins.size())));
}

void BlockyCharacter::SetSkinColor(Color color) {
    skinColor = color;
    SetColor(color, true);
}

void BlockyCharacter::setClothesColor(Color color) {
    clothesColor = color;
    SetColor(color, false);
}

void BlockyCharacter::SetColor(Color color, bool bSkin) {
    for (const auto& material : ownMaterials()) {
        if (contains(material->name, "Skin") == bSkin) material->setColor(color);
    }
}

void BlockyCharacter::setModelAndSkinColorFromPrefs() {
    // SetModel comes second because it repaints the variant it activates from the colour stored
    // here.
    SetSkinColor(System_Main::SkinColorIdToColor(System_SimplyData::GetInt("skin_color_id")));
    SetModel(System_SimplyData::GetInt("cloth_model"));
}

void BlockyCharacter::setZombieState(bool bz) {
    // Undoing the last swap first lets the matching below start from human textures, even when
    // this is called twice with true. The exchange leaves the map empty for the new records.
    for (const auto& [material, texture] : std::exchange(originalTextures, {})) material->setMainTexture(texture);
    if (!bz) return;
    for (const auto& material : ownMaterials()) {
        const std::shared_ptr<Texture> human = material->mainTexture();
        const auto replaces = [&](const auto& zombie) { return human && contains(human->name, humanNameOf(*zombie)); };
        const auto zombie = std::ranges::find_if(zombieTextures, replaces);
        // A material whose texture has no zombie counterpart keeps its look and is not recorded.
        if (zombie == zombieTextures.end()) continue;
        originalTextures.emplace(material, human);
        material->setMainTexture(*zombie);
    }
}

std::vector<std::shared_ptr<Material>> BlockyCharacter::ownMaterials() {
    const Ref<SkinnedMeshRenderer> mesh = skins.empty() ? nullptr : skins[currentModel]->get<SkinnedMeshRenderer>();
    return mesh ? mesh->ownMaterials() : std::vector<std::shared_ptr<Material>>{};
}

}  // namespace skerry::game
