/*
 * Shows short notices in lines that are made once and then reused. A feed fills `Slots` when it is
 * created, `addLine` takes an idle line or else the oldest one on show, and `RespawnItem` puts it
 * at the end of the feed. From then on the line counts down by itself, fades and leaves the feed.
 * Whether a line is idle is told by its active flag alone, and its age by its place among the
 * feed's children.
 */
#include "game/ui/hud/notice_feeds.h"

#include <algorithm>

#include "engine/ui/graphics.h"
#include "game/ui/hud/system_hud.h"

namespace skerry::game {
namespace {

constexpr int kNoticeLines = 10;
constexpr int kChatLines = 5;

// Being inactive marks the line as free for `addLine`. Taking it out of the feed as well keeps the
// first child the oldest line on show.
void putAway(Object& line) {
    line.setActive(false);
    line.setParent(nullptr, false);
}

}  // namespace

void UI_FastNotif::onUpdate() {
    // Fades evenly over the whole life of the line: a notice of 4 seconds with 1 second left has
    // an opacity of 0.25.
    cnvsGroup->opacity = inverseLerp(0, secsDuration, leftDuration);
    leftDuration -= Time::delta();
    if (leftDuration <= 0) putAway(*object());
}

void UI_FastNotif::describe(Fields<UI_FastNotif>& fields) {
    fields.add("leftText", &UI_FastNotif::leftText)
        .add("rightText", &UI_FastNotif::rightText)
        .add("cnvsGroup", &UI_FastNotif::cnvsGroup);
}

void NoticeFeed::createLines(int count) {
    // Without a template no line is made, `Slots` stays empty and `addLine` returns nothing.
    for (int i = 0; lineTemplate && i < count; ++i) {
        Slots.push_back(instantiate(lineTemplate, object()));
        UI_FastNotif& line = *Slots.back();
        line.secsDuration = line.leftDuration = 0;
        line.object()->setLocalScale(kOne);
        putAway(*line.object());
    }
}

Ref<UI_FastNotif> NoticeFeed::addLine(std::string leftText, std::string rightText, float duration) {
    if (Slots.empty()) return nullptr;
    const auto idle =
        std::ranges::find_if(Slots, [](const auto& line) { return line && !line->object()->isActiveSelf(); });
    Ref<UI_FastNotif> line = idle != Slots.end() ? *idle : nullptr;
    // All busy: the oldest shown line, which is the feed's first child, or else the last of the pool.
    if (const Ref<Object> oldest = line ? nullptr : object()->child(0)) line = oldest->get<UI_FastNotif>();
    if (!line) line = Slots.back();
    if (line) RespawnItem(*line, std::move(leftText), std::move(rightText), duration);
    return line;
}

void NoticeFeed::RespawnItem(UI_FastNotif& line, std::string leftText, std::string rightText, float duration) {
    line.secsDuration = line.leftDuration = duration;
    line.cnvsGroup->opacity = 1;
    line.leftText->text = std::move(leftText);
    line.rightText->text = std::move(rightText);
    line.object()->setParent(object(), false);
    line.object()->setLocalScale(kOne);
    // The count is taken after `setParent`, so it includes this line. One that is taken over while
    // on show moves from the front to the back: with 10 lines busy, an eleventh notice replaces
    // the oldest and becomes the newest.
    line.object()->setSiblingIndex(object()->childCount() - 1);
    line.object()->setActive(true);
}

void NoticeFeed::describe(Fields<NoticeFeed>& fields) {
    fields.add("lineTemplate", &NoticeFeed::lineTemplate);
}

void UI_FastNotifcations::onCreate() {
    createLines(kNoticeLines);
    // The HUD's singleton has to be set by now, as this class registers itself nowhere else.
    if (System_HUD::singleton) System_HUD::singleton->ui_fastNotifications = this;
}

void UI_FastNotifcations::TriggerFastNotification(std::string_view leftText, std::string_view rightText,
                                                  float duration) {
    addLine(toUpper(leftText), toUpper(rightText), duration);
}

void UI_FastKillNotifications::onCreate() {
    createLines(notUseSingleton ? kChatLines : FOR_CHAT_SLOT_NUM);
    // A feed with `notUseSingleton` stays out of this slot, so it does not replace the feed that
    // the HUD refers to.
    if (!notUseSingleton && System_HUD::singleton) System_HUD::singleton->ui_fastKillNotifications = this;
}

void UI_FastKillNotifications::TriggerFastNotification(std::string_view leftText, std::string_view rightText,
                                                       float duration, bool useColor) {
    const Ref<UI_FastNotif> line = addLine(std::string(leftText), std::string(rightText), duration);
    if (line && useColor) line->leftText->color = line->rightText->color = colorHack;
}

void UI_FastKillNotifications::describe(Fields<UI_FastKillNotifications>& fields) {
    // Brings in `lineTemplate`, which `createLines` needs to make any lines.
    fields.inherit<NoticeFeed>()
        .add("FOR_CHAT_SLOT_NUM", &UI_FastKillNotifications::FOR_CHAT_SLOT_NUM)
        .add("notUseSingleton", &UI_FastKillNotifications::notUseSingleton);
}

}  // namespace skerry::game
