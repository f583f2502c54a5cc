/*
 * Keeps the list of remote players' puppets and hands player counts to the HUD. For each game
 * state, parsePlayers marks all entries for deletion and has registerNetPlayer find or build the
 * puppet that a record names. Applying the record takes the mark off, and
 * removePlayersMarkedForDelete then drops those that the state did not name.
 */
#include "game/characters/blocky_character.h"
#include "game/characters/character.h"
#include "game/characters/characters_manager.h"
#include "game/core/edition.h"
#include "game/core/system_simply_data.h"
#include "game/net/connection/net_player.h"
#include "game/net/net_game.h"
#include "game/player/appearance/character_clothes.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"

namespace skerry::game {
namespace {

/// The protocol does not say what the others look like, so where there is a choice they look like us.
CharacterType puppetType() {
    return isEdition(10, 11, 13) ? CharacterType{System_SimplyData::GetInt("model_id")} : CharacterType::Brompels;
}

}  // namespace

Ref<NetPlayer> NetGame::findNetPlayer(int playerID) const {
    // Entries can be null, so each is tested before its ID is read.
    const auto found = std::ranges::find_if(netPlayers, [&](const auto& p) { return p && p->playerID == playerID; });
    return found == netPlayers.end() ? nullptr : *found;
}

Ref<NetPlayer> NetGame::registerNetPlayer(int playerID, bool& created) {
    // Stays false when nothing could be spawned as well, so a caller must also test the result for
    // null.
    created = false;
    if (const Ref<NetPlayer> existing = findNetPlayer(playerID)) return existing;
    // Obvious fault: a game state read in the menu, before the map's characters exist, would spawn into nothing.
    if (!CharactersManager::instance) return nullptr;

    // The puppet starts at the origin. The caller passes `created` on to NetPlayer::apply, which
    // then puts it in its place at once.
    const Ref<Object> body = CharactersManager::instance->spawnCharacter(puppetType(), kZero, false, false);
    if (const auto blocky = body->get<BlockyCharacter>()) blocky->SetRandomModel();
    if (const auto clothes = body->get<CharacterClothes>()) clothes->SetRandomClothes();
    const Ref<NetPlayer> player = body->add<NetPlayer>();
    player->playerID = playerID;
    player->go = body;
    player->ch = body->get<Character>();
    player->ch->bSprintLimitEnabled = false;
    player->ch->myNetPlayer = player;
    player->inp = player->ch->inp;
    netPlayers.push_back(player);
    force_updateAliveNumberTeam();
    created = true;
    return player;
}

Ref<NetPlayer> NetGame::findFirstNetPlayerWithoutNameSet() const {
    const auto found = std::ranges::find_if(netPlayers, [](const auto& p) { return p && p->playerName.empty(); });
    return found == netPlayers.end() ? nullptr : *found;
}

void NetGame::removePlayersMarkedForDelete() {
    // Two passes: Clear destroys the character but leaves the entry and its mark, by which the
    // erase below finds it.
    for (const Ref<NetPlayer>& player : netPlayers) {
        if (player && player->bMarkedForDelete) player->Clear();
    }
    std::erase_if(netPlayers, [](const Ref<NetPlayer>& player) { return !player || player->bMarkedForDelete; });
}

void NetGame::updateAliveNumber(int alive, int total) {
    lastAlivePlayers = alive;
    lastTotalPlayers = total;
    // With 12 alive of 20 the HUD gets 12, 8, 20 and 8.
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->UpdatePlayerNum(alive, total - alive, total, total - alive);
}

void NetGame::updateAliveNumberTeam(int redsAlive, int redsTotal, int bluesAlive, int bluesTotal) {
    if (const Ref<UI_HUD> hud = System_HUD::hud()) {
        // The zombie numbers are counted from the characters present here, while the reds and
        // blues are the caller's.
        hud->UpdatePlayerNumTeam(redsAlive, redsTotal, bluesAlive, bluesTotal,
                                 Character::countTeamAlive(AITeam::Zombies),
                                 Character::countTeamLiveOrDead(AITeam::Zombies));
    }
}

void NetGame::updateAliveNumberZombie(int zombiesAlive, int zombiesTotal, int survivorsAlive, int survivorsTotal) {
    if (const Ref<UI_HUD> hud = System_HUD::hud()) {
        hud->UpdatePlayerNumZombie(zombiesAlive, zombiesTotal, survivorsAlive, survivorsTotal);
    }
}

void NetGame::force_updateAliveNumberTeam() const {
    // Shows the last known counts again; outside team games it does nothing.
    if (isTeamGame()) updateAliveNumberTeam(last_redsAlive, last_redsTot, last_bluesAlive, last_bluesTot);
}

}  // namespace skerry::game
