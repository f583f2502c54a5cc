#pragma once

#include <array>
#include <string>

#include "game/building/stations/station.h"
#include "game/building/stations/station_records.h"

namespace skerry::game {

struct SeedBoxSlot : PlantRecord {
    Vec3 scales{};     ///< The plant's size now.
    Ref<Object> inst;  ///< The plant.

    bool isFree() const { return type == ItemType::None; }
    bool isRipe() const { return !isFree() && timeLeft <= 0; }
};

/// Grows three potato plants, at its first three children. Each potato planted gives two.
class SeedBox : public Station {
public:
    Ref<Object> pfb_plant;
    std::array<SeedBoxSlot, 3> slots;

    SeedBox() : Station(0.5f, InteractionIconType::Airdrop) {}
    static void describe(Fields<SeedBox>& fields);
    void onDestroy() override;
    void onUpdate() override;

    int getReadySlotCount() const;
    int getFreeSlots() const;
    /// The seconds that a plant takes online.
    static float getMultiGrowTime() { return 210; }

    /// Plants in the first free slot, if there is one.
    void addSeed(ItemType it, bool bAddedByLocalPlayer);
    /// Harvests every ripe slot, and answers how many.
    int takeAvailableSlots();
    void takePlants(bool aa, bool bb, bool cc);

    // Obvious fault: a slot number from the server that is out of range would reach past the slots; it is ignored.
    void netEventSeedboxSlotStarted(int slotIndex, float time);
    void netEventSeedboxSlotFinished(int slotIndex) { netEventSeedboxSlotStarted(slotIndex, 0); }
    void netEventSeedboxSlotTaken(int slotIndex);

    void writeTo(SeedBoxRecord& record) const;
    void readFrom(const SeedBoxRecord& record);

    /// The box shows no button and takes no notice of what the player holds.
    void showOrUpdateButton() {}
    void setupButton(const std::string& /*text*/, bool /*shown*/) {}
    void destroyButton() {}
    void onPlayerItemInHand(ItemType /*type*/) {}

    std::string GetHint() override;
    bool GetState() override { return getReadySlotCount() > 0 || getFreeSlots() > 0; }
    void OnLocalPlayerInteraction() override;

private:
    bool hasSlot(int slotIndex) const { return slotIndex >= 0 && slotIndex < std::ssize(slots); }
    /// Plants it afresh, for its whole growing time.
    void setSlot(int slotIndex, ItemType it, bool bAddedByLocalPlayer);
    /// A new plant, at no size yet, in place of the slot's old one.
    void setupSlotModel(int slotIndex);
    void updateSlotModelTimeAndScale(int slotIndex);
    void updateSlotModelOnlyScale(int slotIndex);
    void clearSlot(int slotIndex);
};

}  // namespace skerry::game
