/*
 * Edits the stored player name, paid for with gold or a rewarded video. Both paths check the text
 * first and end in Save, which writes the key that UI_MainMenu reads on every update. The gold
 * path saves at once, while the video path waits until the ad framework calls OnRewardAdResult.
 */
#include "game/ui/menu/dialog_set_playername.h"

#include "engine/base/utf8.h"
#include "engine/ui/ui.h"
#include "game/core/system_simply_data.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr std::string_view kNameKey = "playername";
constexpr int kShortestName = 2;
constexpr int kLongestName = 18;
constexpr int kPrice = 5;

/// Empty for a good name.
std::string_view faultOf(std::string_view name) {
    // Tested first, since an empty text would otherwise be reported as too short.
    if (name.empty()) return "Incorrect nickname";
    // Lengths count UTF-16 units: 18 pass and 19 fail, and a character outside the 16-bit range
    // counts as two.
    if (utf16Length(name) > kLongestName) return "Too long nickname";
    if (utf16Length(name) < kShortestName) return "Too short nickname";
    return {};
}

}  // namespace

void Dialog_SetPlayername::onEnable() {
    playername->setText(System_SimplyData::GetString(kNameKey));
}

bool Dialog_SetPlayername::Verify() const {
    const std::string_view fault = faultOf(playername->text());
    if (!fault.empty()) System_UINotification::SafeShow(fault);
    return fault.empty();
}

void Dialog_SetPlayername::SaveByGold() {
    // The order matters: gold is taken only for a name that passed, and if none is taken the
    // dialog stays open.
    if (!Verify() || !System_Gold::TryTakeGold(kPrice)) return;
    Hide();
    Save();
}

void Dialog_SetPlayername::SaveByRewardAd() {
    if (Verify()) AdsFramework::ShowRewardVideo("changeName", this);
}

void Dialog_SetPlayername::OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult) {
    Save();
}

void Dialog_SetPlayername::Save() {
    System_SimplyData::SetString(kNameKey, playername->text());
    System_UINotification::SafeShow("Nickname was changed!");
    Hide();
}

void Dialog_SetPlayername::describe(Fields<Dialog_SetPlayername>& fields) {
    fields.add("playername", &Dialog_SetPlayername::playername)
        .operation("Show", &Dialog_SetPlayername::Show)
        .operation("Cancel", &Dialog_SetPlayername::Cancel)
        .operation("SaveByGold", &Dialog_SetPlayername::SaveByGold)
        .operation("SaveByRewardAd", &Dialog_SetPlayername::SaveByRewardAd);
}

}  // namespace skerry::game
