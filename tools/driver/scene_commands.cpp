#include <nlohmann/json.hpp>

#include <algorithm>

#include "driver/driver.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/core/core.h"
#include "game/core/scenes/scene_play.h"
#include "game/world/system_water.h"

namespace skerry {

using namespace engine;

namespace {

bool isTextShown(std::string_view part) {
    return std::ranges::any_of(Ui::visibleTexts(),
                               [&](const std::string& text) { return contains(toLower(text), toLower(part)); });
}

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
    state["map"] = Scenes::find("Additive_" + map) ? map : "";
    state["time"] = Time::now();
    state["objects"] = objects;
    state["active"] = Scenes::active().name();
    state["systems"] = game::Core::GetLoadedSystemNames();
    state["event_systems"] = findObjects("EventSystem", true).size() + findObjects("MainEventSystem", true).size();
    state["water"] = game::System_Water::singleton ? nlohmann::json(game::System_Water::getWaterLevel()) : nullptr;
}

void printLine(const nlohmann::json& value) {
    fmt::print("{}\n", value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    std::fflush(stdout);
}

}  // namespace

void addSceneCommands(Driver& driver) {
    driver.addState(describeScenes);
    // wait SECONDS
    driver.addCommand("wait", [&driver](const Command& command) { driver.wait(command.number(0)); });
    // expect "TEXT" [SECONDS]
    driver.addCommand("expect", [&driver](const Command& command) {
        driver.waitUntil([&] { return isTextShown(command.word(0)); }, command.number(1, 0), "that text");
    });
    // absent "TEXT" [SECONDS]: no visible text contains it, at once or within that time
    driver.addCommand("absent", [&driver](const Command& command) {
        driver.waitUntil([&] { return !isTextShown(command.word(0)); }, command.number(1, 0), "that text to go");
    });
    // scene NAME: loads it alone
    driver.addCommand("scene", [&driver](const Command& command) {
        Scenes::load(command.word(0));
        driver.step();
        driver.step();
    });
    // shot FILE.png
    driver.addCommand("shot", [](const Command& command) { Window::screenshot().save(command.word(0)); });
    driver.addCommand("state", [&driver](const Command&) { printLine(driver.state()); });
    driver.addCommand("texts", [](const Command&) { printLine(Ui::visibleTexts()); });
}

}  // namespace skerry
