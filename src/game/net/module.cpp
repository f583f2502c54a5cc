/*
 * Registers the net components and points NetGame::Singleton at a function-local static, which is
 * built on the first call and reused afterwards.
 */
#include "game/modules.h"
#include "game/net/lobby/content_join_game.h"
#include "game/net/net_game.h"
#include "game/net/objects/net_element.h"
#include "game/net/objects/net_phys_obj.h"

namespace skerry::game {

void installNet() {
    registerComponents<Content_JoinGame, UI_ServerItem, Dialog_Passwd, NetElement, NetPhysModelsManager>();

    static NetGame connection;
    NetGame::Singleton = &connection;
}

}  // namespace skerry::game
