#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class Material;
class Rigidbody;
}  // namespace skerry::engine

namespace skerry::game {

class NavMeshSurface;

/// Builds the board of falling tiles when its map starts, with ground for bots on the tiles that are left, and puts
/// everybody on it.
class DropOutCreator : public Component {
public:
    std::shared_ptr<Material> tileMat;
    Ref<Object> pfb_spawnPoint;

    void doRespawn();

    void onStart() override;
    void onLateUpdate() override;
    static void describe(Fields<DropOutCreator>& fields);

private:
    Ref<NavMeshSurface> footing;
    std::size_t tilesInFooting = 0;
};

/// One tile of the board: it hangs for a random time, wobbles, and falls.
class TileThink : public Component {
public:
    static inline std::vector<Ref<TileThink>> activeTiles;  ///< Those that still hang.
    static inline bool bShownFinish = false;                ///< The board has ended the round.

    // Seconds of game time.
    float timeCur = 0;
    float timeToFall = 0;
    float timeToDance = 0;
    Vec3 pos;
    bool bStartedDancing = false;

    static void checkForWin();

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void fall();

    Ref<Rigidbody> rb;
};

}  // namespace skerry::game
