/*
 * Gives the driver its general commands: waiting, checking the texts on screen, loading a scene,
 * saving a screenshot and printing the state. Two describers fill one shared JSON object, the
 * first with scenes and counts, the second with settings, camera, canvas and ambience. The "state"
 * command prints that object through the same one-line printer as "texts".
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/core/core.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/sound/audio_manager.h"
#include "game/core/system_settings.h"
#include "game/world/system_water.h"

namespace skerry {

using namespace engine;

namespace {

bool isTextShown(std::string_view part) {
    // Both sides are lowered, so case does not matter and a part is enough: "play" finds "PLAY
    // NOW".
    return std::ranges::any_of(Ui::visibleTexts(),
                               [&](const std::string& text) { return contains(toLower(text), toLower(part)); });
}

// Counts the objects given and all their descendants: one root with two childless children gives 1
// + 2 = 3.
int countObjects(std::span<const std::unique_ptr<Object>> objects) {
    int count = static_cast<int>(objects.size());
    for (const auto& object : objects) count += countObjects(object->childList());
    return count;
}

void describeScenes(nlohmann::json& state) {
    int objects = 0;
    for (const Scene* scene : Scenes::loaded()) objects += countObjects(scene->roots());
    const std::string& map = game::Scene_Play::requestedMapName;
    state["scene"] = Scenes::main().name();
    // The requested name may belong to a map that is not loaded, so it is reported only when its
    // "Additive_" scene is found; otherwise the map is an empty string.
    state["map"] = Scenes::find("Additive_" + map) ? map : "";
    state["time"] = Time::now();
    state["objects"] = objects;
    state["active"] = Scenes::active().name();
    state["systems"] = game::Core::GetLoadedSystemNames();
    state["event_systems"] = findObjects("EventSystem", true).size() + findObjects("MainEventSystem", true).size();
    // Null means there is no water system, which keeps that case apart from a water level of 0.
    state["water"] = game::System_Water::singleton ? nlohmann::json(game::System_Water::getWaterLevel()) : nullptr;
}

nlohmann::json toJson(Vec3 v) {
    return {v.x, v.y, v.z};
}

nlohmann::json toJson(Color c) {
    // Turns channels from 0..1 into whole numbers, rounding halves away from zero: 0.5 * 255 =
    // 127.5 becomes 128. Alpha is left out, and nothing is clamped, so a channel above 1 gives
    // more than 255.
    return {std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)};
}

/// What the player sees and hears of the settings: the camera, the fog, the interface's size and the ambient loops.
void describeView(nlohmann::json& state) {
    using game::System_Settings;
    // Each section here starts as null and is filled only if its source exists, so a reader finds
    // the same top-level keys in the menu and in a round.
    state["settings"] = nullptr;
    if (System_Settings::singleton) {
        state["settings"] = {{"draw_dist", System_Settings::GetDrawDistance()},
                             {"gui_scale", System_Settings::GetGUIScale()},
                             {"graphics_quality", System_Settings::GetGraphicsQuality()},
                             {"sensivity", System_Settings::GetSenivity()},
                             {"clouds", System_Settings::GetCloudsState()},
                             {"aim_assist", System_Settings::GetAimAssist()},
                             {"controll_mode", System_Settings::GetControllingMode()},
                             {"water_quality", System_Settings::GetWaterQuality()},
                             {"enable_grass", System_Settings::GetGrass()}};
    }
    state["camera"] = nullptr;
    if (const Ref<Camera> camera = Camera::main()) {
        const Environment& environment = Environment::current();
        state["camera"] = {{"position", toJson(camera->object()->position())},
                           {"angles", toJson(camera->object()->angles())},
                           {"far", camera->farClip},
                           {"near", camera->nearClip},
                           {"clears_to_sky", camera->clear == CameraClear::Sky},
                           {"background", toJson(camera->background)},
                           {"fog", {environment.fogStart, environment.fogEnd}},
                           {"fog_color", toJson(environment.fogColor)}};
    }
    state["canvas"] = nullptr;
    if (!Canvas::all().empty()) {
        // Only the first canvas is reported, by the resolution its layout refers to, not the
        // window's size.
        const Vec2 resolution = Canvas::all().front()->referenceResolution;
        state["canvas"] = {resolution.x, resolution.y};
    }
    state["ambience"] = nullptr;
    // Both loops must exist, so the section is either complete or null.
    if (const auto& audio = game::AudioManager::singleton; audio && audio->audioWind && audio->audioWater) {
        state["ambience"] = {{"wind", audio->audioWind->volume()}, {"water", audio->audioWater->volume()}};
    }
}

void printLine(const nlohmann::json& value) {
    // An indent of -1 keeps the value on one line, so a reader can take one line as one answer.
    // Invalid UTF-8 is replaced; the default handler would throw on it.
    fmt::print("{}\n", value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // Standard output to a pipe is usually buffered in blocks; without the flush a program waiting
    // for the answer might not get it.
    std::fflush(stdout);
}

}  // namespace

void addSceneCommands(Driver& driver) {
    driver.addState(describeScenes);
    driver.addState(describeView);
    // wait SECONDS
    driver.addCommand("wait", [&driver](const Command& command) { driver.wait(command.number(0)); });
    // expect "TEXT" [SECONDS]
    driver.addCommand("expect", [&driver](const Command& command) {
        // The text is searched for again at each test of the condition, so one that appears late
        // still counts. Without a second argument the time allowed is 0.
        driver.waitUntil([&] { return isTextShown(command.word(0)); }, command.number(1, 0), "that text");
    });
    // absent "TEXT" [SECONDS]: no visible text contains it, at once or within that time
    driver.addCommand("absent", [&driver](const Command& command) {
        driver.waitUntil([&] { return !isTextShown(command.word(0)); }, command.number(1, 0), "that text to go");
    });
    // scene NAME: loads it alone
    driver.addCommand("scene", [&driver](const Command& command) {
        Scenes::load(command.word(0));
        // The command returns after two steps, so the next one does not run straight after the
        // load call.
        driver.step();
        driver.step();
    });
    // shot FILE.png, or FILE.jpg
    driver.addCommand("shot", [](const Command& command) {
        if (!Window::screenshot().save(command.word(0))) throw CommandFailed("cannot write " + command.word(0));
    });
    driver.addCommand("state", [&driver](const Command&) { printLine(driver.state()); });
    driver.addCommand("texts", [](const Command&) { printLine(Ui::visibleTexts()); });
}

}  // namespace skerry
