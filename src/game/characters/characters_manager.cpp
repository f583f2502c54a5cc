/*
 * Builds complete characters from the list of model templates. spawnCharacter settles the type,
 * finds a template, copies and scales it, then adds input, Character, audio and animation and
 * links them to each other. The local player also gets a collision capsule, the player component
 * and, if there is none yet, a main camera. The manager makes itself reachable through a shared
 * instance when it is created.
 */
#include "game/characters/characters_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_audio.h"
#include "game/characters/character_contacts.h"
#include "game/characters/character_input.h"
#include "game/core/display/auto_camera_updater.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_simply_data.h"
#include "game/layers.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

// In degrees.
constexpr float kSteepestWalkableSlope = 55;
/// Bots give the player a wider berth than the capsule needs.
constexpr float kObstacleMargin = 1.5f;

/// The measures are divided by the object's final scale, so that every model gets the same capsule.
void addPlayerCapsule(Object& body, float scale) {
    // The object's scale multiplies these sizes again: at scale 2 the height is set to half, and
    // the capsule in the world comes out at full CHARACTER_HEIGHT.
    constexpr float kHeight = CharactersManager::CHARACTER_HEIGHT;
    constexpr float kRadius = CharactersManager::CHARACTER_RADIUS;
    const Ref<CharacterController> controller = body.add<CharacterController>();
    controller->setHeight(kHeight / scale);
    controller->setRadius(kRadius / scale);
    // Half the height plus the skin puts the bottom of the capsule just above the object's origin,
    // so the origin lies at the feet.
    controller->setCenter(kUp * (kHeight / 2 + CharacterController::kSkin) / scale);
    controller->slopeLimit = kSteepestWalkableSlope;

    const Ref<NavObstacle> obstacle = body.add<NavObstacle>();
    obstacle->form = NavObstacle::Form::Capsule;
    obstacle->radius = kRadius * kObstacleMargin / scale;
    obstacle->height = kHeight * kObstacleMargin / scale;
}

// Also carries the audio listener, so sound is heard from where the camera is.
void createMainCamera() {
    const Ref<Object> camera = Object::create("MyCharacterManagerCam");
    camera->tag = "MainCamera";
    camera->add<Camera>()->nearClip = AutoCameraUpdater::defaultNearClipPlane;
    camera->add<AutoCameraUpdater>();
    camera->add<AudioListener>();
}

void handOverToPlayer(Character& character) {
    character.object()->add<PlayerCharacter>();
    // A camera already in the scene is kept, which avoids a second camera and listener when the
    // player is spawned again.
    if (!Camera::main()) createMainCamera();
    character.bLocalPlayer = true;
    // Extra support for platforms is added on this one map only.
    if (Scene_Play::requestedMapName == "Arena4") character.object()->add<CharacterPlatformsSupport>();
}

}  // namespace

// Makes the type settable by name on a template, where templateIndexFor reads it.
void CharacterTypeInfo::describe(Fields<CharacterTypeInfo>& fields) {
    fields.add("type", &CharacterTypeInfo::type);
}

void CharactersManager::describe(Fields<CharactersManager>& fields) {
    fields.add("characters", &CharactersManager::characters)
        .add("pfb_chute", &CharactersManager::pfb_chute)
        .add("animCtrl", &CharactersManager::animCtrl)
        .add("baseClothMat", &CharactersManager::baseClothMat)
        .add("skinTextures", &CharactersManager::skinTextures);
}

void CharactersManager::onCreate() {
    instance = this;
}

// Returns null if no parachute template is set, so callers must check.
Ref<Object> CharactersManager::instantiateChute() const {
    return pfb_chute ? instantiate(pfb_chute) : nullptr;
}

// Finds the template whose marker carries the type. The search runs backwards, so of two templates
// with the same type the later one wins.
int CharactersManager::templateIndexFor(CharacterType type) const {
    for (int i = static_cast<int>(characters.size()) - 1; i >= 0; --i) {
        const Ref<CharacterTypeInfo> marker = characters[i]->get<CharacterTypeInfo>();
        if (marker && marker->type == type) return i;
    }
    // Nothing matched: Brompels falls back to the first template and other types to the second, if
    // there is one. An empty list gives 0 as well, so spawning needs at least one template.
    return type != CharacterType::Brompels && characters.size() > 1 ? 1 : 0;
}

Ref<Object> CharactersManager::spawnCharacter(CharacterType chType, Vec3 p, bool bLocalPlayer, bool bAddChute) {
    if (chType == CharacterType::AUTO_CHOOSE_SAME_AS_PLAYER) {
        // The choice saved in the preferences replaces the placeholder before the look-up, since
        // it names no model of its own.
        chType = static_cast<CharacterType>(System_SimplyData::GetInt("model_id"));
    }
    const int index = templateIndexFor(chType);
    const Ref<Object> original = characters.at(index);
    // The template's own scale is kept and multiplied by the correction for its model.
    const Vec3 scale = original->localScale() * ScalesHelper::getCharScale(original);

    const Ref<Object> body = instantiate(original, p, original->localRotation());
    body->setLayer(Layer::Character);
    body->setLocalScale(scale);
    // The copy is switched on whether or not the template was active.
    body->setActive(true);
    // Only scale.x is passed on, so the capsule fits as intended only if the scale is the same on
    // every axis.
    if (bLocalPlayer) addPlayerCapsule(*body, scale.x);

    const Ref<CharacterInput> input = body->add<CharacterInput>();
    const Ref<Character> character = body->add<Character>();
    character->inp = input;
    // A model containing this body counts as Default whatever was asked for, while characterIndex
    // still names the template used.
    character->characterType = body->findDescendant("bb_male_body") ? CharacterType::Default : chType;
    character->characterIndex = index;
    character->chrAudio = body->add<CharacterAudio>();
    if (bLocalPlayer) handOverToPlayer(*character);

    // Without a shared controller the copy keeps the animation set-up of its template.
    if (animCtrl) body->getOrAdd<Animator>()->setController(animCtrl);
    // Set directly here; the weapon code looks the animator up itself if ca is still empty.
    character->ca = body->add<CharacterAnimator>();
    // Comes last, when input, audio and animator are all in place.
    if (bAddChute) character->enableParachute();
    return body;
}

}  // namespace skerry::game
