#include "game/ui/system_ui_notification.h"

#include "engine/base/utf8.h"
#include "engine/ui/ui.h"

namespace skerry::game {
namespace {

constexpr float kSecondsPerCharacter = 0.15f;
constexpr float kFadeSeconds = 1;

}  // namespace

void UI_Notification::onCreate() {
    if (!System_UINotification::singleton) return;
    System_UINotification::singleton->ui_notifications = this;
    window->setActive(true);
    setShowing(false, 0);
}

void UI_Notification::Show(std::string_view text) {
    if (!txt_text) return;
    Hide();
    txt_text->text = text;
    setShowing(true, 0);
    callAfter(reactionTimeSecs + kSecondsPerCharacter * static_cast<float>(utf16Length(text)), &UI_Notification::Hide);
}

void UI_Notification::Hide() {
    setShowing(false, kFadeSeconds);
}

std::optional<Rect> UI_Notification::coveredRect() const {
    if (!img_bg || img_bg->fadeOpacity() <= 0) return std::nullopt;
    return Placement::of(*img_bg->object()).screenRect();
}

void UI_Notification::setShowing(bool showing, float fadeSeconds) {
    cancelCalls(&UI_Notification::Hide);
    img_bg->get<Button>()->setEnabled(showing);
    img_bg->fadeTo(showing ? 1 : 0, fadeSeconds);
    txt_text->fadeTo(showing ? 1 : 0, fadeSeconds);
}

void UI_Notification::describe(Fields<UI_Notification>& fields) {
    fields.add("txt_text", &UI_Notification::txt_text)
        .add("img_bg", &UI_Notification::img_bg)
        .add("window", &UI_Notification::window)
        .add("reactionTimeSecs", &UI_Notification::reactionTimeSecs)
        .operation("Hide", &UI_Notification::Hide);
}

void System_UINotification::SafeShow(std::string_view text) {
    if (singleton) singleton->Show(text);
}

void System_UINotification::Show(std::string_view text) {
    if (ui_notifications) ui_notifications->Show(text);
}

std::optional<Rect> System_UINotification::PopupRect() {
    const bool hasPopup = singleton && singleton->ui_notifications;
    return hasPopup ? singleton->ui_notifications->coveredRect() : std::nullopt;
}

void System_UINotification::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_UINotification");
}

}  // namespace skerry::game
