/*
 * Moves a palm from Empty through Growing to Ready, and back to Empty once it is felled.
 * `startGrowing` begins the cycle, `onUpdate` advances it on the local clock, also online, and
 * `onAxeHit` pays out the harvest. The palm's size follows from the record's times through
 * `setPalmScale`, and the model must be found by `setupPalmModelIfNeeded` before it is touched.
 */
#include "game/building/stations/palm_box.h"

#include "game/items/system_inventory.h"
#include "game/net/net_game.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

using enum PalmBoxState;

constexpr float kOnlineGrowSeconds = 240;
constexpr float kGrownScale = 2;

}  // namespace

void PalmBox::onStart() {
    Station::onStart();
    setupPalmModelIfNeeded();
}

void PalmBox::onUpdate() {
    if (state != Growing) return;
    nowGrowTime += Time::delta();
    if (nowGrowTime >= totalGrowTime) {
        // The cleared time does not shrink the palm, because `setPalmScale` below takes Ready as
        // fully grown.
        nowGrowTime = 0;
        state = Ready;
    }
    setPalmScale();
}

void PalmBox::startGrowing(bool /*bStartedByLocalPlayer*/) {
    if (state != Empty) return;
    totalGrowTime = NetGame::isOnline() ? kOnlineGrowSeconds : Random::range(180.f, 300.f);
    state = Growing;
    setupPalmModelIfNeeded();
    // Shrunk before it is shown, so the last palm's full size does not appear for a moment.
    palmModel->setLocalScale(kZero);
    palmModel->setActive(true);
    axeHitsLeftToDestroyTree = DEFAULT_PALM_AXE_HITS;
}

void PalmBox::onAxeHit(bool /*bDamagedByLocalPlayer*/) {
    if (state != Ready) return;
    --axeHitsLeftToDestroyTree;
    const bool leaves = Random::range(0, 2) == 1;
    // Starting from 15, the fifteenth hit brings the count to 0 and fells the palm; that hit still
    // yields a harvest.
    const bool felled = axeHitsLeftToDestroyTree <= 0;
    if (felled) {
        palmModel->setActive(false);
        state = Empty;
    }
    const int count = leaves ? Random::range(1, 3) : Random::range(1, 6);
    const ItemType harvest = leaves ? ItemType::Leaves : ItemType::Plank;
    // Obvious fault: with no room for the harvest the text would tell of leaves or wood that were never given; the
    // hit counts all the same, and the player hears that the inventory is full.
    if (!System_Inventory::singleton->addItem(harvest, count)) {
        System_UINotification::SafeShow(System_Inventory::kNoRoomMessage);
        return;
    }
    playPickupSound(harvest);
    const char* wood = count > 1 ? "woods" : "wood";
    System_UINotification::SafeShow(format("You've harvested {} {} from the tree{}", count, leaves ? "leaves" : wood,
                                           felled ? ", and you have destroyed the tree." : "."));
}

bool PalmBox::applyDamage(int d) {
    // This wears down the box itself, apart from the palm's axe hits: from 200, damage of 150 and
    // then 60 leaves -10 and destroys it.
    health -= d;
    if (health <= 0) object()->destroy();
    return health <= 0;
}

void PalmBox::setNetworkedPalmReady() {
    state = Ready;
    totalGrowTime = nowGrowTime = kOnlineGrowSeconds;
    // Comes before `setActive` because it also finds the model, should the event arrive before
    // `onStart`.
    setPalmScale();
    palmModel->setActive(true);
}

void PalmBox::setNetworkedPalmKilled() {
    state = Empty;
    setupPalmModelIfNeeded();
    palmModel->setActive(false);
    // Cleared before `setPalmScale`, which for an Empty box works from the times and so gives size
    // 0.
    nowGrowTime = 0;
    axeHitsLeftToDestroyTree = DEFAULT_PALM_AXE_HITS;
    setPalmScale();
}

void PalmBox::readFrom(const PalmBoxRecord& record) {
    // Finding the model hides it, so this has to come before the record decides whether it shows.
    setupPalmModelIfNeeded();
    PalmBoxRecord::operator=(record);
    palmModel->setActive(state != Empty);
    if (state != Empty) setPalmScale();
}

std::string PalmBox::GetHint() {
    if (state == Empty) return "Plant palm tree";
    return state == Ready ? "Equip axe and attack palm to harvest!" : "";
}

void PalmBox::OnLocalPlayerInteraction() {
    // The state is tested first, so using a box that is already planted costs no seed.
    if (state != Empty || !takeFromPlayer(ItemType::Seeds, "You don't have any palm seeds.")) return;
    System_UINotification::SafeShow("Palm planted! Wait until it grows...");
    startGrowing(true);
}

void PalmBox::setupPalmModelIfNeeded() {
    // Without this return each later call would hide a palm that is already growing.
    if (palmModel) return;
    palmModel = object()->child(0);
    palmModel->setActive(false);
}

void PalmBox::setPalmScale() {
    setupPalmModelIfNeeded();
    // Obvious fault: a palm that never had a growing time would be scaled by 0 / 0; it stays at no size.
    const float grown = state == Ready ? 1 : totalGrowTime > 0 ? nowGrowTime / totalGrowTime : 0;
    // Halfway through an online growth, 120 / 240 gives 0.5, and the palm stands at scale 1 of 2.
    palmModel->setLocalScale(Vec3(grown * kGrownScale));
}

}  // namespace skerry::game
