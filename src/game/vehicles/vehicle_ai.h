#pragma once

#include <optional>

#include "game/items/item_type.h"
#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::game {

class Character;
class CharacterAI;
class Vehicle;
class VehiclePhysics;

SKERRY_ENUM(TankBehaviour, DefaultTankBeh, TankForceForwarDRive);

/// Drives a tank at the nearest enemy in sight and shells him. It gives the tank a stand-in character of its team, so
/// that bots fight it like anyone else.
class VehicleAI : public Component {
public:
    AITeam team = AITeam::None;
    TankBehaviour forcedBeh = TankBehaviour::DefaultTankBeh;
    Ref<Character> fakeChar;
    Ref<CharacterAI> fakeCharAI;
    Ref<Vehicle> v;
    Ref<VehiclePhysics> vp;
    Ref<Character> enemy;  ///< Kept out of sight too, until another is seen.
    float timeSinceSeenEnemy = 0;
    Vec3 lastSeenEnemyPos;
    /// @name What the last sight test found
    /// @{
    float lastSeeDist = 0;
    Vec3 lastSeeDelta;
    Vec3 lastSeeDir;
    Ray ra;
    /// @}
    Vec3 myEyes;
    float timeBeforeNextLook = 0.5f;

    /// Spares the tank its own team's fire. Never reports a kill.
    bool applyDamage_offline(Ref<Character> other, int dam, ItemType atkWpn);
    bool isAlive() const;
    void onVehicleDeath(Ref<Character> oh, float dmg, ItemType atkWpn);
    void rotateTowards(Vec3 targetPos, bool rotGun, bool rotBody);

    void onStart() override;
    void onUpdate() override;

private:
    void lookForEnemy();
    /// Nothing for a character that cannot be seen from `myEyes`.
    std::optional<float> sightDistanceTo(const Character& character);
    void attackEnemy();
};

}  // namespace skerry::game
