#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/building/grid.h"
#include "game/core/system.h"

namespace skerry::engine {
class Material;
class MeshRenderer;
}  // namespace skerry::engine

namespace skerry::game {

class Buildable;
class BuildablesBlockingArea;

/// Loads the scene that holds the `BuildSystem`.
class System_Building : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Building> singleton;
    static inline std::string sceneName;

    void Load() override;
    void Unload() override {
        ISystem::Unload();
        singleton = nullptr;
    }
};

/// The base on its grid: the parts that stand, the parts to choose from, and the preview that the hammer places.
class BuildSystem : public Component {
public:
    static constexpr float BUILD_SCALE = 2;        ///< Of every part, and metres to the grid unit.
    static constexpr float GRIDSIZE = 1;           ///< A cell's width in grid units.
    static constexpr float GRID_Y = 2;             ///< A level's height in grid units.
    static constexpr float build_cooldown = 0.5f;  ///< Seconds between two placements.

    static inline Ref<BuildSystem> Singleton;
    static inline int layer_buildable = 0;
    static inline bool showSupportBoxes = false;  ///< For development: draws what `checkWorldSupport` tests.
    static inline Ref<Buildable> lastSpawnedOnGrid;
    static inline Ref<BuildablesBlockingArea> lastAreaThatBlocked;  ///< In the last `canPlace`.

    bool isFloorEverywhere = false;  ///< All of level 0 counts as floor.
    int specialFloorLevel = 0;       ///< Where a floor needs no support.
    Ref<Object> prefab_floor, prefab_stairs, prefab_wall, prefab_catcher, prefab_wall_window, prefab_wall_balustrade,
        prefab_door, prefab_pillar, prefab_pillar_horizontal, prefab_ladder;

    std::vector<Ref<Buildable>> build;    ///< The parts that stand, oldest first.
    std::vector<Ref<Object>> buildables;  ///< The templates to choose from.
    Ref<Object> staticWorldParent;        ///< Bots can walk on whatever is under it.
    /// Unseen planes at the player's level and the next one, which catch the aim in mid-air.
    Ref<Object> placingPlane, placingPlaneTop;
    int minX = 0, maxX = 0, minZ = 0, maxZ = 0;  ///< How far the base has ever reached, in cells.

    Ref<Object> tempObject;  ///< The preview; inactive until a cell has been accepted.
    int preferredRotIndex = 0;
    int chosenRotIndex = 0;  ///< The rules may turn it away from the preferred one.

    static void describe(Fields<BuildSystem>& fields);
    void onStart() override;
    void onUpdate() override;

    static Vec3 gridToReal(int x, int y, int z);
    static Vec3 gridToReal(Cell cell) { return gridToReal(cell.x, cell.y, cell.z); }

    /// @name Choosing and previewing (build_system_preview.cpp)
    /// @{
    void setupBuildable(int bi);
    void selectedNextBuildable();
    void selectedPrevBuildable();
    void selectedNextRotation();
    Ref<Buildable> getActiveBuildable() const;
    BuildableType getActiveBuildableType() const;
    BuildableType getCurrentBuildableType() const { return getActiveBuildableType(); }
    int getCurrentBuildableIndex() const { return curBi; }
    int getAvailableBuildables() const { return int(buildables.size()); }
    bool canAffordCurrentBuildable() const;
    bool isBuilding() const { return bool(tempObject); }
    void onPlayerAttackDownAfterInterval() { placeCurrentBuildable(); }
    void placeCurrentBuildable();
    static void refreshBuildingHUD();
    /// @}

    /// @name Tinting (build_system_tint.cpp)
    /// An object is tinted through private copies of its materials, whose names begin with "SELECTED".
    /// @{
    static std::shared_ptr<Material> convertMaterialToSelected(const std::shared_ptr<Material>& material);
    static void convertMaterialsToSelected(MeshRenderer& renderer);
    static void convertMaterialsToSelected(Object& object);
    static void setMaterialColors(Object& object, Color color);
    /// Highlights a placed part or station.
    void setObjectColor(Ref<Object> object, Color color) const;
    void restoreObjectColor(Ref<Object> object) const;
    Ref<Object> findPrefabFor(Ref<Object> object) const;
    Ref<MeshRenderer> getPrefabMeshRendererForObject(Ref<Object> object) const;
    /// @}

    /// @name Adding and removing parts (build_system.cpp)
    /// @{
    /// Makes a part without asking the rules. Answers true when it FAILED: there is no such template or rotation, or
    /// the place is taken.
    bool spawnOnGrid(Ref<Object> go, int x, int y, int z, int rotIndex, bool bSpawnedByLocalPlayer, int netID,
                     bool doAddLinks);
    bool spawnOnGrid(BuildableType typeCode, int gridX, int gridY, int gridZ, int rotIndex, bool bSpawnedByLocalPlayer,
                     int netID, bool doAddLinks);
    void spawnTestBuilding();
    void addRaftBuildables();
    void forgetAboutBuildable(BuildableType t);
    void onBuildableDestroyed(Ref<Buildable> b);
    void removeBuildableByNetIndex(int netBuildIndex);
    void removeFrom(BuildableType realType, int x, int y, int z, int brot);
    void deleteOnGrid(BuildableType typeCode, int gridX, int gridY, int gridZ, int rotIndex);
    void deleteOnGrid_all(int gridX, int gridY, int gridZ);
    /// Takes it off the list and leaves it standing.
    void removeBuildable(Ref<Buildable> b);
    void deleteAllBuildings();
    /// Drops the entries of parts that were destroyed from outside.
    void checkForFriedBuildables();
    /// @}

    /// @name Navigation (build_system.cpp)
    /// @{
    void rebuildNav();
    /// Makes the next `rebuildNav` start from nothing.
    void resetNav();
    void rebatchWorld();
    void spawnStartBlock2x2();
    void refreshAllLinks();
    void rebuildAllLinks();
    /// @}

    /// @name Questions about the base (build_system_queries.cpp)
    /// @{
    int countBuildablesForType(BuildableType t) const;
    Ref<Object> findBuildableForType(BuildableType t) const;
    Ref<Buildable> findBuildableDefForType(BuildableType t) const;
    Ref<Buildable> findBuild(int x, int y, int z, BuildableType t) const;
    Ref<Buildable> getFirstBuildable(BuildableType t) const;
    Ref<Buildable> getNearestBuildable(Vec3 p, BuildableType t) const;
    Ref<Buildable> getNearestBuildableOnLevel(Vec3 p, BuildableType t, int lvl) const;
    Ref<Buildable> getRandomBuiltObject() const;
    std::vector<Ref<Buildable>> findBuildablesOfType(BuildableType t) const;
    /// A floor to bring the player back on.
    Ref<Buildable> findFloorFarFromEnemies() const;
    /// In cells.
    float getRaftRadius() const;
    void recalcBounds();
    static std::vector<Ref<Buildable>> Shuffle(std::vector<Ref<Buildable>> list);
    /// @}

    /// @name Where a part may stand (build_system_rules.cpp)
    /// @{
    /// Asks for the previewed part. Stairs and side parts are turned to the first rotation that fits.
    bool canPlace(Cell cell);
    /// Whether the part would touch the map's own ground or buildings there.
    static bool checkWorldSupport(const Buildable& placingBuildable, Cell cell);
    bool isTileAtSlot(Cell cell) const;
    /// `rotFilter` -1 accepts stairs of any rotation.
    bool isAtStairsTop(Cell cell, int rotFilter) const;
    bool isTileOrStairsTopAt(Cell cell) const { return isTileAtSlot(cell) || isAtStairsTop(cell, -1); }
    bool isTypeAtSlot(Cell cell, BuildableType type, int rot) const;
    bool isBuildableOfTypeAt(BuildableType type, Cell cell, int rot) const { return isTypeAtSlot(cell, type, rot); }
    bool isBuildableOfTypeAt_anyrot(BuildableType type, Cell cell) const;
    bool isWallAtSlot(Cell cell) const;
    bool isWallAtSlot(Cell cell, int ri) const;
    bool isLadderAtSlot(Cell cell) const { return isBuildableOfTypeAt_anyrot(BuildableType::Ladder, cell); }
    bool isPillarAtSlot(Cell cell) const { return isBuildableOfTypeAt_anyrot(BuildableType::Pillar, cell); }
    bool isWallUnder(Cell cell) const { return cell.y != 0 && isWallAtSlot(cell - kLevelUp); }
    bool isLadderUnder(Cell cell) const { return cell.y != 0 && isLadderAtSlot(cell - kLevelUp); }
    bool isSlotFree(Cell cell) const;
    bool isSlotFree_ignoreWalls(Cell cell) const;
    bool isSlotFree_ignoreWallsAndPillars(Cell cell) const;
    /// Whether nothing fills the cell, counting the room that stairs need.
    bool canBuildOnSlot(Cell cell);
    static void DebugDrawBox(Vec3 realPos, Vec3 hs, Color col, float seconds);
    static Vec3 swapYZ(Vec3 i) { return {i.x, i.z, i.y}; }
    /// @}

private:
    /// What the middle of the screen points at.
    struct Aim {
        Cell cell;
        Vec3 point{};
        Ref<Buildable> part;
    };

    /// The rotation of a template after so many quarter turns.
    static Quat turned(const Object& pfb, int rotIndex);
    bool anyPartAt(Cell cell, const std::function<bool(const Buildable&)>& matches) const;
    void widenBounds(Cell cell);
    template <class Predicate>
    void destroyPartsIf(Predicate doomed, bool unparent);

    static Ref<Object> setupPlane();
    void setupPlacingObject(Ref<Object> pfb);
    void updateRotIndex();
    void updatePlacingObjectColor();
    void updateBuilding();
    std::optional<Aim> aim();
    void returnToPreferredRotation(Cell cell);
    std::optional<Cell> alternativeTo(const Aim& refused) const;
    void tryPlacePreviewedPart();

    bool turnToFit(const Buildable& part, Cell cell);
    bool canPlaceFloor(const Buildable& part, Cell cell);
    bool canPlaceCatcher(Cell cell);
    bool canPlaceBeam(Cell cell) const;
    bool canPlaceLadder(Cell cell) const;

    Ref<Object> tempObjectPfb;
    int lX = 0, lY = 0, lZ = 0;  ///< Where the preview is shown, and the next part goes.
    int pX = 0, pY = 0, pZ = 0;  ///< Where it was last shown, to notice the aim moving to another cell.
    int curBi = 0;
    float cooldownLeft = 0;
};

}  // namespace skerry::game
