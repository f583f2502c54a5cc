/*
 * Dresses a character for its team, the game mode and the player's saved choices.
 * `setupSkinForTeamIfRequired` runs the steps in order, and a later step can overwrite an earlier
 * one. The steps look for components on the body, such as clothes, blocky model, armour or
 * full-body skins, and pass over those it lacks. Online, `applyOnlineLook` may settle the look
 * early. Apart from this, the code makes full-body models translucent and hides the third-person
 * renderers, keeping the hidden ones in `disablesForFPSView` until they are restored.
 */
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/characters/blocky_character.h"
#include "game/characters/character.h"
#include "game/characters/character_editions.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/net_game.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/appearance/character_colors_sci_fi.h"
#include "game/player/appearance/character_full_body_skins.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

// Skins of the full-body models.
constexpr int kHumanSkin = 0;
constexpr int kZombieSkin = 2;
constexpr int kNumberedSkins = 10;
constexpr int kDefaultSkin = 100;

/// The skin colours that those without a team wear on their clothes.
constexpr std::array kTeamlessColorIds{3, 4, 5, 6, 7, 10, 8, 9, 11, 12, 15};
constexpr Color kInvisibleTint = Color::bytes(255, 255, 255, 163);

Color colorOf(AITeam team) {
    switch (team) {
        case AITeam::Reds: return Character::teamColor_red;
        case AITeam::Zombies: return Color::black;
        // Drawn anew on each call, so a caller that needs matching parts must keep the result.
        case AITeam::None: return System_Main::SkinColorIdToColor(Random::pick(kTeamlessColorIds));
        default: return Character::teamColor_blue;
    }
}

bool givesRandomSkins() {
    using enum AIGameMode;
    return GameMode_Base::isAnyMode({Deathmatch, AllVsPlayer, MazeGame, DropOutGame, ParachutesAttack});
}

bool letsPlayerChooseSkin() {
    using enum AIGameMode;
    return GameMode_Base::isAnyMode({Deathmatch, AllVsPlayer, MazeGame, DropOutGame, TankAttack, Arena,
                                     SnipersAllVsPlayer, BaseBuilding, OceanSurvival});
}

/// Whether the player has no team mates to be recognised by.
bool playerFightsAlone() {
    using enum AIGameMode;
    if (NetGame::isOnline()) return !NetGame::isTeamGame();
    return GameMode_Base::isEveryoneUnitedAgainstPlayer() ||
           GameMode_Base::isAnyMode({Deathmatch, MazeGame, DropOutGame, Arena});
}

int chosenSkin() {
    return System_SimplyData::GetInt("skin_id");
}

void showZombieFace(CharacterClothes& clothes, bool zombie) {
    clothes.SetSkinTexture(zombie ? 1 : 0);
    clothes.SetEyesColor(zombie ? Color::red : Color::white);
}

void dressInTeamColor(CharacterClothes& clothes, Color color) {
    // The random clothes come first so that the colours set afterwards stay. A Fyndle body takes
    // one body colour and skips the garments.
    clothes.SetRandomClothes();
    if (clothes.bFyndle) return clothes.setFyndleBodyColor(color);
    clothes.setShirtSupportingColors();
    clothes.setLegsSupportingColors();
    clothes.setLegsColor(color);
    clothes.setShirtColor(color);
    clothes.setShoesColor(color);
}

/// Empty for the modular human, whose look is made of its clothes.
Ref<CharacterFullBodySkins> fullBodySkinsOf(const Object& body) {
    const Ref<CharacterFullBodySkins> skins = body.get<CharacterFullBodySkins>();
    // A body with a `bb_male_Spine` counts as modular even when it carries the skins component.
    return skins && !body.findDescendant("bb_male_Spine") ? skins : nullptr;
}

/// The body's own copies of its materials whose names begin with one of `prefixes`.
std::vector<std::shared_ptr<Material>> ownMaterialsNamed(const Object& body, std::span<const std::string> prefixes) {
    std::vector<std::shared_ptr<Material>> found;
    for (const Ref<SkinnedMeshRenderer>& mesh : body.getAllInChildren<SkinnedMeshRenderer>()) {
        for (std::size_t slot = 0; slot < mesh->materials.size(); ++slot) {
            // The shared material is read for the test, so a copy is requested for matching slots
            // alone and the others stay shared. The prefix `BrompsMat` accepts `BrompsMat_2` but
            // not `OldBrompsMat`.
            const std::string& name = mesh->sharedMaterial(slot)->name;
            if (std::ranges::none_of(prefixes, [&](const auto& prefix) { return name.starts_with(prefix); })) continue;
            found.push_back(mesh->ownMaterial(slot));
        }
    }
    return found;
}

}  // namespace

void Character::setupSkinForTeamIfRequired() {
    if (myPC && !NetGame::isOnline() && GameMode_Base::isMode(AIGameMode::BaseBuilding)) return;
    if (const Ref<BlockyCharacter> blocky = get<BlockyCharacter>(); blocky && myPC && usesBlockyCharacters()) {
        blocky->setModelAndSkinColorFromPrefs();
    }
    if (usesFyndleCharacters()) setTeamColors();
    // A true result ends the setup here, so the team textures below cannot cover the player's
    // chosen skin.
    if (NetGame::isOnline() && applyOnlineLook()) return;

    applyBlockyTeamLook();
    applyFullBodyTextures();
    // Runs after the textures so that the player's choice replaces a random or team one.
    if (bLocalPlayer && !isZombie() && letsPlayerChooseSkin()) SetSkin(chosenSkin());
    if (usesSciFiCharacters()) setZombieSkinIfNeeded();
}

// Returns true in one case: no clothes component, and neither a zombie nor a team game. The local
// player then wears the chosen skin and others keep theirs. In the remaining cases the caller goes
// on with its shared steps.
bool Character::applyOnlineLook() {
    if (const Ref<CharacterClothes> clothes = get<CharacterClothes>()) {
        if (NetGame::isTeamGame()) setTeamColors();
        if (NetGame::isZombieGame() && isZombie()) showZombieFace(*clothes, true);
    } else if (NetGame::isZombieGame()) {
        SetSkin(isZombie() ? kZombieSkin : kHumanSkin);
    } else if (!NetGame::isTeamGame()) {
        if (bLocalPlayer) SetSkin(chosenSkin());
        return true;
    }
    return false;
}

void Character::applyBlockyTeamLook() {
    const Ref<BlockyCharacter> blocky = get<BlockyCharacter>();
    if (!blocky) return;
    if (isZombie()) blocky->setZombieState(true);
    if (team != AITeam::Blues && team != AITeam::Reds) return;
    // A zombie on Blues or Reds loses the state set above and gets the team's clothes; on another
    // team it keeps the state.
    blocky->setZombieState(false);
    blocky->setClothesColor(team == AITeam::Blues ? Color::blue : Color::red);
}

void Character::applyFullBodyTextures() {
    const Ref<CharacterFullBodySkins> skins = fullBodySkinsOf(*object());
    if (!skins) return;
    std::vector<std::string> names{"GruloMat", "BrompsMat", "bunny_material"};
    if (skins->bodyMat) names.push_back(skins->bodyMat->name);

    const bool random = team == AITeam::None || givesRandomSkins();
    for (const auto& material : ownMaterialsNamed(*object(), names)) {
        // Random bodies draw once per material, so two materials of one body can differ. A missing
        // texture falls back to skin 100.
        const auto texture =
            random ? skins->PickTextureById(Random::range(0, kNumberedSkins)) : skins->pickTextureForTeam(team);
        material->setMainTexture(texture ? texture : skins->PickTextureById(kDefaultSkin));
    }
}

void Character::setTeamColors() {
    // Read once so that armour, blocky clothes and garments share the colour even when it is
    // random.
    const Color color = colorOf(team);
    if (const Ref<CharacterColorsSciFi> armour = get<CharacterColorsSciFi>()) {
        armour->setLegsColor(color);
        armour->setTorsoColor(color);
        armour->setHeadColor(color);
    }
    if (const Ref<BlockyCharacter> blocky = get<BlockyCharacter>()) blocky->setClothesColor(color);
    const Ref<CharacterClothes> clothes = get<CharacterClothes>();
    if (!clothes) return;
    dressInTeamColor(*clothes, color);

    if (!myPC || !usesFyndleCharacters()) return;
    // The saved look replaces the random clothes just put on, then the team colour goes over it. A
    // player without team mates gets the saved skin colour last.
    clothes->setFromPrefs();
    clothes->setFyndleBodyColor(color);
    if (playerFightsAlone()) setPlayerSkinColorFromPrefsFYNDLE();
}

void Character::setPlayerSkinColorFromPrefsFYNDLE() {
    const Ref<CharacterClothes> clothes = get<CharacterClothes>();
    if (!clothes) return;
    clothes->setFromPrefs();
    clothes->setFyndleBodyColor(System_Main::SkinColorIdToColor(System_SimplyData::GetInt("skin_color_id")));
}

// Works in both directions, so a character that stops being a zombie gets its human look back.
void Character::setZombieSkinIfNeeded() {
    if (const Ref<CharacterClothes> clothes = get<CharacterClothes>()) showZombieFace(*clothes, isZombie());
    if (const Ref<BlockyCharacter> blocky = get<BlockyCharacter>()) blocky->setZombieState(isZombie());
    if (const Ref<CharacterColorsSciFi> armour = get<CharacterColorsSciFi>()) armour->setZombieState(isZombie());
}

void Character::setRandomSkin() {
    if (const Ref<CharacterFullBodySkins> skins = get<CharacterFullBodySkins>()) skins->SetRandomSkin();
}

void Character::SetSkin(int id) {
    if (const Ref<CharacterFullBodySkins> skins = get<CharacterFullBodySkins>()) skins->SetSkin(id);
}

void Character::SetTransparencyMode(bool state) {
    if (!fullBodySkinsOf(*object())) return;
    const auto shader = Shader::find(state ? "VOSQ/Zone" : "MatCap/Vertex/Textured Lit");
    const std::array<std::string, 2> names{"BrompsMat", "GruloMat"};
    for (const auto& material : ownMaterialsNamed(*object(), names)) {
        if (shader) material->shader = shader;
        if (state) {
            // The two shaders are tinted through different properties: `_Col` while translucent,
            // the main colour when restored.
            material->setColor("_Col", kInvisibleTint);
        } else {
            material->setColor(Color::white);
        }
    }
}

bool Character::isUsingTPPView() const {
    return !myPC || !myPC->bPreparedForFPSView;
}

void Character::hideThirdPersonMeshes(bool bSkipProp) {
    // Renderers that were already off are not listed, so restoring will not switch them on. For
    // the same reason, restore before hiding again: a second call drops the old list, and its
    // renderers would stay off.
    disablesForFPSView.clear();
    for (const Ref<Renderer>& renderer : object()->getAllInChildren<Renderer>()) {
        if (!renderer->isEnabled() || (bSkipProp && isAttachedToCurProp(renderer->object()))) continue;
        renderer->setEnabled(false);
        disablesForFPSView.push_back(renderer);
    }
}

void Character::restoreHiddenThirdPersonMeshes() {
    // Taking the list leaves it empty, so a second call changes nothing. References that have
    // become empty meanwhile are skipped.
    for (const Ref<Renderer>& renderer : std::exchange(disablesForFPSView, {})) {
        if (renderer) renderer->setEnabled(true);
    }
}

}  // namespace skerry::game
