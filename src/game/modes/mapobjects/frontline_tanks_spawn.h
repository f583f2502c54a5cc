#pragma once

#include <vector>

#include "game/prelude.h"

namespace skerry::game {

class VehicleSpawner;

struct TankSpawnPt {
    Vec3 pt;
    int timesUsed = 0;
};

/// Sends waves of ever stronger tanks, spread along the line from this object to `other`.
class FrontlineTanksSpawn : public Component {
public:
    Ref<Object> other;
    Ref<VehicleSpawner> spawner;  ///< Moved to each tank's place in turn.
    std::vector<TankSpawnPt> spawnPoints;

    void do3SpawnsHealth10() { sendWave(3, 10); }
    void do2SpawnsHealth400() { sendWave(2, 400); }
    void do3SpawnsHealth400() { sendWave(3, 400); }
    void do6SpawnsHealth400() { sendWave(6, 400); }
    void do2SpawnsHealth1200() { sendWave(2, 1200); }
    void do3SpawnsHealth1200() { sendWave(3, 1200); }
    void do3SpawnsHealth2000() { sendWave(3, 2000); }
    /// One tank of that health, at one of the least used places.
    void doSpawn(int h);
    int lowestSpawnCount() const;
    std::vector<TankSpawnPt*> getGoodSpawns();

    void onStart() override;
    static void describe(Fields<FrontlineTanksSpawn>& fields);

private:
    void sendWave(int tanks, int health);
};

}  // namespace skerry::game
