/*
 * Keeps the list of standing parts and the navigation that bots use in step with what is built and
 * removed. `onStart` prepares the templates and the parent object that navigation is built from,
 * and `spawnOnGrid` then adds a copy of a template to that parent and to `build`. Removal mostly
 * runs through `destroyPartsIf`, which takes parts off the list and destroys them. Neither adding
 * nor removing by cell or net ID rebuilds navigation, so a caller does that once, after its last
 * change.
 */
#include "game/building/build_system.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/building/buildable.h"
#include "game/building/placement_preview.h"
#include "game/characters/character.h"
#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/layers.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/nav_mesh_surface.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

/// Whether there is more to choose from than floor, wall, stairs and pillar.
bool hasRaftParts() {
    // The edition and the game style must both fit. An online game must also be on a generated
    // island.
    if (!isEdition(1, 5, 8, 10, 12) || !AIManager::IsAnyRaftGameStyle()) return false;
    return !NetGame::isOnline() || System_Maps::isGeneratedIsland(Scene_Play::requestedMapName);
}

bool isDeck(BuildableType type) {
    return type == BuildableType::Floor || type == BuildableType::Floor_Catcher;
}

bool hasLinks(BuildableType type) {
    return type == BuildableType::Floor || type == BuildableType::Stairs;
}

}  // namespace

void System_Building::Load() {
    ISystem::Load();
    singleton = this;
    sceneName = isEdition(11) ? "Additive_BuildingSystem_SciFi" : "Additive_BuildingSystem";
    loadScene(sceneName);
}

void BuildSystem::describe(Fields<BuildSystem>& fields) {
    fields.add("isFloorEverywhere", &BuildSystem::isFloorEverywhere)
        .add("specialFloorLevel", &BuildSystem::specialFloorLevel)
        .add("prefab_floor", &BuildSystem::prefab_floor)
        .add("prefab_stairs", &BuildSystem::prefab_stairs)
        .add("prefab_wall", &BuildSystem::prefab_wall)
        .add("prefab_catcher", &BuildSystem::prefab_catcher)
        .add("prefab_wall_window", &BuildSystem::prefab_wall_window)
        .add("prefab_wall_balustrade", &BuildSystem::prefab_wall_balustrade)
        .add("prefab_door", &BuildSystem::prefab_door)
        .add("prefab_pillar", &BuildSystem::prefab_pillar)
        .add("prefab_pillar_horizontal", &BuildSystem::prefab_pillar_horizontal)
        .add("prefab_ladder", &BuildSystem::prefab_ladder);
}

void BuildSystem::onStart() {
    Singleton = this;
    placingPlane = setupPlane();
    placingPlaneTop = setupPlane();
    layer_buildable = Layer::Buildable;
    // Needed before `rebuildNav` below, which does nothing without it.
    staticWorldParent = Object::create("StaticWorldParent");
    if (const Ref<Object> ground = findObject("BuildableWorldGroundPlane")) ground->setParent(staticWorldParent);

    // The order sets the indices: `setupBuildable(0)` picks the floor, and the raft parts follow
    // from index 4.
    buildables = {prefab_floor, prefab_wall, prefab_stairs, prefab_pillar};
    if (hasRaftParts()) addRaftBuildables();
    setupBuildable(0);
    rebuildNav();
}

void BuildSystem::onUpdate() {
    // Runs down outside building mode too, so leaving and coming back neither resets nor prolongs
    // the wait.
    if (cooldownLeft > 0) cooldownLeft -= Time::delta();
    if (PlayerCharacter::Singleton && PlayerCharacter::Singleton->isBuildingModeActive()) {
        if (!tempObject) setupBuildable(0);
        updateBuilding();
    } else if (tempObject) {
        discardPreview(tempObject);
        refreshBuildingHUD();
    }
}

Ref<Object> BuildSystem::setupPlane() {
    constexpr float kPlaneScale = 1000;
    constexpr float kOutOfTheWay = -10000;
    const Ref<Object> plane = Object::create("Plane");
    plane->add<MeshRenderer>()->mesh = Mesh::unitPlane();
    // Only the collider is of use: the plane catches rays and is not drawn.
    plane->get<MeshRenderer>()->setEnabled(false);
    plane->add<MeshCollider>()->setMesh(Mesh::unitPlane());
    plane->setLocalScale({kPlaneScale, 1, kPlaneScale});
    plane->setLayer(Layers::named("GhostPlaneLayer"));
    // Far below everything until the hammer's aim first raises it to the player's level.
    plane->setPosition({0, kOutOfTheWay, 0});
    return plane;
}

Vec3 BuildSystem::gridToReal(int x, int y, int z) {
    // Cell (3, 1, 2) lies at (6, 4, 4): a cell is 1 * 2 metres wide and a level 2 * 2 metres high.
    return Vec3(x, y, z) * Vec3(GRIDSIZE, GRID_Y, GRIDSIZE) * BUILD_SCALE;
}

bool BuildSystem::spawnOnGrid(Ref<Object> go, int x, int y, int z, int rotIndex, bool /*bSpawnedByLocalPlayer*/,
                              int netID, bool doAddLinks) {
    const Cell cell{x, y, z};
    // Obvious fault: a save or a server may send any numbers, and a turn past 3 would index beyond the stairs' table
    // and a far cell overflow; such a part is refused.
    if (!go || !isValidRotation(rotIndex) || !isOnGrid(cell)) return true;
    const BuildableType type = go->get<Buildable>()->type;
    // Walls of different rotations can share a cell, and so can a wall and a floor. Two decks
    // cannot, whatever their rotations, and neither can a floor and a catcher.
    const auto isInTheWay = [&](const Buildable& other) {
        return (other.type == type && other.rotIndex == rotIndex) || (isDeck(type) && isDeck(other.type));
    };
    if (anyPartAt(cell, isInTheWay)) return true;

    // A door swings, so it is no part of the ground that bots walk on.
    Object* parent = type == BuildableType::Door ? nullptr : staticWorldParent.get();
    const Ref<Object> placed = instantiate(go, gridToReal(cell), turned(*go, rotIndex), parent);
    placed->setLocalScale(Vec3(BUILD_SCALE));
    // Switched on whatever their state in the template, so that the part is solid once it stands.
    for (const Ref<Collider>& collider : placed->getAll<Collider>()) collider->setEnabled(true);
    if (const Ref<HingeJoint> hinge = placed->getInChildren<HingeJoint>()) hinge->connectedAnchor = kZero;

    const Ref<Buildable> part = placed->get<Buildable>();
    part->netBuildID = netID;
    part->gridX = x;
    part->gridY = y;
    part->gridZ = z;
    part->rotIndex = rotIndex;
    build.push_back(part);
    lastSpawnedOnGrid = part;
    widenBounds(cell);
    // Comes last, when the part knows its cell and is in `build`. Stairs are linked even if the
    // caller asked for no links.
    if (type == BuildableType::Stairs || (doAddLinks && type == BuildableType::Floor)) part->addLinks(true);
    return false;
}

bool BuildSystem::spawnOnGrid(BuildableType typeCode, int gridX, int gridY, int gridZ, int rotIndex,
                              bool bSpawnedByLocalPlayer, int netID, bool doAddLinks) {
    // A type without a template arrives as an empty `go`, which the other overload refuses by
    // returning true.
    return spawnOnGrid(findBuildableForType(typeCode), gridX, gridY, gridZ, rotIndex, bSpawnedByLocalPlayer, netID,
                       doAddLinks);
}

Quat BuildSystem::turned(const Object& pfb, int rotIndex) {
    // The turn is applied after the template's own rotation, so it is about the world's vertical
    // axis: index 3 turns the part by 270 degrees.
    return rotationAbout(kUp, 90 * static_cast<float>(rotIndex)) * pfb.rotation();
}

void BuildSystem::spawnTestBuilding() {
    const auto put = [this](BuildableType type, Cell cell, int rotIndex = 0) {
        // All these parts share the net ID -1, so removing by that ID would take them all.
        spawnOnGrid(type, cell.x, cell.y, cell.z, rotIndex, false, -1, true);
    };
    for (int x = 0; x < 18; ++x) {
        put(BuildableType::Wall, {x, 0, 0});
        for (int z = 0; z < 4; ++z) put(BuildableType::Floor, {x, 0, z});
        if (x == 5) put(BuildableType::Stairs, {x, 0, 3}, 3);
        // Columns 8 to 17 get an upper floor, ten cells in all, beyond the stairs in column 5.
        if (x > 7) put(BuildableType::Floor, {x, 1, 3});
        put(BuildableType::Wall, {x, 0, 4});
    }
    // Once for the whole building, not for each part.
    rebuildNav();
}

void BuildSystem::addRaftBuildables() {
    // Appends without looking for duplicates, so a second call would offer each of these twice.
    for (const Ref<Object>& pfb : {prefab_wall_window, prefab_wall_balustrade, prefab_door, prefab_pillar_horizontal,
                                   prefab_ladder, prefab_catcher})
        buildables.push_back(pfb);
}

void BuildSystem::forgetAboutBuildable(BuildableType t) {
    // The templates behind a removed one move down, so an index taken earlier may then mean
    // another template.
    std::erase_if(buildables, [t](const Ref<Object>& pfb) { return pfb->get<Buildable>()->type == t; });
}

template <class Predicate>
void BuildSystem::destroyPartsIf(Predicate doomed, bool unparent) {
    // `doomed` runs while the list is being compacted, so it must not add to `build` or remove
    // from it.
    std::erase_if(build, [&](const Ref<Buildable>& part) {
        // Empty entries are dropped along the way: `!part` is true for them and false for a part
        // that is spared.
        if (!part || !doomed(*part)) return !part;
        // Out of "StaticWorldParent" at once, so that a rebuild of the navigation in this frame leaves it out.
        if (unparent) part->object()->setParent(nullptr);
        part->object()->setActive(false);
        part->object()->destroy();
        return true;
    });
}

void BuildSystem::onBuildableDestroyed(Ref<Buildable> b) {
    // Off the list before navigation is rebuilt and the characters hear of it.
    removeBuildable(b);
    rebuildNav();
}

void BuildSystem::removeBuildableByNetIndex(int netBuildIndex) {
    // Takes every part with this ID, not just the first.
    destroyPartsIf([&](const Buildable& part) { return part.netBuildID == netBuildIndex; }, true);
}

void BuildSystem::removeFrom(BuildableType realType, int x, int y, int z, int brot) {
    destroyPartsIf(
        [&](const Buildable& part) {
            return part.type == realType && part.cell() == Cell{x, y, z} && part.rotIndex == brot;
        },
        true);
}

// Matches the same parts as `removeFrom`, but leaves them under `staticWorldParent`, merely
// inactive, until they are destroyed.
void BuildSystem::deleteOnGrid(BuildableType typeCode, int gridX, int gridY, int gridZ, int rotIndex) {
    destroyPartsIf(
        [&](const Buildable& part) {
            return part.type == typeCode && part.cell() == Cell{gridX, gridY, gridZ} && part.rotIndex == rotIndex;
        },
        false);
}

void BuildSystem::deleteOnGrid_all(int gridX, int gridY, int gridZ) {
    // Takes whatever stands in the cell, of any type and rotation.
    destroyPartsIf([&](const Buildable& part) { return part.cell() == Cell{gridX, gridY, gridZ}; }, false);
}

void BuildSystem::removeBuildable(Ref<Buildable> b) {
    std::erase(build, b.get());
}

void BuildSystem::deleteAllBuildings() {
    destroyPartsIf(
        [](Buildable& part) {
            // The component is disabled first, before `destroyPartsIf` deactivates and destroys
            // its object.
            part.setEnabled(false);
            return true;
        },
        false);
}

void BuildSystem::checkForFriedBuildables() {
    std::erase(build, nullptr);
}

void BuildSystem::widenBounds(Cell cell) {
    // The bounds start at 0 and only grow here, so they always include cell 0: parts at x = 3 and
    // x = 5 give 0 to 5. Removing a part does not shrink them.
    minX = std::min(minX, cell.x);
    maxX = std::max(maxX, cell.x);
    minZ = std::min(minZ, cell.z);
    maxZ = std::max(maxZ, cell.z);
}

void BuildSystem::rebuildNav() {
    if (NetGame::isOnline() || !staticWorldParent) return;
    // The first call builds a surface from nothing, and later calls update the one that is there.
    if (const Ref<NavMeshSurface> surface = staticWorldParent->get<NavMeshSurface>()) {
        surface->MY_UpdateNavMesh();
    } else {
        staticWorldParent->add<NavMeshSurface>()->BuildNavMesh();
    }
    for (const Ref<Character>& character : Character::chars) {
        // Told after the surface has changed, so that characters respond to the new navigation.
        if (character) character->onNavmeshModified();
    }
}

void BuildSystem::resetNav() {
    // Removed at once, so that a `rebuildNav` right afterwards finds no surface and builds a new
    // one. Needs `staticWorldParent`, so it may only be called after `onStart`.
    if (const Ref<NavMeshSurface> surface = staticWorldParent->get<NavMeshSurface>()) surface->destroyNow();
}

void BuildSystem::rebatchWorld() {
    combineStatic(*staticWorldParent);
}

void BuildSystem::spawnStartBlock2x2() {
    // Places no parts itself: it brings navigation up to date and combines what already stands
    // under `staticWorldParent`.
    rebuildNav();
    rebatchWorld();
}

void BuildSystem::refreshAllLinks() {
    for (const Ref<Buildable>& part : build) {
        // Entries can be empty when a part was destroyed from outside, so each is tested before
        // its type is read.
        if (part && hasLinks(part->type)) part->refreshLinks();
    }
}

void BuildSystem::rebuildAllLinks() {
    for (const Ref<Buildable>& part : build) {
        if (part && hasLinks(part->type)) part->addLinks(false);
    }
}

}  // namespace skerry::game
