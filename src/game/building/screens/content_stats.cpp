/*
 * Builds one row per statistic when the page is created, then only rewrites the numbers in those
 * rows. Content_Stats::onCreate pairs each title with a StatCode and passes it to AddTabItem,
 * which copies the row prefab and keeps the copy in uiStatsList. Refresh walks that list and reads
 * each value again from System_Main, which holds the numbers; the rows keep just their code and
 * their texts.
 */
#include "game/building/screens/content_stats.h"

#include <utility>

#include "engine/ui/graphics.h"
#include "game/player/player_character.h"

namespace skerry::game {

void UIStatItem::describe(Fields<UIStatItem>& fields) {
    fields.add("key", &UIStatItem::key)
        .add("value", &UIStatItem::value)
        .add("resetBtn", &UIStatItem::resetBtn)
        .operation("ClickedReset", &UIStatItem::ClickedReset);
}

// Zeroes the stored number first, then has the page reread every row, so the new 0 shows at once.
// The page is looked up by its object name, "Content_Stats"; when no such object is found, the
// number is still reset.
void UIStatItem::ClickedReset() {
    System_Main::SetStat(keyCode, 0);
    if (const Ref<Object> page = findObject("Content_Stats")) page->get<Content_Stats>()->Refresh();
}

void Content_Stats::describe(Fields<Content_Stats>& fields) {
    fields.add("window", &Content_Stats::window)
        .add("prefab_tabItem", &Content_Stats::prefab_tabItem)
        .add("contentTransform", &Content_Stats::contentTransform);
}

void Content_Stats::onCreate() {
    // The rows are added in this order. The last title takes the queen's name as it is at this
    // moment, since Refresh never rewrites titles.
    const std::pair<std::string, StatCode> rows[] = {
        {"Kills", StatCode::Kills},
        {"Deaths", StatCode::Deaths},
        {"Total Damage Inflicted", StatCode::TotalDamageInflicted},
        {"Total Damage Taken", StatCode::TotalDamageTaken},
        {"Burned Enemies", StatCode::BurnedEnemies},
        {"Exploded Enemies", StatCode::ExplodedEnemies},
        {"Times You Got Bit", StatCode::ZombifiedTimes},
        {"Times You Bit Other", StatCode::InfectedOtherTimes},
        {"Killed With Fists", StatCode::KilledWithFists},
        {"Enemies Ran Over With Tank", StatCode::EnemiesRanOverWithTank},
        {"Tank Repairs Done", StatCode::TankRepairsDone},
        {PlayerCharacter::getQueenName() + " Called", StatCode::QueensSummoned},
    };
    for (const auto& [title, code] : rows) AddTabItem(title, code);
}

void Content_Stats::AddTabItem(const std::string& key, StatCode keyCode) {
    const Ref<UIStatItem> row = instantiate(prefab_tabItem, contentTransform);
    row->object()->setActive(true);
    row->keyCode = keyCode;
    row->key->text = key;
    row->value->text = std::to_string(System_Main::GetStat(keyCode));
    row->object()->setLocalScale(Vec3(1));
    uiStatsList.push_back(row);
}

void Content_Stats::Refresh() {
    for (const Ref<UIStatItem>& row : uiStatsList)
        row->value->text = std::to_string(System_Main::GetStat(row->keyCode));
}

}  // namespace skerry::game
