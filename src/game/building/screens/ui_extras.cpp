/*
 * Lists extras for sale and settles each purchase with gold or a video. AddExtra makes a row from
 * the prefab, and a click on the row leads to OnExtrasRequestBuy. Gold purchases are decided on
 * the spot, while video purchases are parked in extraForAd until OnRewardAdResult picks them up.
 * Both ways end in Trigger_OnExtraBought, where the registered listeners carry out or refuse the
 * extra.
 */
#include "game/building/screens/ui_extras.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/ui/graphics.h"
#include "game/net/net_game.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_items.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

// A value of zero or less marks an extra that has no gold price. On Android the price doesn't
// matter: an extra of 50 costs a video there and 50 gold elsewhere.
bool costsAVideo(const BuyableExtras& extra) {
    return extra.value <= 0 || Device::current().platform == Platform::Android;
}

}  // namespace

void UI_Extras::describe(Fields<UI_Extras>& fields) {
    fields.add("window", &UI_Extras::window)
        .add("prefab_extraItem", &UI_Extras::prefab_extraItem)
        .add("contentTransform", &UI_Extras::contentTransform)
        .operation("Hide", &UI_Extras::Hide)
        .operation("Clicked_GetGold", &UI_Extras::Clicked_GetGold);
}

void UI_Extras::onCreate() {
    // System_UIItems has to exist by now, since its singleton is used unchecked.
    System_UIItems::singleton->ui_extras = this;
    if (prefab_extraItem) prefab_extraItem->object()->setActive(false);
    Hide();
}

BuyableExtras UI_Extras::CreateBuyableExtra(std::string title, std::string id, float value) {
    // The -1 is what costsAVideo takes as "no gold price". Offline the fraction is cut off, so
    // 49.9 becomes 49, and anything below 1 becomes 0 and costs a video too.
    return {std::move(title), std::move(id), NetGame::isOnline() ? -1 : static_cast<int>(value)};
}

void UI_Extras::AddExtra(const BuyableExtras& extra) {
    const Ref<UI_ExtrasItem> row = instantiate(prefab_extraItem, contentTransform);
    row->object()->setActive(true);
    const bool video = costsAVideo(extra);
    row->extra = extra;
    row->owner = this;
    row->title->text = toUpper(extra.title);
    row->value->text = video ? "WATCH VID" : format("{} Gold", extra.value);
    row->icoGold->setActive(!video);
    row->icoWatch->setActive(video);
    row->object()->setLocalScale(Vec3(1));
    // Only permitted extras enter uiExtrasList; the row of any other is hidden and destroyed
    // again, so RemoveExtra never meets it.
    if (NetGame::isExtrasAllowed(extra)) {
        uiExtrasList.push_back(row);
    } else {
        row->object()->setActive(false);
        row->object()->destroy();
    }
}

// Removes the first row with this id and no more, so an id that was added twice needs two calls.
// An unknown id changes nothing.
void UI_Extras::RemoveExtra(const std::string& id) {
    const auto row =
        std::ranges::find_if(uiExtrasList, [&](const Ref<UI_ExtrasItem>& item) { return item->extra.id == id; });
    if (row == uiExtrasList.end()) return;
    (*row)->object()->setParent(nullptr);
    (*row)->destroy();
    uiExtrasList.erase(row);
}

void UI_Extras::Show() {
    window->setActive(true);
    isVisible = true;
}

void UI_Extras::Hide() {
    if (window) window->setActive(false);
    isVisible = false;
}

void UI_Extras::Clicked_GetGold() {
    System_Gold::ShowGoldWindow();
}

void UI_Extras::OnExtrasRequestBuy(const BuyableExtras& extra) {
    if (isBusy) return;
    if (costsAVideo(extra)) {
        // A copy is kept, so the purchase doesn't depend on the row still being there when the
        // result comes. Both fields are set before the video is asked for, so that a result
        // reported during the call finds them ready.
        extraForAd = extra;
        isBusy = true;
        AdsFramework::ShowRewardVideo("forExtras", this);
    } else if (System_Gold::GetGold() < extra.value) {
        System_UINotification::SafeShow("Not enough gold!");
    } else if (Trigger_OnExtraBought(extra)) {
        System_Gold::TryTakeGold(extra.value);
    }
}

// A refusal doesn't end the loop: the listeners after it still hear of the purchase. Empty entries
// are skipped, and with no listeners at all the purchase is allowed.
bool UI_Extras::Trigger_OnExtraBought(const BuyableExtras& extra) {
    bool allowed = true;
    for (int i = 0; i < eventHandlers.Count(); ++i) {
        const Ref<IListener_Extras> listener = eventHandlers[i];
        if (listener && listener->OnExtraBought(extra) == BuyableExtrasBuyResult::Disallow) allowed = false;
    }
    return allowed;
}

void UI_Extras::OnRewardAdResult(const std::string& /*name*/, AdsFrameworkRewardVideoResult result) {
    // Ambiguous: the window hears "only when the video finished", yet a video that never finishes "leaves the window
    // waiting"; a failed one is taken as no result at all.
    if (result != AdsFrameworkRewardVideoResult::Finished) return;
    isBusy = false;
    if (extraForAd) Trigger_OnExtraBought(*extraForAd);
    Time::timeScale = 1;
}

void UI_ExtrasItem::describe(Fields<UI_ExtrasItem>& fields) {
    fields.add("title", &UI_ExtrasItem::title)
        .add("value", &UI_ExtrasItem::value)
        .add("icoGold", &UI_ExtrasItem::icoGold)
        .add("icoWatch", &UI_ExtrasItem::icoWatch)
        .operation("Clicked", &UI_ExtrasItem::Clicked);
}

}  // namespace skerry::game
