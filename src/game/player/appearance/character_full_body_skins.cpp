/*
 * Covers a figure's body with one texture and reads the choice back by comparing textures, since
 * the component keeps no record of the id. SetSkin turns an id into a texture and hands it to the
 * named body parts, and in some editions also to each skinned part whose name is not excluded.
 * GetSkinId walks the other way, from the texture shown to the first id that gives it.
 */
#include "game/player/appearance/character_full_body_skins.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/edition.h"

namespace skerry::game {
namespace {

using Skins = CharacterFullBodySkins;

/// In the order of the ids.
constexpr std::array kTextures{
    std::pair{"texRed", &Skins::texRed},       std::pair{"texBlue", &Skins::texBlue},
    std::pair{"texZombie", &Skins::texZombie}, std::pair{"texYellow", &Skins::texYellow},
    std::pair{"texBlack", &Skins::texBlack},   std::pair{"texOrange", &Skins::texOrange},
    std::pair{"texGreen", &Skins::texGreen},   std::pair{"texViolet", &Skins::texViolet},
    std::pair{"texBrown", &Skins::texBrown},   std::pair{"texGray", &Skins::texGray},
};

constexpr std::array kBodyParts{"tarvianv2body", "tarvianv2body_lowPoly", "Bunny_01", "ears"};
constexpr std::array kUnskinnedWords{"Wyplata", "Transfer", "Bags", "Armor", "Head", "Glasses", "Beard", "Mouth"};
constexpr int kIdsSearched = 32;

bool modelsHaveManyParts() {
    return isEdition(11, 13);
}

}  // namespace

void CharacterFullBodySkins::describe(Fields<Skins>& fields) {
    fields.add("texDefault", &Skins::texDefault).add("bodyMat", &Skins::bodyMat);
    for (const auto& [name, member] : kTextures) fields.add(name, member);
}

std::shared_ptr<Texture> CharacterFullBodySkins::PickTextureById(int id) const {
    // The id is the index into kTextures, so that table and SkinId must keep the same order: 3 is
    // kYellow and picks texYellow.
    if (id >= 0 && id < kSkinCount) return this->*kTextures[id].second;
    return id == kDefault || modelsHaveManyParts() ? texDefault : nullptr;
}

std::shared_ptr<Texture> CharacterFullBodySkins::pickTextureForTeam(AITeam team) const {
    if (team == AITeam::Zombies) return texZombie;
    // A team that is neither Zombies nor Reds gets the blue texture.
    return team == AITeam::Reds ? texRed : texBlue;
}

bool CharacterFullBodySkins::IsStringNameNotReskinnable(std::string_view name) {
    return std::ranges::any_of(kUnskinnedWords, [&](const char* word) { return contains(name, word); });
}

Ref<SkinnedMeshRenderer> CharacterFullBodySkins::part(std::string_view name) const {
    const Ref<Object> child = object()->findChild(name);
    // Null when the model has no such child. Callers rely on that to skip names that belong to
    // other models.
    return child ? child->get<SkinnedMeshRenderer>() : nullptr;
}

std::vector<Ref<SkinnedMeshRenderer>> CharacterFullBodySkins::reskinnableParts() const {
    auto parts = object()->getAllInChildren<SkinnedMeshRenderer>();
    std::erase_if(parts,
                  [](const SkinnedMeshRenderer* part) { return IsStringNameNotReskinnable(part->object()->name); });
    return parts;
}

void CharacterFullBodySkins::changeTextureIfNeeded(SkinnedMeshRenderer& renderer, std::shared_ptr<Texture> tex) const {
    if (!tex) tex = texDefault;
    if (renderer.sharedMaterial()->mainTexture() != tex) renderer.ownMaterial()->setMainTexture(std::move(tex));
}

void CharacterFullBodySkins::SetSkin(int id) {
    auto tex = PickTextureById(id);
    // Catches unknown ids that PickTextureById answered with null. If there is no default texture
    // either, the figure keeps what it wears.
    if (!tex) tex = texDefault;
    if (!tex) return;
    for (const char* name : kBodyParts) {
        if (const auto renderer = part(name)) changeTextureIfNeeded(*renderer, tex);
    }
    if (modelsHaveManyParts()) skinEveryPart(tex);
}

void CharacterFullBodySkins::skinEveryPart(const std::shared_ptr<Texture>& tex) const {
    const auto parts = reskinnableParts();
    // Needed for more than speed: parts.back() below must not be called on an empty list.
    if (parts.empty()) return;
    for (SkinnedMeshRenderer* renderer : parts) changeTextureIfNeeded(*renderer, tex);
    for (MeshRenderer* renderer : object()->getAllInChildren<MeshRenderer>()) {
        // The hat is a plain MeshRenderer, so the loop over skinned parts misses it. It borrows
        // the material of the last part, which has just been given the texture.
        if (renderer->object()->name == "Wizards_hat_01") renderer->setMaterial(parts.back()->ownMaterial());
    }
}

int CharacterFullBodySkins::skinIdOf(const SkinnedMeshRenderer& renderer) const {
    const auto shown = renderer.sharedMaterial()->mainTexture();
    for (int id = 0; id < kIdsSearched; ++id) {
        if (PickTextureById(id) == shown) return id;
    }
    return -1;
}

int CharacterFullBodySkins::GetSkinId() const {
    for (const char* name : {"tarvianv2body", "Bunny_01"}) {
        // The first body found settles the answer, even when its texture matches no id. The search
        // through the other parts is for models with neither child.
        if (const auto body = part(name)) return skinIdOf(*body);
    }
    for (const SkinnedMeshRenderer* renderer : reskinnableParts()) {
        if (const int id = skinIdOf(*renderer); id >= 0) return id;
    }
    return -1;
}

}  // namespace skerry::game
