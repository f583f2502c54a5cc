/*
 * Starts an online match from the main menu and waits until it can be played, and adds the
 * connection to the driver's state.
 */
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "game/characters/character.h"
#include "game/core/windows/system_load_screen.h"
#include "game/core/windows/system_main_menu.h"
#include "game/net/net_game.h"
#include "game/ui/menu/ui_main_menu.h"

namespace skerry {

using namespace game;

namespace {

constexpr float kSecondsToJoin = 30;

bool isMatchRunning() {
    // The loading screen must be gone too, so a command after "online" does not act behind it.
    return NetGame::isPlaying() && NetGame::Singleton->localPlayer && !System_LoadScreen::IsLoadingScreenVisible();
}

void describeConnection(nlohmann::json& state) {
    const NetGame& game = *NetGame::Singleton;
    // Set first, so the key is there offline as well, as null.
    state["online"] = nullptr;
    if (NetGame::isPlaying()) state["online"] = {{"id", game.clientID}, {"others", game.netPlayers.size()}};
}

}  // namespace

void addOnlineCommands(Driver& driver) {
    driver.addState(describeConnection);
    // online
    driver.addCommand("online", [&driver](const Command&) {
        // Checked before the action, so a wrong starting point fails at once instead of after the
        // 30 seconds of waiting.
        if (!System_MainMenu::menu()) throw CommandFailed("a match can only be joined from the main menu");
        System_MainMenu::menu()->DoAction("quick_game");
        driver.waitUntil(isMatchRunning, kSecondsToJoin, "the match to begin");
    });
}

}  // namespace skerry
