/*
 * Drives an offline round frame by frame: it shrinks the safe zone, counts down to supplies, runs
 * the updates that belong to the current mode and then advances the round's clock. Starting the
 * component also schedules a greeting, worded by mode and side, and on some maps or editions a
 * series of harvesting hints. Online the frame update returns at once, but the greeting still
 * appears. The clock and the two singletons are static, so other code can read them without
 * holding the controller.
 */
#include "game/modes/round/game_mode_br.h"

#include "engine/base/asset_caches.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_main.h"
#include "game/core/util/asset_helpers.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/mapobjects/spawn_zones.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_zone.h"
#include "game/modes/round/map_rules.h"
#include "game/net/net_game.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

std::string onlineGreeting() {
    // Checked before the type, so a team game gets this text whatever its type is.
    if (NetGame::isTeamGame()) return "This is Team Game - help your friends, attack enemies!";
    switch (NetGame::gameType) {
        case MultiGameType::NOFIGHTING: return "Peace time! Love everybody!";
        case MultiGameType::ROUNDS_ZOMBIES: return "Zombies time! Watch for infection, kill all infected!";
        case MultiGameType::ENDLESS_ZOMBIES: return "Zombies time! kill all infected!";
        default: return "This is Deathmatch - kill everyone!";
    }
}

bool isHarvestingEdition() {
    return isEdition(8);
}

std::string survivalGreeting() {
    if (isHarvestingEdition())
        return "Collect items and harvest stuff from rocks and trees! Craft tools and build your home!";
    // Only Sandbox is singled out; a style of None is greeted as Survival too.
    return Scene_Play::pref_wantedRaftGameStyle == RaftGameStyle::Sandbox
               ? "Welcome to Base Sandbox! There are no attacks, you're safe!"
               : "Welcome to Base Survival! Build and defend your home!";
}

std::string offlineGreeting(AIGameMode mode, AITeam team) {
    const bool isZombie = team == AITeam::Zombies;
    switch (mode) {
        case Deathmatch: return "This is Deathmatch - kill everyone!";
        case AllVsPlayer:
        case SnipersAllVsPlayer: return "You're the target! Everybody is against you!";
        case TeamDeathMatch: return "This is Team Game! Kill the players from the opposite team!";
        case Zombie1vsAll: return isZombie ? "You are the only zombie! Try to infect the others!" : "Kill the Zombies!";
        case ZombieTDM: return isZombie ? "Infect all survivors!" : "Kill all zombies!";
        case DefendBeach: return team == AITeam::Blues ? "Defend flags! Kill all attackers!" : "Capture all flags!";
        case MazeGame: return "Escape from the maze! Everybody is against you!";
        case DropOutGame: return "Don't fall down! Stay on the platforms as long as you can!";
        case TankAttack: return "Attack enemy bases and capture all flags! Use the tank!";
        case Arena:
        case CoopZombiesSurvival: return "Survive as long as you can!";
        case ParachutesAttack: return "Enemy plane is on the way! Survive as long as you can!";
        case BaseBuilding: return "Build your own base and survive the enemy attacks!";
        case OceanSurvival: return survivalGreeting();
        case CoopZombies: return "Find the evacuation point!";
        // A mode without a text of its own is announced by its name.
        default: return nameOf(mode);
    }
}

bool teachesHarvesting() {
    const std::string& map = Scene_Play::requestedMapName;
    // The name must begin with one of these words: "RandomIsland3" counts, "MyRandomIsland" does
    // not.
    const bool onIsland = map.starts_with("RandomIsland") || map.starts_with("DoubleIsland");
    return isHarvestingEdition() || (isEdition(1, 10) && onIsland);
}

}  // namespace

void GameMode_BR::onCreate() {
    Singleton = this;
    // The base class has a separate singleton of its own type, and recount() goes through that
    // one, so both must be set.
    GameMode_Base::Singleton = this;
    // The static clock would otherwise carry on from the last round, and the end test would take
    // the new one as past its shortest length.
    elapsedGameTime = 0;
}

void GameMode_BR::onStart() {
    callAfter(0.1f, &GameMode_BR::showStartMessage);
    callAfter(15, &GameMode_BR::RegisterNotificationsInGameDeleayed);
    if (isOpenWorldMap()) {
        // Open-world maps replace the values held in these fields: a wider circle that takes
        // longer to close.
        zone_startRadius = ZONE_START_RADIUS_OPENWORLD;
        zone_shrinkTotalTime = ZONE_TOTALSHRINKTIME_OPENWORLD;
    }
}

void GameMode_BR::onUpdate() {
    if (!isOfflineGame()) return;
    updateOfflineGameZone();
    if (!isAnyMode({DefendBeach, DropOutGame})) updateAirdropTimer();
    updateGameMode();
    // Advanced last, so the updates above see the time at which this frame began, which is zero in
    // the first one.
    elapsedGameTime += gameDelta();
}

void GameMode_BR::describe(Fields<GameMode_BR>& fields) {
    fields.add("zone_startRadius", &GameMode_BR::zone_startRadius)
        .add("zone_endRadius", &GameMode_BR::zone_endRadius)
        .add("zone_shrinkTotalTime", &GameMode_BR::zone_shrinkTotalTime)
        .add("timeUntilNextAirDrop", &GameMode_BR::timeUntilNextAirDrop);
}

void GameMode_BR::updateGameMode() {
    if (isMode(Arena)) updateArenaGame();
    // Several of these tests can hold for one mode. Arena gets its own update and this one,
    // because its count line shows the running time.
    if (isStagedMode()) refreshCountsEachSecond();
    if (isMode(OceanSurvival)) updateOceanSurvivalGame();
    if (isCoopZombieGame()) updateCoopZombiesGame();
    if (isMode(BaseBuilding)) updateBaseBuildingGame();
    if (isMode(ParachutesAttack)) updateParachutesAttackGame();
    if (isAnyMode({DefendBeach, TankAttack})) updateTimedRound();
}

bool GameMode_BR::isStagedMode() {
    return isAnyMode({Arena, ParachutesAttack, BaseBuilding});
}

void GameMode_BR::refreshCountsEachSecond() {
    const int seconds = static_cast<int>(elapsedGameTime);
    // Refreshes when the whole second changes: from 12.3 to 12.9 nothing happens, and reaching
    // 13.0 refreshes once.
    if (std::exchange(prevElapsedTime, seconds) != seconds) refreshPlayerCounts();
}

void GameMode_BR::updateOfflineGameZone() {
    // Without a zone or in the pause the shrink time stands still as well, so the circle does not
    // jump afterwards.
    if (System_Main::isPaused() || !System_GameZone::gameZone) return;
    // Half speed doubles the real duration. With 300, 30 and 120 in the fields, 120 seconds of
    // play give a shrink time of 60 and a radius of 165, and the end is reached after 240.
    zone_shrinkCurTime += gameDelta() / 2;
    System_GameZone::gameZone->SetRadius(
        lerp(zone_startRadius, zone_endRadius, zone_shrinkCurTime / zone_shrinkTotalTime));
}

void GameMode_BR::removeZoneIfPresent() {
    // The wall goes too: left standing, it would warn of a danger that is no longer there.
    if (const auto zone = std::exchange(System_GameZone::gameZone, nullptr)) zone->object()->destroy();
}

void GameMode_BR::showStartMessage() {
    showNotice(isOfflineGame() ? offlineGreeting(aiGameMode, playerTeam) : onlineGreeting());
    if (!teachesHarvesting()) return;
    // The hints come twice, timed from the greeting and not from the start: wood at 15 and 90
    // seconds, rock at 35 and 115, water at 70 and 135.
    callAfter(15, &GameMode_BR::doHintAboutWood);
    callAfter(35, &GameMode_BR::doHintAboutRock);
    callAfter(70, &GameMode_BR::doHintAboutWater);
    callAfter(90, &GameMode_BR::doHintAboutWood);
    callAfter(115, &GameMode_BR::doHintAboutRock);
    callAfter(135, &GameMode_BR::doHintAboutWater);
}

void GameMode_BR::doHintAboutWood() {
    showNotice("Go near tree and press attack to harvest.");
}

void GameMode_BR::doHintAboutRock() {
    showNotice("Go near rock and press attack to harvest.");
}

void GameMode_BR::doHintAboutWater() {
    showNotice("You can also find items in water.");
}

void GameMode_BR::RegisterNotificationsInGameDeleayed() {
    System_Main::RegisterForLocalNotifsAndUpdateNotifs();
}

void GameMode_BR::setTeamColors() {
    for (const auto& ch : Character::chars) ch->setTeamColors();
}

void GameMode_BR::doPreloadingHack() {
    AssetCaches::unloadUnused();
    // The loader is a component and needs an object to live on; this one is destroyed once the
    // renderers' objects have been handed over.
    const Ref<Object> scratch = Object::create("Tmp");
    const auto loader = scratch->add<AssetGPULoader>();
    for (const auto& renderer : findComponents<MeshRenderer>()) preloadMeshRenderer(*loader, *renderer);
    scratch->destroy();
    AssetCaches::unloadUnused();
}

void GameMode_BR::preloadMeshRenderer(AssetGPULoader& agl, const MeshRenderer& mr) {
    agl.PreLoadObject(mr.object());
}

bool GameMode_BR::canOrderTeamMates() {
    // A list of exceptions: a mode added to the enum allows orders unless it is entered here.
    return !isAnyMode({Deathmatch, AllVsPlayer, MazeGame, Arena, ParachutesAttack});
}

bool GameMode_BR::canUseParaZones() {
    // The edition is tested first, so underwater the map's zones make no difference.
    return !isUnderwaterEdition() && ParachutingSpawnZone::hasParaZones();
}

}  // namespace skerry::game
