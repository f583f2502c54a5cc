/*
 * Keeps the gold balance as an integer in the System_SimplyData store and changes it through
 * GiveGold and TryTakeGold, which read it afresh each time instead of caching it. The gold window
 * registers itself with the system's singleton and adds gold when its video reports back, while
 * GoldBar polls the balance on each update and so needs no notice of a change.
 */
#include "game/ui/money/system_gold.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/core/edition.h"
#include "game/core/system_simply_data.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr int kFreeGold = 50;
/// The part of the way to the balance that its display rolls each frame.
constexpr float kRollSpeed = 0.2f;

// Null both before the system has loaded and before a window has registered, so callers test it.
Ref<UI_GoldWindow> goldWindow() {
    return System_Gold::singleton ? System_Gold::singleton->ui_goldWindow : nullptr;
}

}  // namespace

void UI_GoldWindow::onCreate() {
    if (System_Gold::singleton) System_Gold::singleton->ui_goldWindow = this;
}

const Ref<Object>& UI_GoldWindow::ownWindow() const {
    return isEdition(13) ? window2 : window;
}

void UI_GoldWindow::Show() {
    ownWindow()->setActive(true);
}

void UI_GoldWindow::Hide() {
    ownWindow()->setActive(false);
}

bool UI_GoldWindow::IsVisibile() const {
    return ownWindow()->isActiveSelf();
}

void UI_GoldWindow::RequestGoldRewardAd() {
    const float lastShown = AdsFramework::lastShownRewardAdTime;
    // The seconds still to wait: with the default 60, a video shown at 100 and a clock at 130
    // leave 30. A last time of 0 counts as no video shown yet and skips the wait.
    const float wait = MinSecsToShowNextRewardedAd - (static_cast<float>(Time::real()) - lastShown);
    if (lastShown != 0 && wait > 0) {
        System_UINotification::SafeShow(
            format("The next video for FREE GOLD can be displayed in {}s", static_cast<int>(wait)));
    } else {
        AdsFramework::ShowRewardVideo("freeGold", this);
    }
}

void UI_GoldWindow::OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult) {
    System_Gold::GiveGold(kFreeGold, 1);
}

void UI_GoldWindow::describe(Fields<UI_GoldWindow>& fields) {
    fields.add("window", &UI_GoldWindow::window)
        .add("window2", &UI_GoldWindow::window2)
        .add("receivedGoldSound", &UI_GoldWindow::receivedGoldSound)
        .add("MinSecsToShowNextRewardedAd", &UI_GoldWindow::MinSecsToShowNextRewardedAd)
        .operation("Hide", &UI_GoldWindow::Hide)
        .operation("RequestGoldRewardAd", &UI_GoldWindow::RequestGoldRewardAd);
}

// The key under which the balance is stored; changing either one would leave existing balances
// unread.
std::string_view System_Gold::GetGoldName() {
    return isEdition(5) ? "gold_amount" : "gametimestamp";
}

int System_Gold::GetGold() {
    return System_SimplyData::GetInt(GetGoldName());
}

void System_Gold::GiveGold(int amount, float volumeSound) {
    if (amount == 0) return;
    System_SimplyData::SetInt(GetGoldName(), GetGold() + amount);
    if (Camera::main() && goldWindow()) {
        goldWindow()->get<AudioSource>()->playOneShot(goldWindow()->receivedGoldSound, volumeSound);
    }
}

bool System_Gold::TryTakeGold(int amount) {
    if (GetGold() < amount) {
        System_UINotification::SafeShow("Not enough gold!");
        return false;
    }
    System_SimplyData::SetInt(GetGoldName(), GetGold() - amount);
    return true;
}

void System_Gold::ShowGoldWindow() {
    if (goldWindow()) goldWindow()->Show();
}

void System_Gold::Load() {
    ISystem::Load();
    // Set before the scene is loaded, since UI_GoldWindow::onCreate registers only when the
    // singleton exists.
    singleton = this;
    loadScene("Additive_UIGold");
}

void GoldBar::onUpdate() {
    const int gold = System_Gold::GetGold();
    // From 0 towards 100 the value goes 20, 36, 48.8, the last shown as 49. Within 1 of the
    // balance the rolling stops and the exact figure shows, as lerp alone would only creep closer.
    const bool rolling = std::abs(actualGold - static_cast<float>(gold)) > 1;
    if (rolling) actualGold = lerp(actualGold, static_cast<float>(gold), kRollSpeed);
    text->text = format("{} G", rolling ? ceilToInt(actualGold) : gold);
}

void GoldBar::describe(Fields<GoldBar>& fields) {
    fields.add("text", &GoldBar::text).operation("OnAddGoldClicked", &GoldBar::OnAddGoldClicked);
}

}  // namespace skerry::game
