#pragma once

#include <string>
#include <string_view>

#include "game/ui/widgets_fwd.h"

namespace skerry::game {

SKERRY_ENUM(HelpTopics, None, GettingStarted, Gamemodes, OnlineGamemodes, AboutBuilding, AboutConstructing, AboutItems,
            AboutInventory, AboutConsumables, ItemShop, Crafting, Teammates, GoddessSupport, Gold, BaseBuilding,
            BaseBuildingEnemies, BaseBuildingSurvival, AboutHook, Fishing, AboutHealing, AboutFood, AboutWater,
            Distiller, Cooker, AboutCatchingNet, AboutPotatoes, AboutPalms, SupplyDrops, OnlineBaseBuilding, MaxTopic);

/// The help window: a list of general topics, one of base-building topics, and the chosen topic's text.
class UI_Help : public Component {
public:
    static inline Ref<UI_Help> singleton;

    Ref<Dropdown> dropdown_topics;
    Ref<Dropdown> dropdown_topics2;
    Ref<Object> window;
    Ref<Text> txt_helpTopicDesc;

    void Show();
    void Hide() { window->setActive(false); }
    void ReqClose();
    void OnHelpTopicChanged1(int id) { showTopic(*dropdown_topics, id, *dropdown_topics2); }
    void OnHelpTopicChanged2(int id) { showTopic(*dropdown_topics2, id, *dropdown_topics); }

    static std::string GetHelpTopicTitle(HelpTopics topic);
    static std::string_view GetTextForHelpTopics(HelpTopics topic);
    /// The title is in capitals. `None` when no topic has it.
    static HelpTopics TopicTitleToHelpTopic(std::string_view wantedTitle);

    void onCreate() override { singleton = this; }
    static void describe(Fields<UI_Help>& fields);

private:
    void showTopic(const Dropdown& chosenIn, int id, Dropdown& other);

    bool byCode = false;  ///< One dropdown is resetting the other.
};

}  // namespace skerry::game
