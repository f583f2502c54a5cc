#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// One line of a feed. It fades away over its time and then leaves the feed.
class UI_FastNotif : public Component {
public:
    Ref<Text> leftText;
    Ref<Text> rightText;
    Ref<OpacityGroup> cnvsGroup;
    float secsDuration = 5;
    float leftDuration = 0;

    void onUpdate() override;
    static void describe(Fields<UI_FastNotif>& fields);
};

/// A fixed pool of lines, the newest last. When all are in use, the oldest makes way.
class NoticeFeed : public Component {
public:
    Ref<UI_FastNotif> lineTemplate;
    std::vector<Ref<UI_FastNotif>> Slots;

    void RespawnItem(UI_FastNotif& line, std::string leftText, std::string rightText, float duration);

    static void describe(Fields<NoticeFeed>& fields);

protected:
    void createLines(int count);
    /// Empty for a feed without lines.
    Ref<UI_FastNotif> addLine(std::string leftText, std::string rightText, float duration);
};

/// The quick notices.
class UI_FastNotifcations : public NoticeFeed {
public:
    void TriggerFastNotification(std::string_view leftText, std::string_view rightText, float duration);

    void onCreate() override;
};

/// The kill feed, and the chat.
class UI_FastKillNotifications : public NoticeFeed {
public:
    static inline Color colorHack;  ///< What `useColor` gives a line.

    int FOR_CHAT_SLOT_NUM = 5;     ///< The lines of the kill feed.
    bool notUseSingleton = false;  ///< This one is the chat.

    void TriggerFastNotification(std::string_view leftText, std::string_view rightText, float duration, bool useColor);

    void onCreate() override;
    static void describe(Fields<UI_FastKillNotifications>& fields);
};

}  // namespace skerry::game
