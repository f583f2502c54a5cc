#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/building/buyable_extras.h"
#include "game/core/event_handlers.h"
#include "game/prelude.h"
#include "game/ui/money/ads_framework.h"

namespace skerry::engine {
class Text;
}

namespace skerry::game {

class UI_ExtrasItem;

/// The shop of extras. It takes the gold or shows the video; what an extra does is up to its listeners.
class UI_Extras : public Component, public AdsFrameworkListener {
public:
    bool isVisible = false;
    Ref<Object> window;
    Ref<UI_ExtrasItem> prefab_extraItem;
    Ref<Object> contentTransform;
    std::vector<Ref<UI_ExtrasItem>> uiExtrasList;
    EventHandlers<IListener_Extras> eventHandlers;
    bool isBusy = false;  ///< From asking for a video to its result; a video that never reports keeps it.

    static void describe(Fields<UI_Extras>& fields);
    void onCreate() override;

    /// Online every extra costs a video.
    static BuyableExtras CreateBuyableExtra(std::string title, std::string id, float value);
    void AddExtra(const BuyableExtras& extra);
    void RemoveExtra(const std::string& id);

    void Show();
    void Hide();
    void Clicked_GetGold();

    void OnExtrasRequestBuy(const BuyableExtras& extra);
    /// Asks every listener; false when one of them refused.
    bool Trigger_OnExtraBought(const BuyableExtras& extra);
    void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) override;

private:
    std::optional<BuyableExtras> extraForAd;
};

class UI_ExtrasItem : public Component {
public:
    BuyableExtras extra;
    Ref<UI_Extras> owner;
    Ref<Text> title, value;
    Ref<Object> icoGold, icoWatch;

    static void describe(Fields<UI_ExtrasItem>& fields);
    void Clicked() { owner->OnExtrasRequestBuy(extra); }
};

}  // namespace skerry::game
