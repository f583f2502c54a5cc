#pragma once

#include <string>

#include "game/building/stations/station.h"
#include "game/building/stations/station_records.h"

namespace skerry::game {

/// Grows a palm, its first child, which the axe then harvests for wood and leaves. Online each player has their own.
class PalmBox : public Station, public PalmBoxRecord {
public:
    static constexpr int DEFAULT_PALM_AXE_HITS = 15;

    int health = 200;

    PalmBox() : Station(0.5f, InteractionIconType::Airdrop) {}
    void onStart() override;
    void onUpdate() override;

    /// Only an empty box starts.
    void startGrowing(bool bStartedByLocalPlayer);
    void onAxeHit(bool bDamagedByLocalPlayer);
    /// Answers whether that destroyed the box.
    bool applyDamage(int d);
    void setNetworkedPalmReady();
    void setNetworkedPalmKilled();

    /// The box shows no button and takes no notice of what the player holds.
    void OnClicked3DText() {}
    void setupButton(const std::string& /*text*/, float /*height*/, bool /*shown*/) {}
    void destroyButton() {}
    void onPlayerItemInHand(ItemType /*type*/) {}

    void writeTo(PalmBoxRecord& record) const { record = *this; }
    void readFrom(const PalmBoxRecord& record);

    std::string GetHint() override;
    bool GetState() override { return state == PalmBoxState::Empty || state == PalmBoxState::Ready; }
    void OnLocalPlayerInteraction() override;

private:
    /// Shows the palm as far as it has grown.
    void setPalmScale();
    /// The box's first child, hidden when it is first found.
    void setupPalmModelIfNeeded();

    Ref<Object> palmModel;
};

}  // namespace skerry::game
