#pragma once

#include <string>
#include <vector>

#include "game/core/windows/content.h"
#include "game/prelude.h"
#include "game/ui/money/ads_framework.h"

namespace skerry::engine {
class Image;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

class UIUpgradeItem;

/// The window in which a video raises one of the lasting upgrades.
class UIUpgrades : public Component, public AdsFrameworkListener {
public:
    float MinSecsToShowNextRewardedAd = 120;
    static inline float lastRewardedAdTime = 0;  ///< Real time; 0 before the first.

    Ref<Object> window;
    Ref<UIUpgradeItem> prefab_tabItem;
    Ref<Object> contentTransform;
    std::vector<Ref<UIUpgradeItem>> uiUpgradesList;

    static void describe(Fields<UIUpgrades>& fields);
    void onCreate() override;
    void onDestroy() override;

    void AddTabItem(const std::string& title, const std::string& key, float min, float max, float rewardedIncreseValue);
    static void refreshItem(UIUpgradeItem& item);
    void Refresh();

    bool IsVisibile() const { return window->isActiveSelf(); }
    void Show() { window->setActive(true); }
    void Hide() { window->setActive(false); }
    void ReqClose();
    void ShowHelp();

    bool isBusy = false;  ///< From asking for a video to its result; a video that never reports keeps it.
    void RequestRewardedIncreseUpgrade(Ref<UIUpgradeItem> item);
    void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) override;

private:
    Ref<UIUpgradeItem> rewardingUpgradeItem;
};

class UIUpgradeItem : public Component {
public:
    std::string key;
    float min = 0;
    float max = 100000;
    float incresVal = 0;  ///< For each video.
    Ref<UIUpgrades> owner;
    Ref<Text> title, value;
    Ref<Image> fracBar;
    Ref<Object> resetBtn;

    static void describe(Fields<UIUpgradeItem>& fields);
    void onCreate() override { resetBtn->setActive(false); }

    void Clicked() { owner->RequestRewardedIncreseUpgrade(this); }
    void ClickedReset();
};

/// The menu page that stands for the upgrades window.
class Content_Upgrades : public IContent {
public:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace skerry::game
