#pragma once

#include "game/characters/ground_type.h"
#include "game/items/item_type.h"
#include "game/prelude.h"

namespace skerry::engine {
class AudioSource;
}

namespace skerry::game {

class Weapon;

/// The sounds of one character, played from the scene's `AudioManager` on two sources that follow it.
class CharacterAudio : public Component {
public:
    using GroundType = game::GroundType;

    float walkSpeedScale = 2.5f;  ///< Scales the rate of footsteps.
    float walkVolumeScale = 1;
    Ref<AudioSource> audioMove;  ///< Footsteps.
    Ref<AudioSource> audioFX;    ///< Everything else.
    // Kept for tuning; the sources carry their own roll-off.
    float maxDistFX = 200;
    float maxDistMove = 50;
    GroundType CurrentWalkingGroundType = GroundType::None;

    /// A shot, or the swing of a fist or tool.
    void OnShoot(bool bLocalPlayer, ItemType itemType, Ref<Weapon> weapon);
    void OnDryFireShoot(bool bLocalPlayer, ItemType itemType, Ref<Weapon> weapon);
    void OnReload(bool bLocalPlayer, ItemType itemType, Ref<Weapon> weapon);
    void OnHideWeapon(bool bLocalPlayer, ItemType itemType);
    void OnPullOutWeapon(bool bLocalPlayer, ItemType itemType);
    void OnPickupItem(bool bLocalPlayer, ItemType itemType);
    void OnDropItem(bool, ItemType) {}
    void OnEquip(bool, ItemType) {}
    void OnUnequip(bool, ItemType) {}
    void OnDamage(bool) {}
    void OnHelmetHit();
    void OnFleshHit(bool bLocalPlayer);
    void OnDestruction(GroundType groundType);
    void OnTorchToggle();
    void OnRopeSound();
    void OnHammerHit();
    void OnTankShoot();
    void OnJump(bool bLocalPlayer);
    void OnPlayerLanded(bool bLocalPlayer, GroundType type);
    /// Call it every frame of walking: it spaces the steps by `speed`.
    void OnPlayerWalking(bool bLocalPlayer, GroundType type, float speed);

    /// Sounds of the world, each from a short-lived object at its place.
    static void OnWeaponHit(bool bLocalPlayer, ItemType itemType, Ref<Weapon> weapon, Vec3 hitPos);
    static void OnGateOpen(Vec3 pos);
    static void OnGateClose(Vec3 pos);

    void onCreate() override;

private:
    // When each sound that must not overlap itself was last started.
    float lastShootSoundTime = 0;
    float lastDryFirePlayedTime = 0;
    float dryFirePlayIntv = 0.25f;  ///< Seconds between dry-fire clicks at the least.
    float timeStartReload = 0;
    float lastWalkSoundPlayTime = 0;
};

}  // namespace skerry::game
