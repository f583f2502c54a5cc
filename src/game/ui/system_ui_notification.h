#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/core/system.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// The popup for one short message. It stays for as long as the text takes to read, then fades.
class UI_Notification : public Component {
public:
    Ref<Text> txt_text;
    Ref<Image> img_bg;  ///< Carries the button that dismisses the message.
    Ref<Object> window;
    float reactionTimeSecs = 0.2f;

    /// Replaces the message on show.
    void Show(std::string_view text);
    void Hide();
    /// Where it lies on the screen, while any of it can be seen.
    std::optional<Rect> coveredRect() const;

    void onCreate() override;
    static void describe(Fields<UI_Notification>& fields);

private:
    void setShowing(bool showing, float fadeSeconds);
};

/// How every part of the game tells the player of a result or a refusal.
class System_UINotification : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static inline Ref<System_UINotification> singleton;

    Ref<UI_Notification> ui_notifications;

    /// Drops the message while there is no popup.
    static void SafeShow(std::string_view text);
    void Show(std::string_view text);
    /// Where the popup lies on the screen, while any of it can be seen.
    static std::optional<Rect> PopupRect();

    void Load() override;
};

}  // namespace skerry::game
