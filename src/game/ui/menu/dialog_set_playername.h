#pragma once

#include "game/ui/money/ads_framework.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// Changes the player's name, for gold or a video.
class Dialog_SetPlayername : public Component, public AdsFrameworkListener {
public:
    Ref<InputField> playername;

    void Show() { object()->setActive(true); }
    void Hide() { object()->setActive(false); }
    void Cancel() { Hide(); }
    /// Tells the player what is wrong with the name.
    bool Verify() const;
    void SaveByGold();
    void SaveByRewardAd();
    void Save();
    void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) override;

    void onEnable() override;
    static void describe(Fields<Dialog_SetPlayername>& fields);
};

}  // namespace skerry::game
