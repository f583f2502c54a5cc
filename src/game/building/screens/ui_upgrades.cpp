/*
 * Shows the character upgrades as rows with a percentage and a bar, and raises one of them for a
 * watched video. System_Upgrades owns the values and reaches this window through its uiUpgrades
 * pointer, which is set on creation and cleared on destruction. RequestRewardedIncreseUpgrade
 * remembers the row and asks for the video; OnRewardAdResult then raises that row's upgrade by its
 * incresVal. Content_Upgrades shows and hides the window through the same pointer.
 */
#include "game/building/screens/ui_upgrades.h"

#include "engine/ui/graphics.h"
#include "game/building/system_upgrades.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {

void UIUpgrades::describe(Fields<UIUpgrades>& fields) {
    fields.add("window", &UIUpgrades::window)
        .add("prefab_tabItem", &UIUpgrades::prefab_tabItem)
        .add("contentTransform", &UIUpgrades::contentTransform)
        .operation("ReqClose", &UIUpgrades::ReqClose)
        .operation("ShowHelp", &UIUpgrades::ShowHelp);
}

void UIUpgrades::onCreate() {
    System_Upgrades::singleton->uiUpgrades = this;
}

void UIUpgrades::onDestroy() {
    // System_Upgrades may already be gone when the window is destroyed. If it is still there, its
    // pointer has to be cleared so that it doesn't lead to a destroyed window.
    if (System_Upgrades::singleton) System_Upgrades::singleton->uiUpgrades = nullptr;
}

void UIUpgrades::AddTabItem(const std::string& title, const std::string& key, float min, float max,
                            float rewardedIncreseValue) {
    const Ref<UIUpgradeItem> row = instantiate(prefab_tabItem, contentTransform);
    row->object()->setActive(true);
    row->title->text = title;
    row->owner = this;
    row->key = key;
    row->min = min;
    row->max = max;
    row->incresVal = rewardedIncreseValue;
    // Reads key, min and max from the row, so it has to follow their assignment.
    refreshItem(*row);
    row->object()->setLocalScale(Vec3(1));
    uiUpgradesList.push_back(row);
}

void UIUpgrades::refreshItem(UIUpgradeItem& item) {
    const float value = System_Upgrades::GetUpgradeValue(item.key);
    item.value->text = format("{}%", static_cast<int>(value));
    // The text shows the value itself, while the bar shows its place between min and max. With a
    // range of 100 to 200, a value of 150 reads "150%" and fills half of the bar.
    item.fracBar->fill = inverseLerp(item.min, item.max, value);
}

void UIUpgrades::Refresh() {
    for (const Ref<UIUpgradeItem>& row : uiUpgradesList) refreshItem(*row);
}

void UIUpgrades::ReqClose() {
    Hide();
    UI_MainMenu::returnToDefaultContent();
}

void UIUpgrades::ShowHelp() {
    System_UINotification::SafeShow(
        "Here you can improve your character parameters - maximum health, stamina, etc. Upgrades here are persistent "
        "in all games (they do not reset after dying).");
}

void UIUpgrades::RequestRewardedIncreseUpgrade(Ref<UIUpgradeItem> item) {
    if (isBusy) return;
    // The seconds still to wait, counted from the last finished video: if the minimum were 60 and
    // 20 had passed, 40 would be left. A lastRewardedAdTime of 0 means that none has finished yet,
    // and then there is no wait. The message cuts off the fraction, so 0.6 seconds reads as 0s.
    const float wait = MinSecsToShowNextRewardedAd - (static_cast<float>(Time::real()) - lastRewardedAdTime);
    if (lastRewardedAdTime != 0 && wait > 0) {
        System_UINotification::SafeShow(format(
            "The next rewarded video for FREE UPGRADE VALUE INCREASE can be displayed in {}s", static_cast<int>(wait)));
        return;
    }
    // The result carries no row, so it is remembered here. This and isBusy are set before the
    // call, so that a result reported during it finds them in place.
    rewardingUpgradeItem = item;
    isBusy = true;
    AdsFramework::ShowRewardVideo("forUpgrade", this);
}

void UIUpgrades::OnRewardAdResult(const std::string& /*name*/, AdsFrameworkRewardVideoResult result) {
    // Ambiguous: this is to hear finished videos alone, yet the ad service reports failed ones too; a video that does
    // not finish "brings no result", so a failed one raises nothing and leaves the window busy.
    if (result != AdsFrameworkRewardVideoResult::Finished) return;
    isBusy = false;
    // The wait starts when a video finishes and not when it is asked for, and one time serves for
    // all rows.
    lastRewardedAdTime = static_cast<float>(Time::real());
    if (rewardingUpgradeItem)
        System_Upgrades::IncreseUpgradeValue(rewardingUpgradeItem->key, rewardingUpgradeItem->incresVal);
}

void UIUpgradeItem::describe(Fields<UIUpgradeItem>& fields) {
    fields.add("title", &UIUpgradeItem::title)
        .add("value", &UIUpgradeItem::value)
        .add("fracBar", &UIUpgradeItem::fracBar)
        .add("resetBtn", &UIUpgradeItem::resetBtn)
        .operation("Clicked", &UIUpgradeItem::Clicked)
        .operation("ClickedReset", &UIUpgradeItem::ClickedReset);
}

// Stores 0, whatever the row's min is. The text and the bar follow when refreshItem next runs for
// this row.
void UIUpgradeItem::ClickedReset() {
    System_Upgrades::SetUpgradeValue(key, 0);
}

void Content_Upgrades::OnShow() {
    // Both singleton and uiUpgrades are used unchecked, so the page may be shown or hidden only
    // while the upgrades window exists.
    System_Upgrades::singleton->uiUpgrades->Show();
}

void Content_Upgrades::OnHide() {
    System_Upgrades::singleton->uiUpgrades->Hide();
}

}  // namespace skerry::game
