/*
 * Lets the player of edition 10 pick one of two models before a choice has been stored. At the
 * start both models are posed on their stages, and the cameras there supply the pictures for the
 * portraits. The canvas stays hidden until the update finds that a choice is due and the main menu
 * is released. A pick is stored, closes the window and reaches GarageController through its shared
 * wantedChType.
 */
#include "game/player/appearance/ui_char_chooser.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/characters_manager.h"
#include "game/core/edition.h"
#include "game/core/system_simply_data.h"
#include "game/player/appearance/character_full_body_skins.h"
#include "game/player/appearance/garage_controller.h"
#include "game/player/appearance/look_preferences.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {

void System_CharChooser::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_CharChooser");
}

void UI_CharChooser::describe(Fields<UI_CharChooser>& fields) {
    fields.add("char1point", &UI_CharChooser::char1point)
        .add("char2point", &UI_CharChooser::char2point)
        .add("RTWorld1", &UI_CharChooser::RTWorld1)
        .add("RTWorld2", &UI_CharChooser::RTWorld2)
        .add("portrait1", &UI_CharChooser::portrait1)
        .add("portrait2", &UI_CharChooser::portrait2)
        .operation("SetBunnyChar", &UI_CharChooser::SetBunnyChar)
        .operation("SetPlombusChar", &UI_CharChooser::SetPlombusChar);
}

void UI_CharChooser::onCreate() {
    get<Canvas>()->setEnabled(false);
}

void UI_CharChooser::onStart() {
    for (const auto& [stage, portrait] : {std::pair{RTWorld1, portrait1}, {RTWorld2, portrait2}}) {
        stage->setActive(true);
        // The portrait shows the camera's target texture itself, so each stage needs a camera
        // among its children.
        portrait->get<RawImage>()->texture = stage->getInChildren<Camera>()->target;
    }
    char2 = putOnStage(CharacterType::Plombus, *char2point, CharacterFullBodySkins::kRed, 0.22f);
    char1 = putOnStage(CharacterType::Bunny, *char1point, CharacterFullBodySkins::kBrown, 1);
}

Ref<Object> UI_CharChooser::putOnStage(CharacterType model, Object& point, int skin, float scale) {
    const Ref<Object> figure = CharactersManager::instance->spawnCharacter(model, point.position(), false, false);
    const Ref<Character> character = figure->get<Character>();
    SetLayer(Layers::named("RenderTarget_Inventory"), *figure);
    GarageController::makeStatue(*character, CharacterState::CustomAnim1);
    character->SetSkin(skin);
    figure->get<CharacterAnimator>()->doNotFreezeAnimation = true;
    figure->setParent(&point);
    // Scale and position are local to the stage point, so they are set after the figure has become
    // its child.
    figure->setLocalScale(Vec3(scale));
    figure->setAngles({0, 165, 0});
    figure->setLocalPosition(kZero);
    return figure;
}

void UI_CharChooser::onUpdate() {
    // Once the window is open there is nothing left to wait for; from here only choose closes it.
    if (wasWindowShown) return;
    // With another edition or a stored choice, the whole object is switched off, which also ends
    // these updates. Otherwise the test repeats until the menu is released.
    if (!isEdition(10) || System_SimplyData::GetInt(look::kModelWasSet) == 1) {
        object()->setActive(false);
    } else if (UI_MainMenu::bIsReleased) {
        wasWindowShown = true;
        get<Canvas>()->setEnabled(true);
    }
}

void UI_CharChooser::choose(CharacterType model) {
    look::storeModel(model);
    // The flag keeps this window from opening again and stops GarageController::onCreate from
    // storing the default over the pick.
    System_SimplyData::SetInt(look::kModelWasSet, 1);
    object()->setActive(false);
    System_UINotification::SafeShow("You can change your Character in Apparel tab.");
    GarageController::wantedChType = model;
}

}  // namespace skerry::game
