/*
 * Builds a random maze high above the map and ends the round once the local player has got out.
 * Generate() stops any earlier run, sets up a generator and starts growAndBuild(), which spreads
 * the growth over frames. DrawEdge() then receives the passages and either paints them on a debug
 * bitmap or records them as cells; only in the second case do entrances, meshes, navigation,
 * markers and the respawn follow. onUpdate() works from the bounds that raiseMaze() sets, and the
 * position queries from the recorded cells.
 */
#include "game/modes/round/maze_generator_ui.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/render/debug_gui.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "game/characters/character.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/nav_mesh_surface.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/game_summary.h"

namespace skerry::game {

namespace {

using Algorithm = MazeGenerator::Algorithm;

constexpr int kPassagesPerFrame = 200;
constexpr float kMazeAltitude = 50;
constexpr float kHeadroom = 100;  ///< Above and below the caps together, within which the player is still inside.
constexpr float kEscapeDistance = 10;
constexpr float kSecondsInsideToCount = 10;
constexpr float kSecondsOutsideToWin = 1;
constexpr float kSecondsUntilNextRound = 15;
constexpr float kSecondsUntilEverybodyIsIn = 0.1f;

// Maps a turn round the colour wheel to a fully saturated colour: 0 gives red, a third of a turn
// green.
Color hueColor(float turns) {
    const Vec3 rgb = clamp(abs(mod(turns * 6 + Vec3{0, 4, 2}, 6.f) - 3.f) - 1.f, 0.f, 1.f);
    return {rgb.r, rgb.g, rgb.b};
}

bool overlap(const Rect& a, const Rect& b) {
    return all(lessThan(a.min(), b.max())) && all(lessThan(b.min(), a.max()));
}

}  // namespace

void MazeGeneratorUI::onCreate() {
    // Every round gets a maze of its own, whatever came before it.
    Random::seed(static_cast<std::uint64_t>(Time::calendar().time_since_epoch().count()));
    // Both are drawn before Generate(), whose generator seeds the shared random numbers again with
    // `seed`.
    numEntrances = Random::range(3, 8);
    seed = Random::range(0, 100000);
    Generate();
}

void MazeGeneratorUI::Generate() {
    // A run that is still waiting for a frame would otherwise resume in the generator that
    // emplace() is about to replace.
    stopTasks();
    // In metres, and also the bitmap's pixels: 10 cells of 4 with walls of 1 ask for 50, of which
    // cellsAcross() makes (50 - 1) / 5 = 9 cells.
    const Int2 size = Int2{sizex, sizey} * (cellSize + wallSize);
    debugPixels = SHOW_DEBUG_GUI ? Bitmap(size.x, size.y, Color::black) : Bitmap();
    debugImage = SHOW_DEBUG_GUI ? std::make_shared<Texture>(debugPixels) : nullptr;
    mazeGenerator.emplace(seed, size.x, size.y, cellSize, wallSize, numExtraPassages, kPassagesPerFrame);
    clearGeometry();
    startTask(growAndBuild());
}

Task MazeGeneratorUI::growAndBuild() {
    const Algorithm algorithm = generatorAlgorithm == Algorithm::None ? Random::pick(algorithms) : generatorAlgorithm;
    co_await mazeGenerator->traverse(
        algorithm, [this](const Maze::Edge& edge) { DrawEdge(edge); }, [this] { ApplyTexture(); });
    // Passages are drawn after the last pause, so the finished picture needs this extra upload.
    ApplyTexture();
    if (debugImage) co_return;
    generateEntrances();
    finishGeometry();
    // Sets up the markers, spawn points among them, which must stand before postMazeInit() makes
    // everybody respawn.
    raiseMaze();
    co_await waitSeconds(kSecondsUntilEverybodyIsIn);
    postMazeInit();
}

void MazeGeneratorUI::DrawEdge(const Maze::Edge& edge) {
    // Takes the lower coordinates, because each passage arrives from both ends and has to give the
    // same rectangle twice. It covers two cells and the wall between them: with cells of 4 and a
    // wall of 1, that is 9 by 4 along x.
    const Vec2 corner{Translate(std::min(edge.origin.x, edge.exit.x)), Translate(std::min(edge.origin.y, edge.exit.y))};
    const int span = wallSize + 2 * cellSize;
    const Int2 size = edge.origin.y == edge.exit.y ? Int2{span, cellSize} : Int2{cellSize, span};
    if (debugImage) {
        const Color color = useRainbowGradient ? hueColor(static_cast<float>(edge.origin.depth) / 360) : Color::white;
        debugPixels.paste(Bitmap(size.x, size.y, color), Int2(corner).x, Int2(corner).y);
    } else {
        linkCells(edge);
        addCell(corner.x, corner.y, Vec2(size).x, Vec2(size).y);
    }
}

void MazeGeneratorUI::ApplyTexture() {
    if (debugImage) debugImage->setImage(debugPixels);
}

void MazeGeneratorUI::generateEntrances() {
    entrances.clear();
    for (int i = 0; i < numEntrances; ++i) {
        // Each place is added before the next is drawn, so hasEntrance() keeps them apart; a
        // failed draw leaves one entrance fewer.
        if (Entrance place; generateEntrance(place.x, place.y)) {
            addEntrance(place.x, place.y);
        } else {
            Log::warning("Somehow entrance {} generation failed!", i);
        }
    }
}

bool MazeGeneratorUI::generateEntrance(int& x, int& y) const {
    constexpr int kTries = 100;
    const Int2 grid = gridSize();
    for (int i = 0; i < kTries; ++i) {
        const int side = Random::range(0, 4);
        const bool isUpright = side % 2 == 0;  // left or right: the side runs along y
        const int along = Random::range(0, isUpright ? grid.y : grid.x);
        // Places lie one cell outside the grid: on 9 by 9, `along` 3 gives (-1, 3), (3, -1), (9,
        // 3) or (3, 9).
        const std::array<Entrance, 4> sides{{{-1, along}, {along, -1}, {grid.x, along}, {along, grid.y}}};
        x = sides[side].x;
        y = sides[side].y;
        if (canPlaceEntranceAt(x, y)) return true;
    }
    return false;
}

bool MazeGeneratorUI::hasEntrance(int x, int y) const {
    return std::ranges::find(entrances, Entrance{x, y}) != entrances.end();
}

bool MazeGeneratorUI::canPlaceEntranceAt(int x, int y) const {
    return !hasEntrance(x, y) && (x == -1 || y == -1 || x == gridSize().x || y == gridSize().y);
}

void MazeGeneratorUI::raiseMaze() {
    const Vec3 size{footprint().x, wallHeight, footprint().y};
    // Centring also halves the height: walls 10 high stand from 45 to 55. The box below is centred
    // on their top and reaches from 5 to 105, and the expanded one from -5 to 115.
    const Vec3 origin = kUp * kMazeAltitude - (bCenterizeMaze ? size / 2.f : kZero);
    mazeBounds = {origin, origin + size};
    worldMazeBB = Bounds::around(withY(mazeBounds.center(), mazeBounds.max.y), withY(size, kHeadroom));
    worldMazeBB_expanded10 = {worldMazeBB.min - kEscapeDistance, worldMazeBB.max + kEscapeDistance};

    if (myMazeObject) myMazeObject->destroyNow();
    myMazeObject = Object::create("MyMaze");
    myMazeObject->setPosition(origin);
    const Ref<Object> floors = Object::create("tmp", myMazeObject);
    createMeshObjects(*floors);
    floors->add<NavMeshSurface>()->BuildNavMesh();

    const float halfCell = static_cast<float>(cellSize) / 2;
    for (int x = 0; x < gridSize().x; ++x) {
        for (int y = 0; y < gridSize().y; ++y) {
            if (isCellPresent(x, y))
                placeMarkers(origin + Vec3{Translate(x) + halfCell, 1.5f, Translate(y) + halfCell});
        }
    }
}

void MazeGeneratorUI::placeMarkers(Vec3 cellCenter) const {
    // With the upper bound excluded, 61 to 99 pass, so about 39 cells in 100 get a sign. The check
    // for an empty list must precede pick().
    if (isEdition(1, 10) && Random::range(0, 100) > 60 && !pfb_waySign.empty()) {
        const Ref<Object> sign = Random::pick(pfb_waySign);
        const Quat turn = euler(-90, static_cast<float>(Random::range(0, 360)), 0);
        instantiate(sign, cellCenter + kDown * 2.f, turn, myMazeObject);
    }
    instantiate(pfb_spawn, cellCenter + kForward * 1.5f, kNoRotation, myMazeObject);
    instantiate(Random::range(0, 2) == 0 ? pfb_camp : pfb_randomTarget, cellCenter, kNoRotation, myMazeObject);
}

void MazeGeneratorUI::postMazeInit() {
    if (!GameMode_BR::Singleton) return;
    GameMode_BR::forceEverybodyRespawn();
    GameMode_BR::distributeRandomItems(Random::range(30, 50));
    GameMode_BR::distributeRandomAmmo(Random::range(10, 30), 1);
    // Items may drop below the map well after they are handed out, so a single sweep could miss
    // some.
    for (const float delay : {5.f, 15.f, 65.f}) callAfter(delay, &MazeGeneratorUI::removeItemsUnderMap);
}

void MazeGeneratorUI::removeItemsUnderMap() {
    for (const auto& pickup : findComponents<ItemPickup>()) {
        if (pickup->object()->position().y < -100) pickup->object()->destroy();
    }
}

void MazeGeneratorUI::onUpdate() {
    const auto player = localPlayer();
    if (!player || bPlayerLeftMaze) return;
    if (worldMazeBB_expanded10.contains(player->object()->position())) {
        timeInside += Time::delta();
        return;
    }
    // Both times are running totals: 12 seconds inside, then two trips out of 0.6 seconds each,
    // add up to a win. The 10 seconds inside keep a player who has not been in the maze from
    // winning.
    timeOutside += Time::delta();
    // Once set, the flag ends onUpdate() early, so the result is announced once.
    bPlayerLeftMaze = timeOutside > kSecondsOutsideToWin && timeInside > kSecondsInsideToCount;
    if (!bPlayerLeftMaze) return;
    GameMode_BR::SendSummaryPlayerList();
    if (const auto summary = System_GameSummary::summary()) {
        summary->Show("ROUND FINISHED - YOU WON");
        summary->StartRoundEndTimer(kSecondsUntilNextRound);
    }
}

// The recorded cells are open floor in inverse mode and walls otherwise, so the flag flips the
// answer.
bool MazeGeneratorUI::IsPointInWall(float x, float z) const {
    return bInverseMode != std::ranges::any_of(cells, [=](const Rect& cell) { return cell.contains({x, z}); });
}

// In inverse mode true only when the rectangle misses every cell, which is how
// FindRandomPositionOutsideMaze() gets a spot clear of the corridors.
bool MazeGeneratorUI::IsRectIntersectingWall(const Rect& r) const {
    return bInverseMode != std::ranges::any_of(cells, [&](const Rect& cell) { return overlap(cell, r); });
}

// Tests the square around the circle, so its corners count too: radius 2 at (10, 10) covers 8 to
// 12 both ways.
bool MazeGeneratorUI::IsSphereIntersectingWall(float x, float z, float radi) const {
    return IsRectIntersectingWall({x - radi, z - radi, 2 * radi, 2 * radi});
}

bool MazeGeneratorUI::FindRandomPositionOutsideMaze(Vec3& res, float radi) const {
    constexpr int kTries = 100;
    const auto margin = static_cast<float>(cellSize + wallSize);
    const Vec3 size = mazeBounds.size();
    for (int i = 0; i < kTries; ++i) {
        // Relative to the maze's corner, as the cells are; `mazeBounds.min` is added only to the
        // result. The margin keeps the place one cell and one wall away from the border.
        const Vec3 place{Random::range(margin, size.x - margin), 0, Random::range(margin, size.z - margin)};
        if (!IsSphereIntersectingWall(place.x, place.z, radi)) continue;
        res = mazeBounds.min + place;
        return true;
    }
    res = kZero;
    return false;
}

void MazeGeneratorUI::onDebugDraw() {
    if (!SHOW_DEBUG_GUI) return;
    DebugPanel panel("Maze", {10, 10});
    for (const Algorithm algorithm : enumValues<Algorithm>()) {
        if (bool chosen = algorithm == generatorAlgorithm; panel.toggle(nameOf(algorithm), chosen))
            generatorAlgorithm = algorithm;
    }
    panel.slider("Width", sizex, 6, 50);
    panel.slider("Depth", sizey, 6, 50);
    panel.slider("Seed", seed, 1, 40);
    panel.slider("Cell size", cellSize, 1, 20);
    panel.slider("Wall size", wallSize, 1, 20);
    panel.slider("Extra passages", numExtraPassages, 0, 30);
    panel.slider("Entrances", numEntrances, 0, 30);
    panel.slider("Wall height", wallHeight, 0.f, 20.f);
    panel.toggle("Colour by depth", useRainbowGradient);
    if (panel.button("Generate")) Generate();
    if (debugImage) panel.image(*debugImage, Vec2{320});
}

void MazeGeneratorUI::describe(Fields<MazeGeneratorUI>& fields) {
    using Self = MazeGeneratorUI;
    // `seed` and `numEntrances` are left out, as onCreate() draws both.
    fields.add("generatorAlgorithm", &Self::generatorAlgorithm)
        .add("cellSize", &Self::cellSize)
        .add("wallSize", &Self::wallSize)
        .add("sizex", &Self::sizex)
        .add("sizey", &Self::sizey)
        .add("numExtraPassages", &Self::numExtraPassages)
        .add("wallHeight", &Self::wallHeight)
        .add("outskirtType", &Self::outskirtType)
        .add("skirtDownDist", &Self::skirtDownDist)
        .add("skirtOutDist", &Self::skirtOutDist)
        .add("bWantsCollision", &Self::bWantsCollision)
        .add("bCenterizeMaze", &Self::bCenterizeMaze)
        .add("SUPPORT_BIG_MAZES", &Self::SUPPORT_BIG_MAZES)
        .add("bInverseMode", &Self::bInverseMode)
        .add("addEdgeWalls", &Self::addEdgeWalls)
        .add("SHOW_DEBUG_GUI", &Self::SHOW_DEBUG_GUI)
        .add("mazeMaterialWall", &Self::mazeMaterialWall)
        .add("mazeMaterialFloorTile", &Self::mazeMaterialFloorTile)
        .add("mazeMaterialFloorEdge", &Self::mazeMaterialFloorEdge)
        .add("mazeMaterialTopCap", &Self::mazeMaterialTopCap)
        .add("mazeMaterialSkirt", &Self::mazeMaterialSkirt)
        .add("pfb_spawn", &Self::pfb_spawn)
        .add("pfb_camp", &Self::pfb_camp)
        .add("pfb_randomTarget", &Self::pfb_randomTarget)
        .add("pfb_waySign", &Self::pfb_waySign);
}

}  // namespace skerry::game
