/*
 * Declares the statistics page and its rows, where each row remembers the StatCode it stands for
 * so that the page can reread its number on every showing.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/system_main.h"
#include "game/core/windows/content.h"

namespace skerry::engine {
class Text;
}

namespace skerry::game {

class UIStatItem : public Component {
public:
    StatCode keyCode{};
    Ref<Text> key, value;
    Ref<Object> resetBtn;

    static void describe(Fields<UIStatItem>& fields);
    // The reset button starts out hidden, so resetBtn has to be bound before the row is created.
    void onCreate() override { resetBtn->setActive(false); }

    void ClickedReset();
};

/// The menu page of the player's lifetime statistics.
class Content_Stats : public IContent {
public:
    Ref<Object> window;  ///< The page's panel.
    Ref<UIStatItem> prefab_tabItem;
    Ref<Object> contentTransform;
    std::vector<Ref<UIStatItem>> uiStatsList;

    static void describe(Fields<Content_Stats>& fields);
    void onCreate() override;

    void AddTabItem(const std::string& key, StatCode keyCode);
    void Refresh();
    void OnShow() override { Refresh(); }
};

}  // namespace skerry::game
