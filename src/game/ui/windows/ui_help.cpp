/*
 * Fills two topic lists from ranges of the HelpTopics enum and shows the text of the topic picked
 * in either. The lists hold upper-case titles rather than enum values, so a choice is turned back
 * into its topic by matching the title. Picking in one list resets the other to its first entry.
 */
#include "game/ui/windows/ui_help.h"

#include "engine/ui/ui.h"
#include "game/ui/menu/ui_main_menu.h"

namespace skerry::game {
namespace {

using enum HelpTopics;

bool waitsForRelease(HelpTopics topic) {
    return topic == GettingStarted || topic == OnlineGamemodes || topic == OnlineBaseBuilding;
}

std::vector<std::string> entriesFor(HelpTopics first, HelpTopics last) {
    std::vector<std::string> entries;
    for (const HelpTopics topic : enumValues<HelpTopics>()) {
        // The ranges follow the order of the enum's values, so moving a topic there can shift it
        // to the other list or out of both. None is offered in both.
        const bool listed = topic == None || (topic >= first && topic <= last);
        if (!listed || (waitsForRelease(topic) && !UI_MainMenu::bIsReleased)) continue;
        entries.push_back(toUpper(UI_Help::GetHelpTopicTitle(topic)));
    }
    return entries;
}

/// Emptied first, so that it starts again at its first entry, and without a word to its listeners.
void refill(Dropdown& dropdown, std::vector<std::string> entries) {
    dropdown.setOptions({});
    dropdown.setOptions(std::move(entries));
}

}  // namespace

void UI_Help::Show() {
    refill(*dropdown_topics, entriesFor(GettingStarted, Gold));
    refill(*dropdown_topics2, entriesFor(BaseBuilding, OnlineBaseBuilding));
    window->setActive(true);
}

void UI_Help::ReqClose() {
    Hide();
    UI_MainMenu::returnToDefaultContent();
}

void UI_Help::showTopic(const Dropdown& chosenIn, int id, Dropdown& other) {
    // Resetting the other list can report a change and land here again; that inner call finds
    // byCode set and leaves, so the chosen topic's text isn't overwritten.
    if (std::exchange(byCode, true)) return;
    other.setValue(0);
    byCode = false;
    // Topics awaiting release are left out of the lists, so id is a position in the list, not an
    // enum value.
    const std::string& title = chosenIn.options().at(static_cast<std::size_t>(id));
    txt_helpTopicDesc->text = GetTextForHelpTopics(TopicTitleToHelpTopic(title));
}

HelpTopics UI_Help::TopicTitleToHelpTopic(std::string_view wantedTitle) {
    for (const HelpTopics topic : enumValues<HelpTopics>()) {
        if (toUpper(GetHelpTopicTitle(topic)) == wantedTitle) return topic;
    }
    return None;
}

void UI_Help::describe(Fields<UI_Help>& fields) {
    fields.add("dropdown_topics", &UI_Help::dropdown_topics)
        .add("dropdown_topics2", &UI_Help::dropdown_topics2)
        .add("window", &UI_Help::window)
        .add("txt_helpTopicDesc", &UI_Help::txt_helpTopicDesc)
        .operation("ReqClose", &UI_Help::ReqClose)
        .operation("OnHelpTopicChanged1", &UI_Help::OnHelpTopicChanged1)
        .operation("OnHelpTopicChanged2", &UI_Help::OnHelpTopicChanged2);
}

}  // namespace skerry::game
