/*
 * Registers the component types of the game world through one call to installWorld, grouped by
 * subject: water and daytime, sky, terrain, trees, settling bodies and splines. The types are
 * passed as template arguments, so the headers included here have to declare each of them.
 */
#include "game/modules.h"
#include "game/world/roads/bezier_spline.h"
#include "game/world/settling.h"
#include "game/world/sky/clouds.h"
#include "game/world/terrain/terrain_manager.h"
#include "game/world/terrain/terrain_pool.h"
#include "game/world/trees.h"
#include "game/world/water/fake_water_interaction.h"
#include "game/world/water/water_manager.h"

namespace skerry::game {

void installWorld() {
    registerComponents<Water_Manager, Daytime, DeleteWater, WaterFogController, FakeWaterInteraction>();
    registerComponents<DaySky, ClockHands, CloudsGen, CloudsDome, AtollSky>();
    registerComponents<TerrainManager, TerrainEventsHandler, TerrainScript, HousePrefabsList>();
    registerComponents<SmartTree, BillboardsManager, BillboardYOriented, TreeToBillboard>();
    registerComponents<RemoveRigidBodyAfterFall, EnablePhysicsWhenTerrainIsReady>();
    registerComponents<BezierSpline, ObjectAlongSpline, Line>();
}

}  // namespace skerry::game
