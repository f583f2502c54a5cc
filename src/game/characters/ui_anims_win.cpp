/*
 * Fills a window with one row per premium animation and runs the path from a chosen row to the
 * listeners. Choosing a row remembers its animation and asks for a video; the ad callback then
 * passes the remembered animation on. Listeners are reached through eventHandlers, for both the
 * request and the stop.
 */
#include "game/characters/ui_anims_win.h"

#include "engine/ui/graphics.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_items.h"

namespace skerry::game {

void UI_AnimItem::describe(Fields<UI_AnimItem>& fields) {
    fields.add("txt_title", &UI_AnimItem::txt_title);
}

void UI_AnimsWin::describe(Fields<UI_AnimsWin>& fields) {
    fields.add("window", &UI_AnimsWin::window)
        .add("prefab_extraItem", &UI_AnimsWin::prefab_extraItem)
        .add("contentTransform", &UI_AnimsWin::contentTransform)
        .operation("Show", &UI_AnimsWin::Show)
        .operation("Hide", &UI_AnimsWin::Hide)
        .operation("PlayAnim", &UI_AnimsWin::PlayAnim)
        .operation("Clicked_GetGold", &UI_AnimsWin::Clicked_GetGold);
}

void UI_AnimsWin::onCreate() {
    if (System_UIItems::singleton) System_UIItems::singleton->ui_anims = this;
    AddExtra({.title = "test", .id = "q"});
}

void UI_AnimsWin::Show() {
    window->setActive(true);
    isVisible = true;
}

void UI_AnimsWin::Hide() {
    window->setActive(false);
    isVisible = false;
}

void UI_AnimsWin::AddExtra(const PremiumAnim& extra) {
    const Ref<UI_AnimItem> row = instantiate(prefab_extraItem, contentTransform)->get<UI_AnimItem>();
    // The copy is switched on explicitly, so it shows even when the template is kept inactive.
    row->object()->setActive(true);
    row->txt_title->text = toUpper(extra.title);
    row->premiumAnim = extra;
    row->owner = this;
    uiExtrasList.push_back(row);
}

void UI_AnimsWin::PlayAnim(Ref<UI_AnimItem> animItem) {
    // The flag and the animation are set before the request, so a result that arrives during that
    // call finds both in place. The animation is a copy and does not depend on the row living on.
    isBusy = true;
    extraForAd = animItem->premiumAnim;
    AdsFramework::ShowRewardVideo("forExtras", this);
}

void UI_AnimsWin::Clicked_GetGold() {
    System_Gold::ShowGoldWindow();
}

void UI_AnimsWin::OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult) {
    isBusy = false;
    if (extraForAd) Trigger_OnPremiumAnimRequested(*extraForAd);
    Time::timeScale = 1;
}

bool UI_AnimsWin::Trigger_OnPremiumAnimRequested(const PremiumAnim& extra) {
    bool allowed = true;
    // A refusal does not end the loop, so later listeners still hear of the request. Answers of
    // Allow, Disallow, Ignore give false; with no listeners the result is true.
    for (int i = 0; i < eventHandlers.Count(); ++i) {
        const Ref<IListener_PremiumAnims> listener = eventHandlers[i];
        if (listener && listener->OnPremiumAnimRequested(extra) == PremiumAnimResult::Disallow) allowed = false;
    }
    return allowed;
}

void UI_AnimsWin::Trigger_OnPremiumAnimRequestStop() {
    eventHandlers.notify(&IListener_PremiumAnims::OnPremiumAnimRequestStop);
}

}  // namespace skerry::game
