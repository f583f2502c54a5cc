/*
 * Turns the player's aim into a see-through-placement cycle: pick a template, show its preview on
 * the grid, then build it there. updateBuilding() asks aim() for a cell, tests it with canPlace()
 * and moves the preview to an accepted one, storing that cell in lX, lY and lZ.
 * placeCurrentBuildable() later builds at those stored coordinates, so placing relies on an
 * earlier update having accepted a cell. Two rotations are kept: chosenRotIndex is the one shown
 * and built, preferredRotIndex the one to go back to when the aim moves to another cell.
 */
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/buildables_blocking_area.h"
#include "game/building/placement_preview.h"
#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/items/system_inventory.h"
#include "game/layers.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kReach = 100;
constexpr float kLevelHeight = BuildSystem::GRID_Y * BuildSystem::BUILD_SCALE;

// Rounding puts the middle of a cell on a multiple of BUILD_SCALE: an x of 1.6 cell widths gives
// 2, and cell 2 reaches from about 1.5 to 2.5.
Cell cellAt(Vec3 point, int level) {
    return {roundToInt(point.x / BuildSystem::BUILD_SCALE), level, roundToInt(point.z / BuildSystem::BUILD_SCALE)};
}

/// The step to the neighbouring cell on the side that an offset from a cell's middle points to.
Cell sideOf(Vec3 offset) {
    // The longer horizontal component wins and a tie goes to z, so the step is never diagonal:
    // {0.4, 0, -0.9} gives {0, 0, -1}.
    if (std::abs(offset.x) > std::abs(offset.z)) return {offset.x > 0 ? 1 : -1, 0, 0};
    return {0, 0, offset.z > 0 ? 1 : -1};
}

}  // namespace

void BuildSystem::setupBuildable(int bi) {
    curBi = bi;
    setupPlacingObject(buildables.at(bi));
}

void BuildSystem::selectedNextBuildable() {
    setupBuildable((curBi + 1) % getAvailableBuildables());
}

void BuildSystem::selectedPrevBuildable() {
    // The count is added before the subtraction because % keeps the sign of a negative operand.
    // With five buildables, index 0 gives (0 + 5 - 1) % 5 = 4. The count must not be zero, as it
    // is the divisor.
    setupBuildable((curBi + getAvailableBuildables() - 1) % getAvailableBuildables());
}

void BuildSystem::selectedNextRotation() {
    // Both indices change together, so a turn asked for by the player survives the move to the
    // next cell.
    preferredRotIndex = chosenRotIndex = (chosenRotIndex + 1) % kRotations;
    setupBuildable(curBi);
}

Ref<Buildable> BuildSystem::getActiveBuildable() const {
    return tempObject ? tempObject->get<Buildable>() : nullptr;
}

BuildableType BuildSystem::getActiveBuildableType() const {
    return tempObject ? getActiveBuildable()->type : BuildableType::Bad;
}

bool BuildSystem::canAffordCurrentBuildable() const {
    return tempObject && PlayerCharacter::Singleton && PlayerCharacter::Singleton->canBuy(getActiveBuildable());
}

void BuildSystem::refreshBuildingHUD() {
    refreshBuildWindow();
    if (Singleton) Singleton->updatePlacingObjectColor();
}

void BuildSystem::setupPlacingObject(Ref<Object> pfb) {
    // The old preview has to go before tempObject is overwritten. The template must be stored
    // before updateRotIndex(), which reads it, and the tint comes last because it works on the new
    // object.
    discardPreview(tempObject);
    tempObjectPfb = pfb;
    tempObject = makePreview(pfb);
    tempObject->setLocalScale(Vec3(BUILD_SCALE));
    updateRotIndex();
    refreshBuildingHUD();
}

void BuildSystem::updateRotIndex() {
    if (getActiveBuildableType() == BuildableType::Floor_Catcher) preferredRotIndex = chosenRotIndex = 0;
    // The rotation is worked out from the template and not from the preview, so repeated calls do
    // not add up.
    tempObject->setRotation(turned(*tempObjectPfb, chosenRotIndex));
}

void BuildSystem::updatePlacingObjectColor() {
    if (tempObject) setMaterialColors(*tempObject, canAffordCurrentBuildable() ? Color::green : Color::red);
}

void BuildSystem::updateBuilding() {
    const std::optional<Aim> aimed = aim();
    if (!aimed) return;
    // Comes before the test below because it may change the rotation that canPlace() starts from.
    if (aimed->cell != Cell{pX, pY, pZ}) returnToPreferredRotation(aimed->cell);

    std::optional<Cell> cell = aimed->cell;
    if (!canPlace(*cell)) {
        cell = alternativeTo(*aimed);
        // Leaving here keeps the preview and the stored coordinates at the last accepted cell.
        if (!cell || !canPlace(*cell)) return;
    }
    tempObject->setActive(true);
    tempObject->setPosition(gridToReal(*cell));
    lX = pX = cell->x;
    lY = pY = cell->y;
    lZ = pZ = cell->z;
}

std::optional<BuildSystem::Aim> BuildSystem::aim() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return std::nullopt;
    // The half unit keeps a player whose position is slightly under a level on that level: at y =
    // -0.2 the sum is 0.3, which floors to level 0 and not to -1.
    const int playerLevel = floorToInt((PlayerCharacter::Singleton->object()->position().y + 0.5f) / kLevelHeight);
    const auto raise = [](Object& plane, int level) {
        plane.setPosition(withY(plane.position(), GRID_Y * static_cast<float>(level) * BUILD_SCALE));
    };
    // The planes have to be in place before the ray is cast, since they are among the things it
    // can hit.
    raise(*placingPlane, playerLevel);
    raise(*placingPlaneTop, playerLevel + 1);

    // The world, the water and the parts; and the ghost planes, whose layer the aim has to reach to catch it in
    // mid-air.
    static const LayerMask aimed = Layers::mask({"Default", "Water", "Buildable", "GhostPlaneLayer"});
    const auto hit = Physics::raycast(aimThroughScreenMiddle(*camera), kReach, aimed);
    if (!hit) return std::nullopt;
    const int layer = hit->object->layer();
    const bool onSolid = layer == Layer::Default || layer == Layer::Buildable;
    // A solid hit takes the nearest level, so 1.4 level heights gives 1 and 1.6 gives 2. Water and
    // the ghost planes take their level from the player instead.
    const int level = onSolid ? roundToInt(hit->point.y / kLevelHeight)
                              : (hit->object == placingPlaneTop ? playerLevel + 1 : playerLevel);
    return Aim{cellAt(hit->point, level), hit->point, hit->object->get<Buildable>()};
}

void BuildSystem::returnToPreferredRotation(Cell cell) {
    const int before = chosenRotIndex;
    // canPlace() may turn chosenRotIndex on from here to make the part fit, but it leaves
    // preferredRotIndex alone, so the next cell starts from the player's choice again.
    chosenRotIndex = preferredRotIndex;
    updateRotIndex();
    if (canPlace(cell)) return;
    preferredRotIndex = chosenRotIndex = before;
    updateRotIndex();
}

std::optional<Cell> BuildSystem::alternativeTo(const Aim& refused) const {
    const BuildableType type = getActiveBuildableType();
    // A pillar refused at {3, 1, 2} is tried at {3, 0, 2}, which lets the player aim at a deck to
    // put a pillar beneath it.
    if (type == BuildableType::Pillar) return refused.cell - kLevelUp;
    if (type != BuildableType::Floor || !refused.part || refused.part->type != BuildableType::Floor)
        return std::nullopt;
    // Aiming at an existing floor proposes the cell beside it, on the side nearest to the point
    // that was hit.
    return refused.cell + sideOf(refused.point - refused.part->object()->position());
}

void BuildSystem::placeCurrentBuildable() {
    if (!tempObject) return;
    if (cooldownLeft <= 0) tryPlacePreviewedPart();
    // Runs even when nothing was placed; after a placement the funds have changed, and the tint
    // with them.
    refreshBuildingHUD();
}

void BuildSystem::tryPlacePreviewedPart() {
    const Buildable& part = *getActiveBuildable();
    if (!tempObject->isActiveSelf()) {
        // This is the area found by the latest canPlace() that looked for one, which is why the
        // rules store it in a member.
        const bool atSpawn = lastAreaThatBlocked && lastAreaThatBlocked->hintType == BuildingBlockedHintType::Spawn;
        System_UINotification::SafeShow(format("You can't build {} {}, please look around for better position. ",
                                               nameOf(part.type), atSpawn ? "on PLAYER SPAWN area" : "here"));
        return;
    }
    if (!canAffordCurrentBuildable()) {
        Log::info("Cannot afford that!");
        return;
    }
    // A true result ends the attempt before the cooldown starts and the cost is taken.
    if (spawnOnGrid(tempObjectPfb, lX, lY, lZ, chosenRotIndex, true, -1, true)) return;

    cooldownLeft = build_cooldown;
    if (System_Inventory::singleton) System_Inventory::singleton->takeFunds(part);
    rebuildNav();
    lastSpawnedOnGrid->refreshLinks();
    if (NetGame::isOnline()) NetGame::onBuildablePlaced(part.type, lX, lY, lZ, chosenRotIndex);
    PlayerCharacter::Singleton->ch->chrAudio->OnHammerHit();
    // Hides the preview until updateBuilding() accepts a cell again; a further attempt before that
    // ends at the notification above.
    tempObject->setActive(false);
}

}  // namespace skerry::game
