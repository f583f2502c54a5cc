#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/event_handlers.h"
#include "game/prelude.h"
#include "game/ui/money/ads_framework.h"

namespace skerry::engine {
class Text;
}

namespace skerry::game {

class UI_AnimsWin;
struct BuyableExtras;

/// An animation that the player can earn by watching a video.
struct PremiumAnim {
    std::string title;
    std::string id;
};

enum class PremiumAnimResult { Ignore, Allow, Disallow };

class IListener_PremiumAnims {
public:
    virtual PremiumAnimResult OnPremiumAnimRequested(const PremiumAnim& anim) = 0;
    virtual void OnPremiumAnimRequestStop() = 0;

protected:
    virtual ~IListener_PremiumAnims() = default;
};

/// One row of the animations window.
class UI_AnimItem : public Component {
public:
    Ref<Text> txt_title;
    PremiumAnim premiumAnim;
    Ref<UI_AnimsWin> owner;

    static void describe(Fields<UI_AnimItem>& fields);
};

/// Lists the premium animations. Choosing one shows a video and then asks the listeners to play it.
class UI_AnimsWin : public Component, public AdsFrameworkListener {
public:
    bool isVisible = false;
    /// While a video is being asked for.
    bool isBusy = false;
    Ref<Object> window;
    Ref<Object> prefab_extraItem;
    Ref<Object> contentTransform;
    std::vector<Ref<UI_AnimItem>> uiExtrasList;
    EventHandlers<IListener_PremiumAnims> eventHandlers;

    void Show();
    void Hide();
    void AddExtra(const PremiumAnim& extra);
    void PlayAnim(Ref<UI_AnimItem> animItem);
    void Clicked_GetGold();
    void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) override;
    void OnExtrasRequestBuy(const BuyableExtras&) {}
    /// Asks every listener, and answers false if any of them disallows it.
    bool Trigger_OnPremiumAnimRequested(const PremiumAnim& extra);
    void Trigger_OnPremiumAnimRequestStop();

    static void describe(Fields<UI_AnimsWin>& fields);
    void onCreate() override;

private:
    std::optional<PremiumAnim> extraForAd;
};

}  // namespace skerry::game
