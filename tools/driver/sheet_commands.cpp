#include <memory>

#include "driver/driver.h"
#include "driver/sheet.h"
#include "engine/maps/ground.h"
#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "engine/render/terrain.h"
#include "engine/scene/scene.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/modes/round/game_zone.h"
#include "game/world/sky/clouds.h"
#include "game/world/system_water.h"
#include "game/world/water/water_manager.h"

namespace skerry {

using namespace engine;

namespace {

constexpr Int2 kOverviewSize{480, 300};
constexpr float kOverviewFieldOfView = 25;
constexpr float kTerrainSampleStep = 8;
/// The sea's plane is sized for the player's view; from up high it must reach further.
constexpr float kSeaStretch = 8;

/// The widest authored ground of the map, which holds what the map is about; none for a generated one.
Ref<Ground> mainGround(const Scene& map) {
    Ref<Ground> widest;
    const auto width = [](const Ground& ground) { return ground.field->corner(ground.field->cellCount()).x; };
    for (const auto& ground : findComponents<Ground>())
        if (ground->field && &ground->object()->scene() == &map && (!widest || width(*ground) > width(*widest)))
            widest = ground;
    return widest;
}

/// All that stands above `waterLevel` among the colliders and the ground of `map`.
Bounds dryBounds(const Scene& map, float waterLevel) {
    Bounds bounds;
    const Ref<Ground> ground = mainGround(map);
    for (const auto& collider : findComponents<MeshCollider>()) {
        if (&collider->object()->scene() != &map || !collider->mesh()) continue;
        if (ground && !collider->object()->isWithin(ground->object())) continue;
        for (Vec3 point : collider->mesh()->positions)
            if (point = collider->object()->toWorldPoint(point); point.y > waterLevel) bounds.include(point);
    }
    for (const Ref<Terrain>& terrain : Terrain::active()) {
        if (&terrain->object()->scene() != &map) continue;
        const Bounds area = terrain->bounds();
        for (float x = area.min.x; x <= area.max.x; x += kTerrainSampleStep) {
            for (float z = area.min.z; z <= area.max.z; z += kTerrainSampleStep) {
                const float y = terrain->object()->position().y + terrain->sampleHeight({x, 0, z});
                if (y > waterLevel) bounds.include({x, y, z});
            }
        }
    }
    return bounds;
}

/// What would stand between the camera and the map, or ring it: the clouds and the safe zone's wall.
std::vector<Ref<Object>> screens() {
    std::vector<Ref<Object>> found;
    for (const auto& clouds : findComponents<game::CloudsGen>())
        if (clouds->container) found.push_back(clouds->container);
    for (const auto& dome : findComponents<game::CloudsDome>()) found.push_back(dome->object());
    for (const auto& zone : findComponents<game::GameZone>()) found.push_back(zone->object());
    std::erase_if(found, [](const Ref<Object>& object) { return !object->isActiveSelf(); });
    return found;
}

Ref<Object> seaPlane() {
    const Ref<game::System_Water> water = game::System_Water::singleton;
    return water && water->waterManager ? water->waterManager->activeWater : nullptr;
}

/// The current map from straight above, north up, framed on what is dry of it.
void takeOverview(Sheet& sheet) {
    const std::string& name = game::Scene_Play::requestedMapName;
    const Ref<Scene> map = Scenes::find("Additive_" + name);
    if (!map) throw CommandFailed("no map is loaded");
    const float waterLevel = game::System_Water::singleton ? game::System_Water::getWaterLevel() : -kInfinity;
    Bounds bounds = dryBounds(*map, waterLevel);
    if (bounds.isEmpty()) bounds = dryBounds(*map, -kInfinity);  // A map that lies wholly below its water.
    if (bounds.isEmpty()) throw CommandFailed(format("the map {} has no ground to see", name));

    Environment& environment = Environment::current();
    const bool fogged = environment.fog;
    environment.fog = false;
    const std::vector<Ref<Object>> hidden = screens();
    for (const Ref<Object>& object : hidden) object->setActive(false);
    const Ref<Object> sea = seaPlane();
    const Vec3 seaPosition = sea ? sea->position() : kZero;
    const Vec3 seaScale = sea ? sea->localScale() : kZero;
    if (sea) {
        sea->setPosition({bounds.center().x, seaPosition.y, bounds.center().z});
        sea->setLocalScale(seaScale * kSeaStretch);
    }

    sheet.camera().fieldOfView = kOverviewFieldOfView;
    sheet.frame(bounds, {0, 90});
    sheet.shoot(format("{}  ({})", game::System_Maps::getLabelNameForSceneName(name), name));

    if (sea) {
        sea->setPosition(seaPosition);
        sea->setLocalScale(seaScale);
    }
    for (const Ref<Object>& object : hidden) object->setActive(true);
    environment.fog = fogged;
}

}  // namespace

void addSheetCommands(Driver& driver) {
    // The sheet's camera is made with the first picture, once the game's scenes exist.
    auto sheet = std::make_shared<std::unique_ptr<Sheet>>();
    const auto ensureSheet = [sheet]() -> Sheet& {
        if (!*sheet) *sheet = std::make_unique<Sheet>(kOverviewSize);
        return **sheet;
    };
    // overview [FILE.png]: adds the current map, seen from above, to the sheet; or saves it alone in that file
    driver.addCommand("overview", [ensureSheet](const Command& command) {
        Sheet& pictures = ensureSheet();
        takeOverview(pictures);
        if (command.wordCount() == 0) return;
        const bool saved = pictures.last().save(command.word(0));
        pictures.dropLast();
        if (!saved) throw CommandFailed("cannot write " + command.word(0));
    });
    // picture FILE.png: adds a picture saved by an earlier overview to the sheet
    driver.addCommand("picture", [ensureSheet](const Command& command) {
        Sheet& pictures = ensureSheet();
        const std::optional<Bitmap> picture = Bitmap::load(command.word(0));
        if (!picture) throw CommandFailed("cannot read the picture " + command.word(0));
        if (Int2(picture->width, picture->height) != pictures.pictureSize())
            throw CommandFailed(format("{} is not {} by {} pixels", command.word(0), kOverviewSize.x, kOverviewSize.y));
        pictures.add(*picture);
    });
    // sheet FILE [COLUMNS]: writes the pictures taken so far as one sheet, and starts a new one
    driver.addCommand("sheet", [sheet](const Command& command) {
        if (!*sheet || (*sheet)->empty()) throw CommandFailed("no overview has been taken");
        const auto columns = static_cast<int>(command.number(1, 0));
        if (!(*sheet)->compose(columns).save(command.word(0))) throw CommandFailed("cannot write " + command.word(0));
        (*sheet)->clear();
    });
}

}  // namespace skerry
