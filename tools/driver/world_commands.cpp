/*
 * Registers with the driver four reporters of the world's state and two commands that change it.
 * The reporters run on one shared JSON object and write under separate keys, so their order does
 * not matter. What the current scene lacks is reported as null or by an absent key instead of an
 * error. The commands instead throw `CommandFailed` when what they act on is missing, and step the
 * driver once the change is made.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/windows/content.h"
#include "game/player/player_character.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/world/sky/clouds.h"
#include "game/world/system_time_of_day.h"
#include "game/world/system_water.h"
#include "game/world/terrain/terrain_manager.h"
#include "game/world/water/water_manager.h"

namespace skerry {
namespace {

using namespace game;

nlohmann::json rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Without a sky the key is left out, so a reader has to test for `hour` before using it.
void describeHour(nlohmann::json& state) {
    if (const Ref<DaySky> sky = System_TimeOfDay::sky()) state["hour"] = sky->hour;
}

// Fills `sea` in stages and stops at the first thing missing: the level and the island's settings
// are there in any scene, `eye` needs a main camera, and the keys about the plane need enabled
// water with an active plane.
void describeWater(nlohmann::json& state) {
    state["sea"] = {{"level", System_Water::getWaterLevel()}};
    if (const Ref<Camera> camera = Camera::main()) state["sea"]["eye"] = camera->object()->position().y;
    state["sea"]["island"] = {{"level", Scene_Play::pref_randomTerrainPellgrimLevel},
                              {"seed", Scene_Play::pref_randomTerrainPellgrimSeed}};
    // Has to come before the singleton is dereferenced below.
    if (!System_Water::isWaterEnabled()) return;
    const Water_Manager& water = *System_Water::singleton->waterManager;
    const Ref<Object>& plane = water.activeWater;
    if (!plane) return;
    const Material& surface = *plane->getInChildren<Renderer>(true)->sharedMaterial();
    state["sea"]["plane"] = plane->name;
    state["sea"]["drawn_at"] = plane->position().y;
    // A plane turned half over about a level axis has an up vector of (0, -1, 0), which gives true
    // here.
    state["sea"]["upside_down"] = plane->up().y < 0;
    // Asked of this one plane only; for another active plane the key is absent.
    if (plane == water.water_pro) state["sea"]["transparency"] = surface.getFloat("_Transparency");
}

void describeClouds(nlohmann::json& state) {
    state["clouds"] = nullptr;
    const Ref<CloudsGen> sky = findComponent<CloudsGen>();
    if (!sky) return;
    int active = 0;
    float lowest = 0, highest = 0;
    nlohmann::json first = nullptr;
    for (const Ref<Object>& cloud : sky->clouds) {
        if (!cloud->isActiveSelf()) continue;
        const Vec3 at = cloud->position();
        // The first active cloud sets both bounds. Starting from the zeros would be wrong: clouds
        // at heights 120 and 90 would give a lowest of 0 instead of 90.
        lowest = active == 0 ? at.y : std::min(lowest, at.y);
        highest = active == 0 ? at.y : std::max(highest, at.y);
        // The count goes up only here, after the two lines above have tested it for the first
        // cloud.
        if (active++ == 0) first = {at.x, at.y, at.z};
    }
    // `objects` counts inactive clouds too. With none active, both heights stay 0 and `first`
    // stays null, so read `active` before trusting them.
    state["clouds"] = {{"objects", sky->clouds.size()},
                       {"active", active},
                       {"lowest", lowest},
                       {"highest", highest},
                       {"first", first},
                       {"colour", rgb(sky->cloudsMat->getColor("_Col"))}};
}

// A null `menu` means that no main menu exists; an empty `page` means that there is one with no
// active content.
void describeMenu(nlohmann::json& state) {
    state["menu"] = nullptr;
    const Ref<UI_MainMenu> menu = UI_MainMenu::singleton;
    if (!menu) return;
    nlohmann::json shown = nlohmann::json::array();
    for (const Ref<IContent>& page : findComponents<IContent>()) shown.push_back(page->object()->name);
    state["menu"] = {{"page", menu->activeContent ? menu->activeContent->object()->name : ""}, {"shown", shown}};
}

}  // namespace

void addWorldCommands(Driver& driver) {
    driver.addState(describeWater);
    driver.addState(describeHour);
    driver.addState(describeClouds);
    driver.addState(describeMenu);
    // hour H: sets the time of day, where the day has a cycle
    driver.addCommand("hour", [&driver](const Command& command) {
        if (!System_TimeOfDay::singleton) throw CommandFailed("this game has no time of day");
        System_TimeOfDay::singleton->SetTime(command.number(0));
        driver.step();
    });
    // road: lays a road across the generated island, as its terrain manager can, and stands the player on its tenth
    // point facing along it
    driver.addCommand("road", [&driver](const Command&) {
        const Ref<TerrainManager> island = TerrainManager::instance;
        if (!island || TerrainGeneratorStateAccess::terState != TerrainGeneratorState::Ready)
            throw CommandFailed("no generated island stands");
        // Checked before the road is laid, so a failed command leaves the island unchanged.
        if (!PlayerCharacter::Singleton) throw CommandFailed("there is no player");
        island->addRoads();
        const std::vector<Vec3>& road = island->savedRoads.back();
        PlayerCharacter& player = *PlayerCharacter::Singleton;
        // Only x and z come from the road. The height is looked up on the terrain, and two units
        // are added so that the player starts above the ground.
        player.setPlayerPosition(TerrainManager::getPosAt(road[10].x, road[10].z) + kUp * 2.f);
        player.clearVelocity();
        // Points 10 and 11 give the direction, so the road must have at least twelve points. The
        // camera's yaw is half a turn from it: a heading of 90 becomes 270.
        player.camYaw = yawOf(road[11] - road[10]) + 180;
        driver.step();
    });
}

}  // namespace skerry
