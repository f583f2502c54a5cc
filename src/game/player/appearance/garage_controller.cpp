/*
 * Builds the figure that the garage shows and swaps it when another model is wanted. The system
 * loads the garage scene of the running edition; the controller settles on a stored and permitted
 * model in onCreate, spawns it in onStart and from then on compares the shared wantedChType with
 * its own chType in each update. A spawn removes the old figure first, then freezes the new one in
 * a pose, places it and dresses it from the stored preferences. The dressing code finds the figure
 * by its name, so it can be called without a controller.
 */
#include "game/player/appearance/garage_controller.h"

#include "engine/physics/character_controller.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/characters/blocky_character.h"
#include "game/characters/character.h"
#include "game/characters/characters_manager.h"
#include "game/core/edition.h"
#include "game/core/system_settings.h"
#include "game/core/system_simply_data.h"
#include "game/core/util/helpers.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/appearance/character_full_body_skins.h"
#include "game/player/appearance/look_preferences.h"

namespace skerry::game {
namespace {

using enum CharacterType;

/// A new model may dress itself in its first frames, so the stored look is put on again this often.
constexpr int kDressingFrames = 10;

/// How the figure stands on its spawn point.
struct Stance {
    float height = -1.5f;
    float yaw = 180;
    Vec3 scale;
};

// Cases that leave out a field keep the defaults of Stance: edition 8 stands at height -1.5 with
// yaw 180. Edition 10 sets an absolute scale and ignores ownScale; the others multiply it, so a
// model spawned at 1.2 shows at 2.4 in edition 11.
Stance stanceFor(CharacterType model, Vec3 ownScale) {
    switch (CurrentProjectType::type) {
        case 1: return {.height = 0, .scale = ownScale * 1.5f};
        case 3: return {.height = -1.366f, .scale = ownScale * 2.f};
        case 5: return {.yaw = 90, .scale = ownScale * 1.4f};
        case 8: return {.scale = ownScale * 1.4f};
        case 10: return {.height = -1.38f, .yaw = 165, .scale = Vec3(model == Plombus ? 0.5f : 2.f)};
        case 11:
        case 13: return {.scale = ownScale * 2.f};
        default: return {.scale = ownScale * 1.5f};
    }
}

bool figureDances() {
    return isEdition(10, 12);
}

bool choosesModelsOnly() {
    return isEdition(11, 13);
}

CharacterState figurePose() {
    if (isEdition(1)) return CharacterState::SittingIdle;
    return figureDances() ? CharacterState::CustomAnim1 : CharacterState::UnarmedIdle;
}

const char* garageScene() {
    switch (CurrentProjectType::type) {
        case 1: return "Additive_Garage_Tarvo";
        case 5: return "Additive_Garage_Raft";
        case 8: return "Additive_Garage_Morv";
        case 11: return "Additive_Garage_Pallidors";
        case 13: return "Additive_Garage_Magics";
        default: return "Additive_Garage";
    }
}

}  // namespace

void System_Garage::Load() {
    ISystem::Load();
    singleton = this;
    garageName = garageScene();
    loadScene(garageName);
}

void GarageController::describe(Fields<GarageController>& fields) {
    fields.add("hdMesh", &GarageController::hdMesh)
        .add("presentationChrSpawn", &GarageController::presentationChrSpawn)
        .operation("setCharacterType", &GarageController::setCharacterType);
}

std::vector<CharacterType> GarageController::getAvailableModels() {
    switch (CurrentProjectType::type) {
        case 1: return {Brompels};
        case 2: return {Blocky};
        case 8: return {SciFi};
        case 10: return {Bunny, Plombus};
        case 11:
            return {PallidorSoldierHead1, PallidorDarkWitch, PallidorSoldierHead2, PallidorSoldierHead3,
                    PallidorSoldierHead4};
        case 13: return {Magican1, Magican2, Magican3};
        default: return {Default};
    }
}

// Falls back to the first available model, so no list in getAvailableModels may be empty: front()
// on an empty vector is undefined.
CharacterType GarageController::getDefaultCharacter() {
    switch (CurrentProjectType::type) {
        case 3: return FyndleCharacter;
        case 11: return PallidorSoldierHead3;
        case 13: return Magican3;
        default: return getAvailableModels().front();
    }
}

bool GarageController::isAllowedChar(CharacterType type) {
    return std::ranges::count(getAvailableModels(), type) > 0;
}

void GarageController::onCreate() {
    // Until the flag is 1, the default model is stored anew each time a controller is created.
    // Editions 11 and 13 raise the flag here themselves; in edition 10 UI_CharChooser raises it
    // once the player has picked.
    if (System_SimplyData::GetInt(look::kModelWasSet) == 0) {
        look::storeModel(getDefaultCharacter());
        if (choosesModelsOnly()) System_SimplyData::SetInt(look::kModelWasSet, 1);
    }
    if (!isAllowedChar(look::storedModel())) look::storeModel(getDefaultCharacter());
    // Both are set together so that the first update sees no difference and does not spawn a
    // second time.
    chType = wantedChType = look::storedModel();
}

void GarageController::onStart() {
    // A call to setCharacterType may already have put a figure on show before the start.
    if (!presentationGO) spawnPresentationChar();
}

void GarageController::onUpdate() {
    if (wantedChType == chType) return;
    Log::info("wantedChType={}", nameOf(wantedChType));
    setCharacterType(wantedChType);
}

void GarageController::setCharacterType(CharacterType type) {
    // wantedChType has to follow as well, or the next update would find the two different and
    // switch back to the earlier model.
    chType = wantedChType = type;
    spawnPresentationChar();
}

void GarageController::spawnPresentationChar() {
    // Leaves before the old figure is removed, so without a manager or a spawn point whatever is
    // on show stays there.
    if (!CharactersManager::instance || !presentationChrSpawn) return;
    removeFigure();
    presentationGO =
        CharactersManager::instance->spawnCharacter(chType, presentationChrSpawn->position(), false, false);
    presentationChr = presentationGO->get<Character>();
    // Read before placeFigure overwrites it, because stanceFor needs the scale that the model was
    // spawned with.
    const Vec3 ownScale = presentationGO->localScale();
    presentationGO->setActive(true);
    showFullDetail();

    presentationChr->removeRigidBodiesAndColliders();
    if (!isEdition(2)) {
        presentationChr->team = AITeam::Reds;
        presentationChr->setupSkinForTeamIfRequired();
    }
    makeStatue(*presentationChr, figurePose());
    placeFigure(ownScale);
    resetLookOnFirstRun();
    giveHighDetailBody();
    dressFigure();
}

void GarageController::removeFigure() {
    if (!presentationGO) return;
    // Hidden and detached before it is destroyed, so the old figure is out of sight and no longer
    // a child of the spawn point when the new one arrives. A FigureStand there takes its first
    // child for the figure.
    presentationGO->setActive(false);
    presentationGO->setParent(nullptr);
    presentationGO->destroy();
}

void GarageController::makeStatue(Character& character, CharacterState pose) {
    character.enableAnimationOverride();
    character.setAnimation(pose);
    character.setTorsoAnimation(CharacterTorsoState::Unarmed);
    character.setBAllowHeadLook(false);
    // Disabled as well, or it would still start in this frame and fall into play.
    character.setEnabled(false);
    character.destroy();
    if (const auto controller = character.get<CharacterController>()) controller->destroy();
}

void GarageController::placeFigure(Vec3 ownScale) {
    const Stance stance = stanceFor(chType, ownScale);
    // The parent comes first, since the local scale and position set below are relative to it.
    presentationGO->setParent(presentationChrSpawn);
    presentationGO->setLocalScale(stance.scale);
    presentationGO->setAngles(kUp * stance.yaw);
    presentationGO->setLocalPosition(kUp * stance.height);
}

void GarageController::showFullDetail() {
    for (DetailGroup* group : presentationGO->getAllInChildren<DetailGroup>()) {
        Log::info("lodcomp={}", group->object()->name);
        group->forcedLevel = 0;
    }
}

void GarageController::giveHighDetailBody() {
    if (figureDances()) return;
    // Obvious fault: a garage without a fine mesh in its scene data would leave the body with none; it keeps its own.
    if (!hdMesh) return;
    // Each name is looked up on its own and skipped if it is absent or has no skinned renderer;
    // where both bodies exist, they share the one mesh.
    for (const char* name : {"tarvianv2body", "tarvianv2body_lowPoly"}) {
        const Ref<Object> body = TransformDeepChildExtension::FindDeepChild(*presentationGO, name);
        if (const auto renderer = body ? body->get<SkinnedMeshRenderer>() : nullptr) renderer->mesh = hdMesh;
    }
}

void GarageController::resetLookOnFirstRun() {
    // The exchange is reached only if is1Play is set, and it lets the reset through once per run
    // of the program. The flag is static, so a controller created later does not wipe what the
    // player has chosen since.
    if (!System_Settings::is1Play || std::exchange(wasFirstTimeSetup, true)) return;
    for (const auto& garment : {look::kShirt, look::kShoes, look::kLegs})
        System_SimplyData::SetInt(garment.choice, CharacterClothes::kNothing);
    if (isEdition(10)) System_SimplyData::SetInt(look::kSkin, CharacterFullBodySkins::kBrown);
    if (choosesModelsOnly()) System_SimplyData::SetInt(look::kSkin, CharacterFullBodySkins::kDefault);
}

void GarageController::dressFigure() {
    presentationChr->SetSkin(System_SimplyData::GetInt(look::kSkin));
    // In the editions where only the model can be chosen, a stored skin is overruled both on the
    // figure and in the preferences.
    if (choosesModelsOnly()) {
        System_SimplyData::SetInt(look::kSkin, CharacterFullBodySkins::kDefault);
        presentationChr->SetSkin(CharacterFullBodySkins::kDefault);
    }
    // The name must be in place before the look is applied below, because that code searches for
    // the figure by it.
    presentationGO->name = kFigureName;
    if (const auto addons = presentationGO->get<CharacterAddons>()) addons->setupPlayerAddons();
    startTask(garageSetPresentationCharacterLookFromPrefs());
    // Called directly as well, so that the figure is dressed before this method returns, however
    // the task is scheduled.
    internalSetPresentationCharacterLookFromPrefs();
}

Task GarageController::garageSetPresentationCharacterLookFromPrefs() {
    for (int frame = 0; frame < kDressingFrames; ++frame) {
        // The figure is looked up again on each pass. If the model is replaced during these
        // frames, a task that is still running dresses the new figure and holds no pointer to the
        // old one.
        internalSetPresentationCharacterLookFromPrefs();
        co_await nextFrame();
    }
}

void GarageController::internalSetPresentationCharacterLookFromPrefs() {
    const Ref<Object> figure = findObject(kFigureName);
    // No figure is an ordinary case: the method is static and may run while the garage shows
    // nothing.
    if (!figure) return;
    if (const auto blocky = figure->get<BlockyCharacter>()) blocky->setModelAndSkinColorFromPrefs();
    if (const auto clothes = figure->get<CharacterClothes>()) clothes->setFromPrefs();
}

void GarageController::MakeDefaultCharacterCloth() {
    const auto clothes = presentationGO ? presentationGO->get<CharacterClothes>() : nullptr;
    if (!clothes) return;
    clothes->setLegs(3);
    clothes->setShirt(1);
}

}  // namespace skerry::game
