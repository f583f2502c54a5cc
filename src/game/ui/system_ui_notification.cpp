#include "game/ui/system_ui_notification.h"

#include <algorithm>
#include <span>

#include "engine/base/utf8.h"
#include "engine/platform/application.h"
#include "engine/ui/font.h"
#include "engine/ui/ui.h"

namespace skerry::game {
namespace {

constexpr float kSecondsPerCharacter = 0.15f;
constexpr float kFadeSeconds = 1;
constexpr float kGapToTheHud = 4;  ///< Canvas units.
/// Canvas units that it may hang lower: enough to clear the row of buttons at the top, not so much that a long message
/// reaches down to a window in the middle of the screen.
constexpr float kMostDrop = 24;
constexpr float kLeastScale = 0.5f;  ///< Where it cannot keep clear at all, it still stays readable.

// Obvious fault: a server may send a text of any length, which would run the card over the window and off the screen
// and keep it there for minutes; so a message is cut to the three lines that the longest of the game's own takes.
constexpr int kMostLines = 3;
constexpr std::string_view kEllipsis = "\u2026";

std::vector<HudCorner*> corners;
std::vector<ReadableTitle*> titles;

bool meets(const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

/// The box of a title's words rather than of its whole row, which may run under the popup with nothing written there.
Rect wordsOf(const Text& title) {
    const Placement placement = Placement::of(*title.object());
    Rect box = placement.screenRect();
    const float words = std::min(box.width, title.preferredWidth() * placement.scale.x);
    switch (title.align) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft: break;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight: box.x = box.max().x - words; break;
        default: box.x += (box.width - words) / 2; break;
    }
    box.width = words;
    return box;
}

bool meetsVertically(const Rect& a, const Rect& b) {
    return a.y < b.max().y && b.y < a.max().y;
}

/// How far a rectangle must shrink about the middle of its top edge to leave the corners a gap; 0 when it cannot.
float scaleToClear(const Rect& popup, std::span<const Rect> hud, float gap) {
    const float middle = popup.center().x;
    float half = popup.width / 2;
    for (const Rect& corner : hud) {
        if (!meetsVertically(popup, corner)) continue;
        if (corner.max().x <= middle) {
            half = std::min(half, middle - corner.max().x - gap);
        } else if (corner.x >= middle) {
            half = std::min(half, corner.x - middle - gap);
        } else {
            half = 0;
        }
    }
    return std::max(half, 0.f) * 2 / popup.width;
}

struct Place {
    float drop = 0;  ///< Pixels.
    float scale = 1;
};

/// It stays where it rests or hangs just below one of the corners, wherever it has to shrink least; of equal places
/// the highest.
Place bestPlace(const Rect& resting, std::span<const Rect> hud, float unit) {
    const float gap = kGapToTheHud * unit;
    std::vector<float> drops{0};
    for (const Rect& corner : hud) drops.push_back(resting.max().y - corner.y + gap);
    std::ranges::sort(drops);
    Place best{.scale = -1};
    for (const float drop : drops) {
        if (drop < 0 || drop > kMostDrop * unit) continue;
        const Rect lowered{resting.x, resting.y - drop, resting.width, resting.height};
        const float scale = std::min(scaleToClear(lowered, hud, gap), 1.f);
        if (scale > best.scale) best = {drop, scale};
    }
    best.scale = std::max(best.scale, kLeastScale);
    return best;
}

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
    restingPosition = Widget::of(*img_bg->object()).position;
}

void UI_Notification::onUpdate() {
    keepClearOfTheHud();
}

void UI_Notification::Show(std::string_view text) {
    if (!txt_text) return;
    // Obvious fault: a server's endless text would stay for minutes; so it is cut, and stays as long as what is shown.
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

void UI_Notification::keepClearOfTheHud() {
    Object& popup = *img_bg->object();
    Widget& widget = Widget::of(popup);
    widget.position = restingPosition;
    popup.setLocalScale(kOne);
    if (!coveredRect()) return;

    const Placement placement = Placement::of(popup);
    const float unit = placement.scale.y;
    const auto [drop, scale] = bestPlace(placement.screenRect(), HudCorner::shownRects(), unit);
    widget.position.y -= drop / unit;
    popup.setLocalScale(Vec3(scale, scale, 1));
    keepTitlesReadable();
}

/// The HUD hides its own parts while a window is open, so the popup may rise to the top edge of the screen above the
/// window's title; where even that would cover it, it hangs below the title.
void UI_Notification::keepTitlesReadable() {
    Object& popup = *img_bg->object();
    Widget& widget = Widget::of(popup);
    const auto moveTopTo = [&](float top) {
        const Placement placement = Placement::of(popup);
        widget.position.y += (top - placement.screenRect().max().y) / placement.scale.y;
    };
    const auto covered = [&] {
        const Rect rect = Placement::of(popup).screenRect();
        std::optional<float> lowest;
        for (const Rect& title : ReadableTitle::shownRects()) {
            if (meets(rect, title)) lowest = std::min(lowest.value_or(title.y), title.y);
        }
        return lowest;
    };
    if (!covered()) return;
    const float gap = kGapToTheHud * Placement::of(popup).scale.y;
    moveTopTo(static_cast<float>(Screen::size.y) - gap);
    if (const auto lowest = covered()) moveTopTo(*lowest - gap);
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

void HudCorner::onEnable() {
    corners.push_back(this);
}

void HudCorner::onDisable() {
    std::erase(corners, this);
}

std::vector<Rect> HudCorner::shownRects() {
    std::vector<Rect> shown;
    for (const HudCorner* corner : corners) shown.push_back(Placement::of(*corner->object()).screenRect());
    return shown;
}

void ReadableTitle::onEnable() {
    titles.push_back(this);
}

void ReadableTitle::onDisable() {
    std::erase(titles, this);
}

std::vector<Rect> ReadableTitle::shownRects() {
    std::vector<Rect> shown;
    for (const ReadableTitle* title : titles) {
        if (const Ref<Text> words = title->object()->get<Text>()) shown.push_back(wordsOf(*words));
    }
    return shown;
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
