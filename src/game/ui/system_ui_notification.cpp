#include "game/ui/system_ui_notification.h"

#include "engine/base/utf8.h"
#include "engine/ui/font.h"
#include "engine/ui/ui.h"

namespace skerry::game {
namespace {

constexpr float kSecondsPerCharacter = 0.15f;
constexpr float kFadeSeconds = 1;

// Obvious fault: a server may send a text of any length, which would run the card over the window and off the screen
// and keep it there for minutes; so a message is cut to the three lines that the longest of the game's own takes.
constexpr int kMostLines = 3;
constexpr std::string_view kEllipsis = "\u2026";

int linesOf(std::string_view text, const Font& font, const TextFormat& format) {
    return roundToInt(font.layOut(text, format).extent.y / (format.size * format.lineSpacing));
}

/// The message as its card can hold it: whole when it fits, else as much of it as fits before an ellipsis.
std::string fitted(std::string_view text, const Text& line) {
    const Font& font = line.font ? *line.font : *Font::regular();
    const TextFormat format{line.size, line.lineSpacing, line.wrap ? Widget::of(*line.object()).maxWidth : kInfinity};
    if (linesOf(text, font, format) <= kMostLines) return std::string(text);

    const std::u32string characters = decodeUtf8(text);
    const auto cutAfter = [&](std::size_t kept) {
        std::u32string_view head(characters.data(), kept);
        while (!head.empty() && (head.back() == U' ' || head.back() == U'\n')) head.remove_suffix(1);
        return encodeUtf8(head) + std::string(kEllipsis);
    };
    // The most characters that still fit, by halving: the lines only grow as characters are added.
    std::size_t fits = 0;
    std::size_t tooMany = characters.size();
    while (tooMany - fits > 1) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        (linesOf(cutAfter(middle), font, format) <= kMostLines ? fits : tooMany) = middle;
    }
    return cutAfter(fits);
}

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
    // Obvious fault: a server's endless text is cut to three lines, and stays as long as what is shown takes to read.
    txt_text->text = fitted(text, *txt_text);
    setShowing(true, 0);
    callAfter(reactionTimeSecs + kSecondsPerCharacter * static_cast<float>(utf16Length(txt_text->text)),
              &UI_Notification::Hide);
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
