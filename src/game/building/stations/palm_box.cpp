#include "game/building/stations/palm_box.h"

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
    setPalmScale();
}

void PalmBox::onUpdate() {
    if (state != Growing) return;
    nowGrowTime += Time::delta();
    if (nowGrowTime >= totalGrowTime) {
        nowGrowTime = 0;
        state = Ready;
    }
    setPalmScale();
}

void PalmBox::startGrowing(bool /*bStartedByLocalPlayer*/) {
    if (state != Empty) return;
    const float seconds = NetGame::isOnline() ? kOnlineGrowSeconds : Random::range(180.f, 300.f);
    readFrom({.state = Growing, .axeHitsLeftToDestroyTree = DEFAULT_PALM_AXE_HITS, .totalGrowTime = seconds});
}

void PalmBox::onAxeHit(bool /*bDamagedByLocalPlayer*/) {
    if (state != Ready) return;
    const bool leaves = Random::range(0, 2) == 1;
    const int count = leaves ? Random::range(1, 3) : Random::range(1, 6);
    // A hit whose harvest the inventory has no room for leaves the tree as it was, rather than waste the harvest.
    if (!giveToPlayer(leaves ? ItemType::Leaves : ItemType::Plank, count)) return;

    const bool felled = --axeHitsLeftToDestroyTree <= 0;
    if (felled) state = Empty;
    setPalmScale();
    const char* wood = count > 1 ? "woods" : "wood";
    System_UINotification::SafeShow(format("You've harvested {} {} from the tree{}", count, leaves ? "leaves" : wood,
                                           felled ? ", and you have destroyed the tree." : "."));
}

bool PalmBox::applyDamage(int d) {
    health -= d;
    if (health <= 0) object()->destroy();
    return health <= 0;
}

void PalmBox::setNetworkedPalmReady() {
    state = Ready;
    totalGrowTime = nowGrowTime = kOnlineGrowSeconds;
    setPalmScale();
}

void PalmBox::setNetworkedPalmKilled() {
    readFrom({.state = Empty, .axeHitsLeftToDestroyTree = DEFAULT_PALM_AXE_HITS, .totalGrowTime = totalGrowTime});
}

void PalmBox::readFrom(const PalmBoxRecord& record) {
    PalmBoxRecord::operator=(record);
    setPalmScale();
}

std::string PalmBox::GetHint() {
    if (state == Empty) return "Plant palm tree";
    return state == Ready ? "Equip axe and attack palm to harvest!" : "";
}

void PalmBox::OnLocalPlayerInteraction() {
    if (state != Empty || !takeFromPlayer(ItemType::Seeds, "You don't have any palm seeds.")) return;
    System_UINotification::SafeShow("Palm planted! Wait until it grows...");
    startGrowing(true);
}

void PalmBox::setupPalmModelIfNeeded() {
    if (palmModel) return;
    palmModel = object()->child(0);
    palmModel->setActive(false);
}

void PalmBox::setPalmScale() {
    setupPalmModelIfNeeded();
    const float grown = state == Ready ? 1 : inverseLerp(0, totalGrowTime, nowGrowTime);
    // A palm that has not begun to grow stays hidden: its collider, scaled to nothing, would be degenerate.
    palmModel->setActive(state != Empty && grown > 0);
    if (grown > 0) palmModel->setLocalScale(Vec3(grown * kGrownScale));
}

}  // namespace skerry::game
