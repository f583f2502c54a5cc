/*
 * Lets the local player give a bot orders through the interaction system. GetState decides whether
 * the bot can be addressed, OnLocalPlayerInteraction opens a chooser with this bot as its
 * receiver, and OnActionChoosed turns the chosen name into a task. The name strings tie the last
 * two together, so a change in one needs the same change in the other.
 */
#include <vector>

#include "game/characters/character.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_br.h"

namespace skerry::game {

Ref<Object> CharacterAI::GetTarget() {
    return object();
}

Vec3 CharacterAI::GetInteractionablePosition() {
    return position() + kUp;
}

std::string CharacterAI::GetHint() {
    return "ORDER TEAMMATE";
}

InteractionIconType CharacterAI::GetInteractionIcoType() {
    return InteractionIconType::Pickup;
}

bool CharacterAI::GetState() {
    const auto player = localPlayer();
    if (!player || !ch || !ch->isAlive()) return false;
    // Comes before the tests of mode, edition and team, so a living queen can be addressed
    // regardless of them.
    if (isQueen()) return true;
    const bool modeHasOrders = !GameMode_Base::isEveryoneUnitedAgainstPlayer() && GameMode_BR::canOrderTeamMates();
    return modeHasOrders && !isEdition(7) && !ch->isZombie() && ch->team == player->team;
}

void CharacterAI::OnLocalPlayerInteraction() {
    std::vector<UIActionDef> orders{{.label = "Follow me", .name = "follow"}, {.label = "Stay here", .name = "stay"}};
    if (GameMode_Base::isMode(AIGameMode::OceanSurvival)) {
        orders.push_back({.label = "Wander", .name = "wander"});
        orders.push_back({.label = "Remove", .name = "remove"});
    } else {
        // Dismiss and Wander differ in label and name but lead to the same result, a bot with no
        // task and no leader.
        orders.push_back({.label = "Dismiss", .name = "auto"});
    }
    if (UI_ActionChooser::singleton) UI_ActionChooser::singleton->ShowActions(orders, this);
}

void CharacterAI::OnActionChoosed(int, const std::string& codeName, const std::string&) {
    // Sets task, follow flag and leader together so they cannot disagree: any order but following
    // also takes the leader away.
    const auto obey = [this](AITask task) {
        bFollow = task == AITask::FollowTheLeader;
        myLeader = bFollow ? localPlayer() : nullptr;
        currentTask = task;
    };
    if (codeName == "follow") {
        obey(AITask::FollowTheLeader);
    } else if (codeName == "stay") {
        obey(AITask::HoldPositionForever);
    } else if (codeName == "auto" || codeName == "wander") {
        obey(AITask::None);
    } else if (codeName == "remove") {
        setEnabled(false);
        object()->setActive(false);
        object()->destroy();
    }
    // Also closes the chooser for a name that matched no order.
    if (UI_ActionChooser::singleton) UI_ActionChooser::singleton->HideActions();
}

}  // namespace skerry::game
