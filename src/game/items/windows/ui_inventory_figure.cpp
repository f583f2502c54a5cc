#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/characters/blocky_character.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/characters_manager.h"
#include "game/core/edition.h"
#include "game/items/windows/ui_inventory.h"
#include "game/modes/round/game_mode_base.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/appearance/character_full_body_skins.h"
#include "game/player/appearance/look_preferences.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

/// A new character's own start-up dresses it too, so the stored look is put on for this many frames.
constexpr int kDressingFrames = 10;

Ref<Character> player() {
    return PlayerCharacter::Singleton ? PlayerCharacter::Singleton->ch : nullptr;
}

bool isBunny(const Character& figure) {
    return contains(figure.object()->name, "bunny");
}

bool isBromps(const Character& figure) {
    return figure.isBromps() || figure.ca->bBrompels();
}

/// Only these figures wear the player's full-body skin.
bool wearsFullBodySkin(const Character& figure) {
    return isBunny(figure) || figure.isPlombus() || isBromps(figure);
}

float scaleFor(const Character& figure) {
    if (isEdition(6)) return 1.75f;
    if (isBunny(figure)) return 1;
    if (figure.isPlombus()) return 0.22f;
    if (isBromps(figure)) return isEdition(10) ? 0.22f : 0.32f;
    return 1;
}

void strikeIdlePose(Character& figure) {
    figure.enableAnimationOverride();
    figure.setAnimation(CharacterState::UnarmedIdle);
    figure.setTorsoAnimation(CharacterTorsoState::Unarmed);
    figure.setBAllowHeadLook(false);
}

void takePlayersSkin(Character& figure) {
    if (!player()) return;
    if (const auto skins = player()->get<CharacterFullBodySkins>()) figure.SetSkin(skins->GetSkinId());
}

void dressAsStored(CharacterClothes& clothes) {
    clothes.setFromPrefs();
    // Without a player there is no team to go by, and the figure keeps a living skin.
    const bool isZombie = player() && player()->isZombie();
    clothes.SetSkinTexture(isZombie ? 1 : 0);
    clothes.SetEyesColor(isZombie ? Color::red : Color::white);
}

void dressFromPreferences(CharacterClothes& clothes) {
    clothes.setFromPrefs();
    if (!isEdition(3) || !player()) return;
    if (player()->team == AITeam::Reds) clothes.setFyndleBodyColor(Character::teamColor_red);
    if (player()->team == AITeam::Blues) clothes.setFyndleBodyColor(Character::teamColor_blue);
}

/// The figure's character counts itself into the round as it starts; by the next frame it has gone again.
Task recountOnceTheFigureIsGone() {
    co_await nextFrame();
    GameMode_Base::recount();
}

}  // namespace

void UI_Inventory::showPresentationCharacter() {
    RTWorld->setActive(true);
    portrait->texture = RTWorld->getInChildren<Camera>()->target;
}

void UI_Inventory::makePresentationCharacter() {
    equipmentChrGO =
        CharactersManager::instance->spawnCharacter(look::storedModel(), characterPoint->position(), false, false);
    SetLayer(Layers::named("RenderTarget_Inventory"), *equipmentChrGO);
    Character& figure = *equipmentChrGO->get<Character>();
    // It is a picture, and no part of the game. Both go at the end of the frame, after what follows.
    figure.destroy();
    if (const auto controller = figure.get<CharacterController>()) controller->destroy();
    // Obvious fault: the count line would go on counting the figure, one too many, until the next kill or spawn.
    startTask(recountOnceTheFigureIsGone());

    strikeIdlePose(figure);
    equipmentChrGO->setParent(characterPoint);
    figure.ca->doNotFreezeAnimation = true;
    equipmentChrGO->setLocalScale(Vec3(scaleFor(figure)));
    if (!isEdition(6) && wearsFullBodySkin(figure)) takePlayersSkin(figure);
    equipmentChrGO->setLocalPose(kZero, euler(0, 180, 0));

    if (const auto addons = figure.get<CharacterAddons>()) addons->setupPlayerAddons();
    if (const auto blocky = equipmentChrGO->get<BlockyCharacter>()) blocky->setModelAndSkinColorFromPrefs();
    if (const auto clothes = equipmentChrGO->get<CharacterClothes>()) dressAsStored(*clothes);
}

void UI_Inventory::internalSetPresentationCharacterLookFromPrefs() {
    if (!equipmentChrGO) return;
    if (const auto blocky = equipmentChrGO->get<BlockyCharacter>()) blocky->setModelAndSkinColorFromPrefs();
    if (const auto clothes = equipmentChrGO->get<CharacterClothes>()) dressFromPreferences(*clothes);
}

void UI_Inventory::SetLayer(int newLayer, Object& trans) {
    trans.setLayer(newLayer);
    for (const Ref<Object>& child : trans.children()) SetLayer(newLayer, *child);
}

Task UI_Inventory::garageSetPresentationCharacterLookFromPrefs() {
    for (int frame = 0; frame < kDressingFrames; ++frame) {
        internalSetPresentationCharacterLookFromPrefs();
        co_await nextFrame();
    }
}

}  // namespace skerry::game
