/*
 * Starts the round and decides where the local player appears. Load requests the scene of the
 * round controller; OnReady, offline, sets up the AI game and spawns the player, then sets the
 * water level. First spawns and respawns both end in placePlayer, which asks chooseArrival for a
 * place, moves the player there and applies what the mode, the network game and his outfit need.
 * The player is created at most once: later calls find him and only place him again.
 */
#include "game/modes/round/system_game_mode_br.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/characters/character_contacts.h"
#include "game/characters/characters_manager.h"
#include "game/core/saves/data_system.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_simply_data.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/mapobjects/spawn_zones.h"
#include "game/modes/mode_support.h"
#include "game/modes/raids/air_drop_plane.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/map_rules.h"
#include "game/net/net_game.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"
#include "game/world/system_water.h"
#include "game/world/trees.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

// Where the player starts and how. With a plane set, he is moved to its position first and put
// aboard at the end of placePlayer.
struct Arrival {
    Vec3 position;
    bool byParachute = false;
    Ref<AirDropPlane> plane;
};

Vec3 onlineSpawn() {
    const AITeam chosen = System_GameMode_BR::spawnOverrideTeam;
    // SkipTeam stands for no choice. The override is not used up here, so it also holds for later
    // respawns until it is set again, as OnReady does.
    const bool isSet = chosen != AITeam::SkipTeam;
    const AITeam side = isSet ? chosen : GameMode_Base::playerTeam;
    Log::info("spawnOverrideTeam is {} - using {}", isSet ? "set" : "not set", nameOf(side));
    return RespawnZone::getRandomSpawnPoint_FarFromOthers(side);
}

Vec3 tankBattleSpawn() {
    // An active checkpoint goes before everything else. After that, a last death within 1 of the
    // origin counts as none: (30, 0, 40) has length 50 and leads to the nearest point, (0, 0, 0)
    // to a random one.
    if (const auto checkpoint = SmartPlayerRespawnPoint::currentlyActive) return checkpoint->object()->position();
    const Vec3 death = PlayerCharacter::lastDeathPosition;
    return length(death) > 1 ? SpawnPoint::GetNearestSpawnPointForTeam(death, AITeam::Reds)
                             : SpawnPoint::GetRandomSpawnPointForTeam(AITeam::Reds);
}

// Only some modes use `team`: Arena asks for points of no team and the tank battle for those of
// the Reds, whatever side is passed in.
Vec3 groundSpawn(AITeam team) {
    switch (GameMode_Base::aiGameMode) {
        case Arena: return SpawnPoint::GetRandomSpawnPointForTeam(AITeam::None);
        case TankAttack: return tankBattleSpawn();
        case DefendBeach:
            Log::info("DEFENDBEACH: player team is {}", nameOf(team));
            return SpawnPoint::GetRandomSpawnPointForTeam(team);
        default: return RespawnZone::getRandomSpawnPoint_FarFromOthers(team);
    }
}

/// A new base begins with a crash, in most editions.
// Obvious fault: without an air-drop manager or a plane there is nothing to put the player into, so he is placed as
// at any other start.
Ref<AirDropPlane> launchFallingPlane() {
    // Both must hold, so a raft game on a map from any other source starts without a crash.
    const bool isNewBase = AIManager::IsAnyRaftGameStyle() && DataSystem::lastMapSource == LastMapSource::Created;
    if (!isNewBase || isEdition(1, 8, 10) || !System_AirDrop::airDropMgr) return nullptr;
    const auto plane = System_AirDrop::airDropMgr->doAirDrop(kZero, 0, 0, AirDropMode::Player, 0);
    const std::string alarm = "Your plane is falling down!";
    if (plane) System_HUD::TriggerFastNotifcation(alarm, alarm, 10);
    return plane;
}

// The order is the priority: online play skips the plane and the parachute, and a plane goes
// before parachute zones. launchFallingPlane really starts a drop and shows the alarm, so call it
// only when its plane will be used.
Arrival chooseArrival() {
    if (!isOfflineGame()) return {.position = onlineSpawn()};
    if (const auto plane = launchFallingPlane()) return {.position = plane->object()->position(), .plane = plane};
    if (GameMode_BR::canUseParaZones())
        return {.position = ParachutingSpawnZone::getRandomSpawnInAnyZone(), .byParachute = true};
    return {.position = groundSpawn(GameMode_Base::playerTeam)};
}

void prepareForRequestedMode(Character& player) {
    const AIGameMode mode = Scene_Play::prefs_singleplayer_gamemode_id;
    // Only a player who has not respawned yet goes to the camp spot. This has to follow
    // setPosition in placePlayer, which would otherwise overwrite the camp spot with the arrival
    // position.
    if (mode == DefendBeach && player.respawnCount == 0) player.myPC->teleportToCampSpot();
    // Respawns come through here again, so an existing component is reused.
    if (mode == BaseBuilding) player.object()->getOrAdd<CharacterPushing>();
}

void placePlayer(Character& player) {
    if (isUnderwaterEdition()) Physics::gravity = {0, -0.1f, 0};
    const Arrival arrival = chooseArrival();
    player.object()->name = "LocalPlayer";
    player.object()->setPosition(arrival.position);
    // In a network game the chosen place is also sent as a respawn request; enabling and reviving
    // the player below is for offline play.
    if (NetGame::isPlaying()) NetGame::requestRespawnAtPos(arrival.position);
    prepareForRequestedMode(player);

    if (isOfflineGame()) {
        player.setEnabled(true);
        player.handleRespawn(arrival.byParachute, false);
    }
    if (const auto clothes = player.get<CharacterClothes>()) clothes->setFromPrefs();
    if (const auto addons = player.get<CharacterAddons>()) addons->setupPlayerAddons();
    // This comes after positioning and reviving, so that the seat is the last place he is given.
    // The billboards are updated after it, once he has stopped moving about.
    if (arrival.plane) player.warpToVehicle(arrival.plane, 0);
    if (const auto camera = Camera::main()) BillboardsManager::doFullUpdate(camera);
}

}  // namespace

void System_GameMode_BR::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_GameMode_BR");
}

void System_GameMode_BR::OnReady() {
    setSpawnOverrideTeam(AITeam::SkipTeam);
    if (isOfflineGame()) {
        // The round is set up before the spawn, because choosing a place reads the mode and the
        // player's team from GameMode_Base.
        GameMode_BR::Singleton->setupAIGame();
        doCharacterSpawnIfNeeded();
    }
    System_Water::SetWaterLevel(waterLevelOfMap(GameMode_Base::aiGameMode));
}

void System_GameMode_BR::doCharacterSpawnIfNeeded() {
    // Makes repeated calls harmless: with a player already present, or no manager to create one,
    // nothing happens.
    if (!CharactersManager::instance || PlayerCharacter::Singleton) return;
    const auto model = static_cast<CharacterType>(System_SimplyData::GetInt("model_id"));
    const auto player = CharactersManager::instance->spawnCharacter(model, kZero, true, false)->get<Character>();
    // The network game learns of its player before placePlayer, which may send a request for him.
    // He was created at the origin and gets his real place there.
    if (NetGame::Singleton) NetGame::Singleton->localPlayer = player;
    placePlayer(*player);
}

void System_GameMode_BR::respawnPlayer() {
    if (const auto player = localPlayer()) {
        placePlayer(*player);
    } else {
        doCharacterSpawnIfNeeded();
    }
}

}  // namespace skerry::game
