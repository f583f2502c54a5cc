#pragma once

#include <memory>
#include <vector>

#include "game/items/item_type.h"
#include "game/prelude.h"
#include "game/vehicles/vehicle_parts.h"

namespace skerry::engine {
class AudioSource;
class Material;
class Rigidbody;
}  // namespace skerry::engine

namespace skerry::game {

class Character;
class NetVehicle;
class TankDef;
class VehicleAI;

/// What a character can ride in: its driver, its health, its gun and its end. `VehiclePhysics` is what moves it.
class Vehicle : public Component {
public:
    static constexpr int TANK_HEALTH = 2500;
    static constexpr int JEEP_HEALTH = 250;

    /// In the order of their first frames.
    static inline std::vector<Ref<Vehicle>> allVehs;

    Ref<TankDef> td;
    std::vector<std::shared_ptr<VehicleComponent>> components;
    std::vector<VehicleWheel> wheels;
    Ref<Object> ped_frontseat;  ///< The seats on the right; those on the left mirror them.
    Ref<Object> ped_backseat;
    Ref<VehicleAI> vehAI;
    int networkedID = 0;
    float curHealth = 0;
    float startHealth = 0;  ///< Left at 0 until the first frame, it becomes that of a tank or a jeep.
    Ref<Character> owner;   ///< The driver: whoever got in last, by any door.

    Ref<Object> turret;
    Ref<Object> gun;
    Ref<Object> tag_muzzle;
    float targetTurretRot = 0;       ///< The world yaw that the turret turns to.
    float targetGunRot = 0;          ///< The pitch of the driver's camera.
    float lastTurrentDelta = 10000;  ///< Degrees that the turret was still off after it last turned.
    float turretSpeed = 30;          ///< Degrees a second.
    float gunSpeed = 120;
    float reloadTimeLeft = 0;

    Ref<AudioSource> source;
    Ref<Rigidbody> rb;  ///< Cached by `body()`.
    float timeUntilNextWalkEvent = 0;
    Ref<NetVehicle> netVeh;           ///< Once a remote player has driven it.
    bool bSentNotifToServer = false;  ///< It has been announced to the server.

    static Ref<Vehicle> findByNetVehicleID(int id);

    /// Seats 0 to 3 are left front, right front, left rear and right rear. Zero for any other.
    virtual Vec3 GetSeatLocalPosition(int seat) const;
    Vec3 GetTankTurretCommanderLocalPos() const { return kZero; }
    /// Where whoever leaves that seat is put.
    Vec3 GetNearVehiclePositionForSeat(int seat) const;
    Vec3 GetNearVehiclePosition() const;

    /// Nobody is the owner of an empty vehicle, so explosions that nobody set off spare it.
    bool isOwner(const Character* character) const { return owner == character; }
    bool isLocalPlayerInside() const;
    void detachLocalPlayer();
    bool isArmed() const { return turret != nullptr; }
    ItemType getVehicleType() const { return td ? ItemType::Tank : ItemType::Jeep; }
    // Obvious fault: before its first frame it has no full health, and 0 / 0 is no share; it counts as whole.
    float getHealthFrac() const { return startHealth > 0 ? curHealth / startHealth : 1; }
    Ref<Rigidbody> body();
    void setYaw(float yaw) { object()->setYaw(yaw); }

    /// @name The gun (vehicle_gun.cpp)
    /// @{
    /// Turns the turret there at once.
    void setTurretYaw(float yaw);
    /// Degrees between the turret and `targetTurretRot` as they are now, the shorter way round.
    float turretError() const;
    void pitchGunTowards(Vec3 point);
    void onAttackHeld();
    /// Shows another player's shot.
    void doNetworkedRocketAttack();
    /// @}

    /// @name Damage (vehicle_damage.cpp)
    /// @{
    void applyDamage_offline(Ref<Character> attacker, float dmg, ItemType atkWpn);
    void killThisVehWithExplosion();
    void doTankExplosion();
    void repairTank();
    void removeWheelColliders();
    /// @}

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;

private:
    void startEngineSound();
    void makeDrivingNoise();
    void takeFallDamage();
    void ridePlatforms();
    void serveDriver();
    void ejectDriver();

    void turnTurret(float maxDegrees);
    void aimGunWithCamera();
    void launchShell(Ref<Character> gunner);

    void die(Ref<Character> attacker, float dmg, ItemType cause);
    Task doExplosionAnimation();
    void becomeWreck();
    void setMaterial(const std::shared_ptr<Material>& material);
    void dropWheels();
};

}  // namespace skerry::game
