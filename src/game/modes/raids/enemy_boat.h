#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/system.h"
#include "game/items/item_type.h"
#include "game/modes/raids/engine_drone.h"
#include "game/prelude.h"

namespace skerry::engine {
class BoxCollider;
}  // namespace skerry::engine

namespace skerry::game {

class CharacterAI;

SKERRY_ENUM(EnemyBoatState, Approaching, Stopped, Sinking);

/// Where one of a boat's crew stands.
class PassengerSpot : public Component {};

/// Sails a crew of bots straight at its target. Where it stops it becomes walkable ground, until all have left it.
class EnemyBoat : public Component {
public:
    static inline std::vector<Ref<EnemyBoat>> allBoats;

    EnemyBoatState state = EnemyBoatState::Approaching;
    Vec3 target;
    float targetH = -0.5175331f;  ///< The sailing height, in metres.
    int maxEnemies = 0;
    bool bOnlyPistols = false;
    std::vector<Ref<CharacterAI>> passengers;
    float timeUntilStop = -1;  ///< Seconds; below 0 while no stop is pending.
    std::shared_ptr<Sound> engineSound;

    static int countBoats() { return static_cast<int>(allBoats.size()); }
    static ItemType selectEnemyWeapon(bool bOnlyPistols);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onContactEnter(const Contact& contact) override;
    void onDestroy() override;
    static void describe(Fields<EnemyBoat>& fields);

private:
    std::vector<Vec3> crewPlaces() const;
    void boardCrew();
    void approach();
    void stop();
    void linkEdges();
    void linkEdgePoint(Vec3 localPoint, Vec3 localDirection);
    void waitUntilDeserted();
    void sink();

    Ref<BoxCollider> bc;
    EngineDrone drone;
    float stoppedLogicUpdateDelay = 1;
};

/// Launches boat raids. Both attack operations answer true when they FAILED.
class EnemyBoatsManager : public Component {
public:
    static inline Ref<EnemyBoatsManager> Singleton;

    std::vector<Ref<EnemyBoat>> pfbBoats;

    bool doRandomBoatAttack(int maxEnemies, bool bOnlyPistols, int maxAttempts);
    static bool startBoatAttack(const Ref<EnemyBoat>& pfb, int maxEnemies, bool bOnlyPistols, int maxAttempts);
    Ref<EnemyBoat> getRandomPrefab() const;
    /// Whether `s` is open sea, and no rock lies in the way to `e`.
    static bool canTravel(Vec3 s, Vec3 e);
    static void removeAllBoats();

    void onStart() override;
    static void describe(Fields<EnemyBoatsManager>& fields);
};

class System_EnemyBoatsManager : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_EnemyBoatsManager> singleton;

    void Load() override;
};

}  // namespace skerry::game
