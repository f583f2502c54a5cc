/*
 * Keeps three independent potato slots, each a saved record plus the plant object that shows it.
 * `onUpdate` counts every planted slot down and scales its plant to match; a slot is ripe once its
 * time reaches 0. Using the box harvests whatever is ripe, and plants one potato if nothing was.
 * Local planting and harvesting are reported to the network, while the `netEvent` methods change
 * slots without reporting back.
 */
#include "game/building/stations/seed_box.h"

#include <algorithm>

#include "game/items/system_inventory.h"
#include "game/net/net_game.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr int kPotatoesPerPlant = 2;

}  // namespace

void SeedBox::describe(Fields<SeedBox>& fields) {
    fields.add("pfb_plant", &SeedBox::pfb_plant);
}

void SeedBox::onDestroy() {
    Station::onDestroy();
    // The plants are separate objects and not children of the box, so they have to be removed
    // along with it.
    for (int i = 0; hasSlot(i); ++i) clearSlot(i);
}

void SeedBox::onUpdate() {
    for (int i = 0; i < std::ssize(slots); ++i) updateSlotModelTimeAndScale(i);
}

void SeedBox::updateSlotModelTimeAndScale(int slotIndex) {
    SeedBoxSlot& slot = slots[slotIndex];
    // A slot below 0 has had its last scaling at full size, so it needs no more work.
    if (slot.isFree() || slot.timeLeft < 0) return;
    slot.timeLeft -= Time::delta();
    updateSlotModelOnlyScale(slotIndex);
}

int SeedBox::getReadySlotCount() const {
    return static_cast<int>(std::ranges::count_if(slots, &SeedBoxSlot::isRipe));
}

int SeedBox::getFreeSlots() const {
    return static_cast<int>(std::ranges::count_if(slots, &SeedBoxSlot::isFree));
}

// A full box ignores the seed.
void SeedBox::addSeed(ItemType it, bool bAddedByLocalPlayer) {
    const auto free = std::ranges::find_if(slots, &SeedBoxSlot::isFree);
    if (free != slots.end()) setSlot(static_cast<int>(free - slots.begin()), it, bAddedByLocalPlayer);
}

int SeedBox::takeAvailableSlots() {
    // Returns before the report, so an empty harvest sends nothing.
    if (getReadySlotCount() == 0) return 0;
    // Remembers which slots were emptied, since the report names them one by one.
    std::array<bool, 3> taken{};
    for (int i = 0; hasSlot(i); ++i) {
        if (!slots[i].isRipe()) continue;
        playPickupSound(ItemType::Potato);
        System_Inventory::singleton->addItem(ItemType::Potato, kPotatoesPerPlant);
        clearSlot(i);
        taken[i] = true;
    }
    NetGame::onLocalPlayerTakenPlantsFromSeedBox(this, taken[0], taken[1], taken[2]);
    return static_cast<int>(std::ranges::count(taken, true));
}

void SeedBox::takePlants(bool aa, bool bb, bool cc) {
    if (aa) clearSlot(0);
    if (bb) clearSlot(1);
    if (cc) clearSlot(2);
}

void SeedBox::netEventSeedboxSlotStarted(int slotIndex, float time) {
    if (!hasSlot(slotIndex)) return;
    setSlot(slotIndex, ItemType::Potato, false);
    slots[slotIndex].totalTime = getMultiGrowTime();
    // Overrides the full time that `setSlot` gave. With 105 of 210 seconds left the plant shows at
    // half size; with 0 it is full-sized and ripe.
    slots[slotIndex].timeLeft = time;
    updateSlotModelOnlyScale(slotIndex);
}

void SeedBox::netEventSeedboxSlotTaken(int slotIndex) {
    if (hasSlot(slotIndex)) clearSlot(slotIndex);
}

void SeedBox::writeTo(SeedBoxRecord& record) const {
    // Copies just the `PlantRecord` part of each slot; the scale and the plant object stay behind.
    std::ranges::copy(slots, record.begin());
}

void SeedBox::readFrom(const SeedBoxRecord& record) {
    for (int i = 0; hasSlot(i); ++i) {
        slots[i].PlantRecord::operator=(record[i]);
        if (slots[i].isFree()) continue;
        // One frame on, so that a ripe plant shows at its full size at once.
        setupSlotModel(i);
        slots[i].timeLeft -= Time::delta();
        updateSlotModelOnlyScale(i);
    }
}

std::string SeedBox::GetHint() {
    // Ripe slots come first, in the same order as the interaction: three ripe slots offer 6
    // potatoes.
    if (const int ripe = getReadySlotCount()) return format("Pick up {} potatos.", ripe * kPotatoesPerPlant);
    if (const int free = getFreeSlots()) return format("Plant potato ({} slots left)", free);
    return "";
}

void SeedBox::OnLocalPlayerInteraction() {
    // One use either harvests or plants. The test for a free slot comes before the potato is
    // taken, so a full box costs nothing.
    if (takeAvailableSlots() > 0 || getFreeSlots() == 0) return;
    if (!takeFromPlayer(ItemType::Potato, "You don't have any potatoes to plant!")) return;
    addSeed(ItemType::Potato, true);
    System_UINotification::SafeShow("Potato planted, wait for it to grow!");
}

void SeedBox::setSlot(int slotIndex, ItemType it, bool bAddedByLocalPlayer) {
    SeedBoxSlot& slot = slots[slotIndex];
    slot.type = it;
    // Online the time is a fixed 210 seconds; offline it varies between 180 and 240.
    slot.totalTime = NetGame::isOnline() ? getMultiGrowTime() : Random::range(180.f, 240.f);
    slot.timeLeft = slot.totalTime;
    setupSlotModel(slotIndex);
    if (bAddedByLocalPlayer) NetGame::onLocalPlayerAddedSeed(this, it, slotIndex);
}

void SeedBox::setupSlotModel(int slotIndex) {
    SeedBoxSlot& slot = slots[slotIndex];
    if (slot.inst) slot.inst->destroy();
    // The plant stands on its own at the anchor, so the box's scale leaves its size alone.
    const auto yaw = static_cast<float>(Random::range(0, 360));
    // The slot number is also the number of the child that serves as anchor, so the box's first
    // three children must stay the anchors.
    slot.inst = instantiate(pfb_plant, object()->child(slotIndex)->position(), euler(0, yaw, 0));
    slot.inst->setLocalScale(kZero);
}

void SeedBox::clearSlot(int slotIndex) {
    SeedBoxSlot& slot = slots[slotIndex];
    // The old times may stay: a free slot is not counted down or ripe, and planting sets them
    // anew.
    slot.type = ItemType::None;
    if (slot.inst) slot.inst->destroy();
}

// Needs a planted slot with its model made. The cap matters once time runs below 0: -1 of 210
// would give slightly more than 1.
void SeedBox::updateSlotModelOnlyScale(int slotIndex) {
    SeedBoxSlot& slot = slots[slotIndex];
    // Obvious fault: a save without a growing time would scale the plant by a division by zero; it shows grown.
    const float grown = slot.totalTime > 0 ? std::min(1 - slot.timeLeft / slot.totalTime, 1.f) : 1;
    slot.scales = Vec3(grown);
    slot.inst->setLocalScale(slot.scales);
}

}  // namespace skerry::game
