/*
 * Registers the component types behind the game modes: navigation, round rules, bots, raids and
 * map objects. installModes passes them to registerComponents in groups by subject and keeps no
 * state of its own. Some of the types do work each frame, while others, such as PassengerSpot,
 * have an empty body and serve as markers that code looks up by type.
 */
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/ai/nav_mesh_surface.h"
#include "game/modes/mapobjects/arena_door.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/mapobjects/door.h"
#include "game/modes/mapobjects/frontline_tanks_spawn.h"
#include "game/modes/mapobjects/nav_3d.h"
#include "game/modes/mapobjects/props.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/mapobjects/spawn_zones.h"
#include "game/modes/mapobjects/trial_props.h"
#include "game/modes/raids/air_drop_box.h"
#include "game/modes/raids/air_drop_manager.h"
#include "game/modes/raids/air_drop_plane.h"
#include "game/modes/raids/enemy_boat.h"
#include "game/modes/raids/heli.h"
#include "game/modes/round/falling_tiles.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/game_summary.h"
#include "game/modes/round/game_zone.h"
#include "game/modes/round/hazards.h"
#include "game/modes/round/maze_generator_ui.h"
#include "game/modules.h"

namespace skerry::game {

void installModes() {
    registerComponents<NavMeshSurface, NavMeshLink_Qarn>();
    registerComponents<DropOutCreator, TileThink, GameMode_BR, UI_GameSummaryListItem, UI_GameSummary, UI_PlayerSummary,
                       GameZone, DeleteGameZone, ZoneRemovalMarker, DelayedDamageZone, KillBelowThisPlaneY,
                       MazeGeneratorUI>();
    registerComponents<AIManager, AI_CampSpot, GoalPoint, AI_RandomTarget, AI_SpawnAIHereOnceAtRoundStart,
                       AI_SpawnHereOnTrigger, AI_SpawnHereOnDrawDistance, AI_Manager_SpawnHereOnDrawDistance>();
    // Helpers that are added while the game runs belong here too: a landing AirDropBox puts
    // AnimateParachuteFall on its chute. System_AirDrop and System_EnemyBoatsManager derive from
    // ISystem instead of Component and are not in this list; neither is EngineDrone, which planes
    // and boats hold by value as a member.
    registerComponents<AirDropBox, AnimateParachuteFall, ParachuteFallWithoutPlayer, AirDropManager,
                       AirDropSpawnAreaManager, AirDropLandArea, RemoveAirDropsSystem, AirDropPlane, PassengerSpot,
                       EnemyBoat, EnemyBoatsManager, Heli, EvacuationHeliManager>();
    registerComponents<AI_ArenaEnemySpawn, ArenaTrigger, ArenaDoor, PerArenaConfig, FlagOneTimeCapture,
                       TriggerTargetZone, TriggerOneTimeSpawn, FlagScript, TriggerRunOver, Door, FrontlineTanksSpawn,
                       GridCell, GridPoint, Nav3D, NavTester1, SmartDistanceSensingDoor, PlatformSimpleUpDown,
                       BarrelExplosive, WaySignScript, Football, PlayerNavLink, SpawnPoint, SmartPlayerRespawnPoint,
                       RespawnZone, ParachutingSpawnZone, Spawn4x4FloorBlock, hover2, testhover,
                       DebugSpawnFlyingSwimmer>();
}

}  // namespace skerry::game
