#pragma once

#include <memory>
#include <string_view>

#include "game/ui/money/ads_framework.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::engine {
class Sound;
}

namespace skerry::game {

/// Gives free gold for a video.
class UI_GoldWindow : public Component, public AdsFrameworkListener {
public:
    Ref<Object> window;
    Ref<Object> window2;  ///< Edition 13's.
    std::shared_ptr<Sound> receivedGoldSound;
    float MinSecsToShowNextRewardedAd = 60;

    void Show();
    void Hide();
    bool IsVisibile() const;
    void RequestGoldRewardAd();
    void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) override;

    void onCreate() override;
    static void describe(Fields<UI_GoldWindow>& fields);

private:
    const Ref<Object>& ownWindow() const;
};

/// The game's one currency, kept in the preferences.
class System_Gold : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Gold> singleton;

    Ref<UI_GoldWindow> ui_goldWindow;

    static int GetGold();
    static void GiveGold(int amount, float volumeSound);
    /// Takes all of it, or nothing and tells the player so.
    static bool TryTakeGold(int amount);
    static std::string_view GetGoldName();
    /// Does nothing while there is no window.
    static void ShowGoldWindow();

    void Load() override;
};

/// Shows the balance, rolling towards each new one.
class GoldBar : public Component {
public:
    Ref<Text> text;

    void OnAddGoldClicked() { System_Gold::ShowGoldWindow(); }

    void onUpdate() override;
    static void describe(Fields<GoldBar>& fields);

private:
    float actualGold = 0;
};

}  // namespace skerry::game
