#pragma once

#include <vector>

#include "game/core/interaction/interactionable.h"
#include "game/prelude.h"

namespace skerry::game {

class Character;
class Weapon;

/// A machine gun on a stand. Its gunner does the aiming and the firing; it only holds the parts.
class Turret : public Component, public Interactionable {
public:
    static inline std::vector<Ref<Turret>> allTurs;

    int netTurretID = 0;
    Ref<Weapon> w;
    Ref<Object> muzzle;
    Ref<Character> owner;  ///< The gunner.
    Ref<Object> gunYaw;
    Ref<Object> gunPitch;  ///< Turns about its own z.
    Ref<Object> gunReal;   ///< Fires along its own +x.

    static Ref<Turret> findByNetTurretID(int id);

    Vec3 getFacinggDir() const { return gunReal->right(); }
    Vec3 getFacinggDirXZ() const { return normalized(flat(getFacinggDir())); }
    Vec3 getCamBasePosition() const;
    Vec3 getGunnerPosition() const;

    /// The yaw is that of `gunYaw` in the world, a quarter turn left of the barrel. A positive pitch aims up.
    void setYaw(float y) { gunYaw->setYaw(y); }
    void setPitch(float v) { gunPitch->setLocalAngles({0, 0, v}); }
    void moveYawTo(float y, float delta);
    void movePitchTo(float v, float delta);

    void onAttackHeld();
    /// Stands it on a floor that is at most a metre below.
    void dropToFloor();

    Ref<Object> GetTarget() override { return object(); }
    Vec3 GetInteractionablePosition() override;
    std::string GetHint() override { return "MOUNT"; }
    InteractionIconType GetInteractionIcoType() override { return InteractionIconType::Airdrop; }
    void OnLocalPlayerInteraction() override;
    bool GetState() override { return !owner; }

    void onCreate() override { allTurs.emplace_back(this); }
    void onStart() override;
    void onDestroy() override;
    static void describe(Fields<Turret>& fields);
};

}  // namespace skerry::game
