/*
 * Lets the player preview, choose and place constructables, and keeps the list of those placed. In
 * constructing mode a ray through the middle of the screen moves the preview each frame, and its
 * hit decides `bCurrentPlaceOK`; an attack then goes through `placeCurrentBuildable`, which spawns
 * a copy of the template, charges the cost and reports it online. Templates come from the system's
 * own field and from `ConstructablesList` objects, which wait until `onStart` has set `Singleton`.
 * The finders search `constructed`, where entries can have become empty.
 */
#include "game/building/constructing_system.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/building/constructable.h"
#include "game/building/placement_preview.h"
#include "game/items/system_inventory.h"
#include "game/modes/ai/ai_manager.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kReach = 100;
constexpr float kFlatEnough = 0.9f;  ///< The upward part of the ground's normal: a slope of about 26 degrees.
constexpr float kSamePlaceSquared = 0.1f;
constexpr float kAirDropClearance = 2;

// Returns the first match in list order, or null. Empty entries are skipped before `matches` sees
// them, so a predicate may use its argument freely.
template <class Predicate>
Ref<Constructable> firstOf(const std::vector<Ref<Constructable>>& list, Predicate matches) {
    const auto found =
        std::ranges::find_if(list, [&](const Ref<Constructable>& entry) { return entry && matches(*entry); });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

void System_Constructing::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_ConstructingSystem");
}

void ConstructingSystem::describe(Fields<ConstructingSystem>& fields) {
    fields.add("pfbConstructables", &ConstructingSystem::pfbConstructables)
        .add("build_cooldown", &ConstructingSystem::build_cooldown);
}

void ConstructingSystem::onStart() {
    Singleton = this;
    removeNullPrefabs();
    // Elsewhere only what a map adds through its own list of constructables has stations, online too.
    if (AIManager::IsAnyRaftGameStyle()) return;
    // This runs before a `ConstructablesList` can hand over anything, since that waits for
    // `Singleton`; stations added by a map therefore stay.
    for (const ItemType type : enumValues<ItemType>()) {
        if (isStationItem(type)) forgetAboutConstructable(type);
    }
}

void ConstructingSystem::onUpdate() {
    // Runs outside constructing mode too. A cooldown of 0.5 at 0.2 seconds a frame goes 0.3, 0.1,
    // -0.1 and stops there, so readiness is tested with `<= 0`.
    if (cooldownLeft > 0) cooldownLeft -= Time::delta();
    if (PlayerCharacter::Singleton && PlayerCharacter::Singleton->isConstructingModeActive()) {
        // Entering the mode starts again at the first template. Without templates `setupBuildable`
        // does nothing, hence the second test.
        if (!tempObject) setupBuildable(0);
        if (tempObject) updateBuilding();
    } else if (tempObject) {
        discardPreview(tempObject);
        refreshBuildingHUD();
    }
}

void ConstructingSystem::setupBuildable(int bi) {
    if (bi < 0 || bi >= getAvailableBuildables()) return;
    curBi = bi;
    setupPlacingObject(pfbConstructables[bi]->object());
}

void ConstructingSystem::selectedNextBuildable() {
    setupBuildable(curBi + 1 < getAvailableBuildables() ? curBi + 1 : 0);
}

void ConstructingSystem::selectedPrevBuildable() {
    // With three templates, index 0 gives 3 - 1 = 2. With none it gives -1, which `setupBuildable`
    // refuses.
    setupBuildable((curBi > 0 ? curBi : getAvailableBuildables()) - 1);
}

Ref<Constructable> ConstructingSystem::getActiveBuildable() const {
    return tempObject ? tempObject->get<Constructable>() : nullptr;
}

ItemType ConstructingSystem::getActiveBuildableType() const {
    return tempObject ? getActiveBuildable()->type : ItemType::None;
}

void ConstructingSystem::refreshBuildingHUD() {
    refreshBuildWindow();
    if (Singleton) Singleton->updatePlacingObjectColor();
}

void ConstructingSystem::setupPlacingObject(Ref<Object> pfb) {
    discardPreview(tempObject);
    tempObjectPfb = pfb;
    tempObject = makePreview(pfb);
    refreshBuildingHUD();
}

void ConstructingSystem::updatePlacingObjectColor() {
    if (tempObject) tintPreview(*tempObject, bCurrentPlaceOK && canAffordPreview());
}

bool ConstructingSystem::canAffordPreview() const {
    return PlayerCharacter::Singleton && PlayerCharacter::Singleton->canBuy(getActiveBuildable());
}

void ConstructingSystem::updateBuilding() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const auto hit = Physics::raycast(aimThroughScreenMiddle(*camera), kReach, Layers::mask({"Default", "Buildable"}));
    // With nothing in reach the preview keeps its last place and its last verdict.
    if (!hit) return;

    const bool isFlat = hit->normal.y > kFlatEnough;
    // Recolouring walks through every material of the preview, so it waits for a change of verdict
    // or for the preview to reappear. This must be worked out before the two values it looks at
    // are overwritten.
    const bool looksOutOfDate = isFlat != bCurrentPlaceOK || !tempObject->isActiveSelf();
    bCurrentPlaceOK = isFlat;
    tempObject->setPosition(hit->point);
    tempObject->setActive(true);
    if (looksOutOfDate) updatePlacingObjectColor();
}

void ConstructingSystem::placeCurrentBuildable() {
    if (!tempObject || !bCurrentPlaceOK) return;
    if (cooldownLeft <= 0) tryPlacePreviewedObject();
    refreshBuildingHUD();
}

void ConstructingSystem::tryPlacePreviewedObject() {
    const Constructable& previewed = *getActiveBuildable();
    // A preview just made by switching templates is inactive until a ray hits, while
    // `bCurrentPlaceOK` may still hold the answer for the previous one.
    if (!tempObject->isActiveSelf()) {
        System_UINotification::SafeShow(
            format("You can't constructed {} here, please look around for better position. ", nameOf(previewed.type)));
        return;
    }
    if (!canAffordPreview()) {
        Log::info("Cannot afford that!");
        return;
    }
    spawnConstructible(*tempObject, tempObjectPfb);
    cooldownLeft = build_cooldown;
    if (System_Inventory::singleton) System_Inventory::singleton->takeFunds(previewed);
    if (NetGame::isOnline())
        NetGame::onConstructablePlaced(previewed.type, tempObject->position(), tempObject->angles());
    // Hidden where the new object now stands; the next ray hit shows it again and recolours it,
    // now that the cost has been taken.
    tempObject->setActive(false);
}

bool ConstructingSystem::spawnConstructible(const Object& preview, const Ref<Object>& pfb) {
    // Copied from the template and not from the preview, whose colliders and stations are disabled
    // and whose materials are tinted.
    const Ref<Object> placed = instantiate(pfb, preview.position(), preview.rotation());
    placed->setLocalScale(preview.localScale());
    placed->setActive(true);
    constructed.push_back(placed->get<Constructable>());
    return false;  // Nobody asks; the grid's counterpart is the one whose answer matters.
}

Ref<Constructable> ConstructingSystem::getPrefabForItemType(ItemType t) const {
    return firstOf(pfbConstructables, [t](const Constructable& pfb) { return pfb.type == t; });
}

Ref<Object> ConstructingSystem::instantiateConstructable(ItemType it) {
    const Ref<Constructable> pfb = getPrefabForItemType(it);
    return pfb ? constructed.emplace_back(instantiate(pfb))->object() : nullptr;
}

Ref<Constructable> ConstructingSystem::findConstructibleByNetID(int netTurretID) const {
    // Asking for 0 finds the oldest object that has no server number yet.
    return firstOf(constructed, [&](const Constructable& placed) { return placed.netTurrID == netTurretID; });
}

Ref<Constructable> ConstructingSystem::findConstructibleAtPos(ItemType it, Vec3 p) const {
    return firstOf(constructed, [&](const Constructable& placed) {
        return placed.type == it && distanceSquared(placed.object()->position(), p) < kSamePlaceSquared;
    });
}

Ref<Constructable> ConstructingSystem::findConstructibleAtPos(ItemType it, float x, float y, float z) const {
    return findConstructibleAtPos(it, {x, y, z});
}

bool ConstructingSystem::canAirDropToThisPosXZ(Vec3 point) {
    const auto isInTheWay = [point](const Constructable& placed) {
        const bool isFragile = placed.type == ItemType::Cn_PalmBox || placed.type == ItemType::Cn_Cooker;
        return isFragile && length(flat(placed.object()->position() - point)) < kAirDropClearance;
    };
    // Without a constructing system there is nothing to hit, so the drop is allowed.
    return !Singleton || !firstOf(Singleton->constructed, isInTheWay);
}

void ConstructingSystem::checkForDeletedObjects() {
    std::erase(constructed, nullptr);
}

void ConstructingSystem::deleteAllConstructs() {
    for (const Ref<Constructable>& placed : constructed) {
        if (!placed) continue;
        placed->object()->setActive(false);
        placed->object()->destroy();
    }
    constructed.clear();
}

// `setupBuildable` uses an entry without testing it, so empty ones have to go after each addition
// to the list.
void ConstructingSystem::removeNullPrefabs() {
    std::erase(pfbConstructables, nullptr);
}

void ConstructingSystem::forgetAboutConstructable(ItemType t) {
    std::erase_if(pfbConstructables, [t](const Ref<Constructable>& pfb) { return pfb && pfb->type == t; });
}

void ConstructablesList::describe(Fields<ConstructablesList>& fields) {
    fields.add("pfbConstructables", &ConstructablesList::pfbConstructables);
}

void ConstructablesList::onUpdate() {
    const Ref<ConstructingSystem> system = ConstructingSystem::Singleton;
    if (!system) return;
    system->pfbConstructables.insert(system->pfbConstructables.end(), pfbConstructables.begin(),
                                     pfbConstructables.end());
    system->removeNullPrefabs();
    // Emptied at once, so that another update before the object is gone adds nothing twice.
    pfbConstructables.clear();
    object()->destroy();
}

}  // namespace skerry::game
