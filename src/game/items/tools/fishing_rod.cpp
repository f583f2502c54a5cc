/*
 * Runs fishing from the cast to the landed catch, through a float whose state both its own update
 * and the rod's act on. After doThrow the float flies, waits and dips by itself, and a bite lasts
 * until the player pulls. doPull settles whether there is a fish; the rod then reels the float to
 * its tip, offers the catch to the inventory and hides the float. The same float serves the next
 * cast, so landCatch has to clear it. onStart must run before a cast, as it finds the tip and the
 * line.
 */
#include "game/items/tools/fishing_rod.h"

#include <ranges>

#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/system_inventory.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

using State = FishingRoadFloaterState;

// Metres and seconds.
constexpr float kCastSpeed = 4;
constexpr float kGravity = 0.9f;
// Together with kDipTime this makes a dip of about half a metre.
constexpr float kDipSpeed = 1;
constexpr float kDipTime = 0.5f;
constexpr float kReelSpeed = 5;
constexpr float kReeledInWithin = 0.1f;

}  // namespace

void FishingRodFloater::onUpdate() {
    switch (state) {
        case State::Thrown: fly(); break;
        case State::Waiting:
            timeLeftUntilFish -= Time::delta();
            if (timeLeftUntilFish >= 0) break;
            state = State::CaughtByFish;
            timeGoDown = kDipTime;
            break;
        case State::CaughtByFish:
            object()->moveBy(kDown * kDipSpeed * Time::delta());
            timeGoDown -= Time::delta();
            if (timeGoDown < 0) state = State::CaughtByFishAndStopped;
            break;
        default: break;
    }
}

// Tests the path of this step before the water, so an obstacle on the way wins even when the step
// ends under water. On a hit the float stays where it was until pulled; on water it is set on the
// surface and a wait of 3 to 10 seconds begins.
void FishingRodFloater::fly() {
    velocity.y -= kGravity * Time::delta();
    const Vec3 here = object()->position();
    Vec3 next = here + velocity * Time::delta();
    sr = {here, velocity};
    if (Physics::raycast(sr, length(next - here), Layers::mask({"Default"}))) {
        System_UINotification::SafeShow("You can only fish in water.");
        state = State::HitObstacle;
        return;
    }
    if (const float water = System_Water::getWaterLevel(); water > next.y) {
        state = State::Waiting;
        timeLeftUntilFish = Random::range(3.f, 10.f);
        next.y = water;
    }
    object()->setPosition(next);
}

// Only a bite that has begun gives a fish; a pull in flight, while waiting or from an obstacle
// reels in an empty float.
void FishingRodFloater::onTakeOut() {
    if (state != State::CaughtByFish && state != State::CaughtByFishAndStopped) {
        fishType = ItemType::None;
        state = State::TakenOut_NoFish;
        return;
    }
    state = State::TakenOut_Fish;
    // Slightly more than half of the catches are Fish2.
    fishType = Random::range(0, 100) < 51 ? ItemType::Fish2 : ItemType::Fish;
    // Only for show, as fishType decides what the player gets. The pickup is switched off and hung
    // on the float, so it rides along until destroyAllChildren.
    if (const Ref<ItemPickup> model = ItemManager::Singleton->instantiateItemPickup(fishType)) {
        model->setEnabled(false);
        model->object()->setParent(object());
        model->object()->setLocalPose(kZero, kNoRotation);
    }
}

void FishingRodFloater::ResetFloater() {
    state = State::Thrown;
    timeLeftUntilFish = Random::range(2.f, 3.f);
}

void FishingRodFloater::destroyAllChildren() {
    // Copied first, because setParent(nullptr) takes children off the float during the loop.
    const auto children = object()->children();
    for (const auto& child : std::ranges::reverse_view(children)) {
        child->destroy();
        child->setParent(nullptr);
    }
}

void FishingRod::describe(Fields<FishingRod>& fields) {
    fields.add("pfb_floater", &FishingRod::pfb_floater);
}

void FishingRod::onStart() {
    endPoint = object()->findChild("EndPos");
    lr = get<LineRenderer>();
    // The line shows from a cast to the end of the reel-in, whatever the template says.
    lr->setEnabled(false);
}

void FishingRod::onUpdate() {
    if (!inst) return;
    if (isFloaterThrown()) lr->points = {endPoint->position(), inst->object()->position()};
    if (inst->state == State::TakenOut_NoFish || inst->state == State::TakenOut_Fish) reelIn();
}

void FishingRod::onDestroy() {
    if (!inst) return;
    inst->setEnabled(false);
    inst->object()->setActive(false);
    inst->object()->destroy();
}

bool FishingRod::isFloaterThrown() const {
    return inst && inst->isRunning();
}

void FishingRod::doThrow(Vec3 dir) {
    allocFloaterIfNeeded();
    showFloater();
    inst->object()->setPose(endPoint->position(), kNoRotation);
    inst->velocity = dir * kCastSpeed;
    inst->state = State::Thrown;
    lr->setEnabled(true);
}

void FishingRod::doPull() {
    if (inst) inst->onTakeOut();
}

void FishingRod::allocFloaterIfNeeded() {
    if (!inst) inst = instantiate(pfb_floater);
}

void FishingRod::showFloater() {
    inst->object()->setActive(true);
}

// Runs once per frame after a pull. The tip is read anew each time, so the float follows a moving
// rod.
void FishingRod::reelIn() {
    Object& floater = *inst->object();
    const Vec3 tip = endPoint->position();
    const Vec3 next = moveTowards(floater.position(), tip, kReelSpeed * Time::delta());
    floater.setPose(next, fromToRotation(kRight, floater.position() - tip));
    if (distance(next, tip) < kReeledInWithin) landCatch();
}

void FishingRod::landCatch() {
    if (inst->fishType != ItemType::None) {
        // Obvious fault: congratulating on a fish that finds no room would report a lost catch as caught.
        const bool added = System_Inventory::singleton->addItem(inst->fishType, 1);
        System_UINotification::SafeShow(added ? "Congratulations! You have caught fish!"
                                              : System_Inventory::kNoRoomMessage);
    }
    // Ends the reel-in; otherwise the next update would land the same fish again.
    inst->state = State::None;
    inst->destroyAllChildren();
    inst->object()->setActive(false);
    lr->setEnabled(false);
}

}  // namespace skerry::game
