/*
 * Builds a board of tiles with a walkable surface, lets the tiles wobble and drop after a random
 * wait, and ends the round when fewer than two still hang. Tiles join one static list on start and
 * leave it when they fall or are destroyed. The board compares the length of that list from frame
 * to frame to learn when the surface must be rebuilt.
 */
#include "game/modes/round/falling_tiles.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "game/characters/character.h"
#include "game/meshgen/procedural_generator_library.h"
#include "game/modes/ai/nav_mesh_surface.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/game_summary.h"

namespace skerry::game {

namespace {

constexpr int kTilesAcrossLessOne = 16;
constexpr float kTileSize = 2.25f;
constexpr float kTileGap = 0.05f;
constexpr float kTileThickness = 0.5f;
constexpr float kWarningSeconds = 2;
constexpr float kWobbleDegrees = 5;
constexpr float kSecondsUntilNextRound = 10;

}  // namespace

void DropOutCreator::onStart() {
    const Ref<Object> board = Object::create("PlatformsParentDropOut");
    for (const auto& tile : ProceduralGeneratorLibrary().CreateTilesBoard(
             kTilesAcrossLessOne, kTilesAcrossLessOne, kTileSize, kTileGap, kTileThickness, true, tileMat)) {
        tile->setParent(board);
        instantiate(pfb_spawnPoint, tile->position() + kUp * 2.f, kNoRotation);
    }
    footing = board->add<NavMeshSurface>();
    footing->BuildNavMesh();
    callAfter(0.1f, &DropOutCreator::doRespawn);
}

// Tiles fall several at a time, and one rebuild will do for them all.
void DropOutCreator::onLateUpdate() {
    const std::size_t hanging = TileThink::activeTiles.size();
    // The exchange stores the new count and yields the old one: going from 50 to 47 rebuilds once,
    // while growth as tiles start does not.
    if (hanging < std::exchange(tilesInFooting, hanging)) footing->MY_UpdateNavMesh();
}

void DropOutCreator::doRespawn() {
    if (GameMode_BR::Singleton) {
        GameMode_BR::forceEverybodyRespawn();
    } else {
        // Tries again every half second until the round's controller exists.
        callAfter(0.5f, &DropOutCreator::doRespawn);
    }
}

void DropOutCreator::describe(Fields<DropOutCreator>& fields) {
    fields.add("tileMat", &DropOutCreator::tileMat).add("pfb_spawnPoint", &DropOutCreator::pfb_spawnPoint);
}

void TileThink::onStart() {
    activeTiles.emplace_back(this);
    rb = get<Rigidbody>();
    pos = object()->position();
    // The wait is at least 4 seconds: a draw of 10 means wobbling after 12 and falling after 14.
    timeToFall = static_cast<float>(Random::range(0, 80) + 4);
    timeToDance = timeToFall - kWarningSeconds;
}

void TileThink::onUpdate() {
    timeCur += gameDelta();
    if (timeCur > timeToFall) {
        fall();
    } else if (timeCur > timeToDance) {
        bStartedDancing = true;
        // The phase comes from the common clock and not from the tile's own time, so wobbling
        // tiles tilt in step.
        const float phase = 5 * Time::now();
        object()->setAngles(Vec3{std::cos(phase), std::sin(phase), 0} * kWobbleDegrees);
    }
}

// Runs every frame from the fall on, as long as the tile is there.
void TileThink::fall() {
    rb->setKinematic(false);
    leave(activeTiles, this);
    checkForWin();
}

void TileThink::checkForWin() {
    if (activeTiles.size() >= 2) {
        // The flag is static and outlives a board, so it is cleared while enough tiles hang.
        bShownFinish = false;
        return;
    }
    const auto player = localPlayer();
    // Falling tiles call this every frame, and the flag keeps the summary from being sent again.
    if (!player || bShownFinish) return;
    bShownFinish = true;
    GameMode_BR::SendSummaryPlayerList();
    const auto summary = System_GameSummary::summary();
    if (!summary) return;
    summary->Show(player->isAlive() ? "ROUND FINISHED - YOU WON!" : "ROUND FINISHED - YOU LOST!");
    summary->StartRoundEndTimer(kSecondsUntilNextRound);
}

void TileThink::onDestroy() {
    leave(activeTiles, this);
}

}  // namespace skerry::game
