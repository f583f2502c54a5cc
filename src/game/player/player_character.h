#pragma once

#include <optional>
#include <string>

#include "engine/physics/physics.h"
#include "game/building/buyable_extras.h"
#include "game/building/system_upgrades.h"
#include "game/items/item_type.h"
#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::engine {
class Camera;
class Collider;
}  // namespace skerry::engine

namespace skerry::game {

class Buildable;
class Character;
class CharacterAddons;
class CharacterInput;
class Constructable;
class FakeWaterInteraction;
class ItemPickup;
class PropCamo;
class Weapon;

enum class AFKLevel { None, OneMinute };

/// The driver of the local player's character. It turns input actions into the character's input record, places the
/// main camera, and answers what the rest of the game asks of "the player".
class PlayerCharacter : public Component, public IListener_Extras, public IListener_Upgrades {
public:
    /// After the input service and before the characters, so that a turn of the view shows in the frame it was made.
    static constexpr int kExecutionOrder = -5;

    static inline Ref<PlayerCharacter> Singleton;
    static inline Vec3 lastDeathPosition{};
    /// An obstacle pulled the third-person camera in at its last placement.
    static inline bool bCameraHasCollision = false;

    Ref<Character> ch;
    Ref<CharacterInput> inp;
    Ref<CharacterAddons> addons;
    Ref<Weapon> viewWeapon;  ///< Shown below the scope's picture, if one is given.

    float camYaw = 180;  ///< Where the camera stands as seen from the player, in degrees: it looks the opposite way.
    float camPitch = 0;  ///< In degrees; positive looks down.
    float maxPitch = 89.9f;
    float minPitch = -89.9f;
    float smootherInputX = 0;  ///< This frame's look input, in degrees.
    float smootherInputY = 0;  ///< Its sign already turned, so that up is positive.

    // The third-person camera circles a focus point near the shoulder, local to the player, at a radius in metres.
    float orbit_camRadius = 3.5f;  ///< While an emote plays.
    float camRadius = 2.2f;
    float aim_camRadius = 1;
    float para_camRadius = 12;
    Vec3 orbit_focusOfs{0, 1.75f, 0};
    Vec3 focusOfs{0.56f, 1.75f, -0.15f};
    Vec3 aim_focusOfs{0.8f, 1.54f, -0.38f};
    Vec3 bigHats_focusOfs{0.3f, 0.3f, -0.2f};  ///< Added for a hat that would hide the view.
    float crouchCamOfs = -0.4f;                ///< Lowers the point looked at while crouching.
    float crouchFocusOfsDelta = 1.05f;         ///< Scales the focus height while crouching.
    LayerMask playerCamRayMask = 0;            ///< What pulls the camera in.
    // Smoothing rates kept for tuning; the camera places itself without smoothing.
    float slerpSpeed = 0.1f;
    float lerpSpeedPos = 10;
    float lerpSpeedRot = 10;

    Ref<Object> camTarget;             ///< Posed as the third-person camera; the camera copies it.
    Vec3 camOfs{};                     ///< Where the third-person camera stood at its last placement.
    Vec3 camLookAt{};                  ///< What it looked at then.
    Vec3 dirToCam{};                   ///< From `camLookAt` towards the camera.
    Vec3 dir{};                        ///< The stick during an emote: x to the right, z forwards.
    Vec3 halves{0.5f, 0.5f, 0};        ///< The middle of the view.
    bool bFirstPerson = false;         ///< The user's choice of view.
    bool bPreparedForFPSView = false;  ///< The body is hidden and the weapon hangs from the camera.

    float afkTime = 0;                  ///< Seconds since the user last did anything.
    float timeUntilAutoNetRespawn = 0;  ///< 0 when none is due.

    // The persistent upgrades, each 0 to 100.
    float upgrade_health = 0;
    float upgrade_stamina = 0;
    float upgrade_healthRegenSpeed = 0;
    float upgrade_jumpForce = 0;
    float upgrade_runSpeed = 0;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    /// A vehicle that carries the player passes its own contacts on to this.
    void onTriggerEnter(Collider& other) override;

    /// @name Control (player_character.cpp)
    /// @{
    void onButtonJump();
    void toggleCrouch();
    void toggleAim();
    void throwWeapon() {}
    void onChatTextModified() { afkTime = 0; }
    float getCamYaw() const { return camYaw; }
    float getCamPitch() const { return camPitch; }
    void setCamYaw(float yaw) { camYaw = yaw; }
    float getRotX() const { return camPitch; }
    float getRotY() const { return camYaw; }
    void setRotX(float pitch) { camPitch = pitch; }
    void setRotY(float yaw) { camYaw = yaw; }
    void setPlayerPosition(Vec3 np);
    void clearVelocity();
    void warpToProp(Ref<PropCamo> prop);
    /// Whether the body faces where the camera looks. It does, except during an emote.
    bool isStrafeMode() const;
    bool isCurrentlySwitchingWeapon() const;
    bool isBuildingModeActive() const;
    bool isConstructingModeActive() const;
    bool canBuy(Ref<Buildable> part) const;
    bool canBuy(Ref<Constructable> station) const;
    void cacheUpgradeValues();
    void OnUpgradeValueChanged(const std::string& key, float oldValue, float newValue) override;
    static AFKLevel selectAFKLevel(float seconds);
    static void setTeam(AITeam playerTeam);
    static bool isUsingParachute();
    static int getKillCount();
    static std::string getQueenName() { return "Support"; }
    static void makeSureThatPlayerCanPush();
    /// @}

    /// @name Cameras and aim assist (player_camera.cpp)
    /// @{
    /// Places the main camera. Whatever moves the player calls it, so it may run several times in a frame.
    void updatePlayerCam();
    void toggleCam();
    void setFirstPersonView(bool b);
    void runCameraInternal_scope(Camera& cam);
    void runCameraInternal_fps(Camera& cam);
    void onScopeAimChanged();
    bool isInPlane() const;
    /// True in first person while NOT aiming.
    bool isUsingAimInFPPMode() const;
    void updateAutoAim();
    /// Turns the view towards `p` at up to `speed` degrees a second, and answers how many degrees it was off.
    float aimTowards(Vec3 p, float speed);
    static float calcMult(float degreesOff);
    /// Recoil.
    void OnShoot(Ref<Character> character, const Ray& ray, Ref<Weapon> weapon);
    /// @}

    /// @name Death, spectating and respawn (player_death.cpp)
    /// @{
    void onPlayerDeath(ItemType atkWpn, bool bShowKilledNotif);
    static std::string getReasonForWeapon(ItemType weapon);
    void startSpectator();
    void respawnAt(float x, float y, float z, bool bSpectatorMode, bool bUsePara);
    void respawnPlayerForBaseGame();
    void onRevokeDeath_Revoke();
    void onRevokeDeath_No();
    void teleportToCampSpot();
    void makeSureThatPlayerIsOverTerrain();
    void onNetEventZombify();
    void sendAllItemsDropToServer();
    /// @}

    /// @name Starting packs (player_starting_items.cpp)
    /// @{
    void giveStartingItems();
    void giveStartingItems_SNIPER();
    void giveStartingItems_ONLYGUNs();
    void giveStartingItems_pistol();
    void giveStartingItems_anyWeapon();
    void giveStartingItems_kettrow();
    void giveOneTimeRaftBaseStarterItemsPack();
    /// @}

    /// @name Pickups, reloads and the weapon in hand (player_hands.cpp)
    /// @{
    /// A pickup for which there is no room stays in the world.
    void pickupItem(Ref<ItemPickup> p);
    void onItemDropped(ItemType t);
    void requestReload();
    bool isClipFull() const;
    bool isClipEmpty() const { return getCurClipCount() == 0; }
    int getCurClipCount() const;
    bool canReloadCurrentWeapon();
    void onActiveItemChange(ItemType activeItemType);
    void immediatelyRemoveNextOrCurWeapon();
    void onActiveWeaponStateChange();
    void attachWeaponFPS(Ref<Weapon> go);
    void doFPPMeleeAttackAnim();
    bool isHookThrown() const;
    bool isHookActionPending() const;
    Vec3 getGrapplePos() const;
    bool isFishingRoadFloaterVisible() const;
    Vec3 getFishingRodFloaterPos() const;
    /// @}

    /// @name Extras (player_extras.cpp)
    /// @{
    void setupExtras();
    BuyableExtrasBuyResult OnExtraBought(const BuyableExtras& e) override;
    static float convertToMinus1IfTarvo(float val);
    void removeAllEnemies();
    AITeam getSpawnFriendTeam() const;
    AITeam getSpawnEnemyTeam() const;
    /// Answers true when it FAILED.
    bool repairLastUsedVehicle();
    void refreshQueenHealth();
    /// @}

private:
    /// The third-person camera circles a point near the player's shoulder.
    struct Orbit {
        Vec3 focus;  ///< Local to the player.
        float radius;
    };

    void findSiblings();
    void countDownNetRespawn();
    void forwardAttackToBuildingTools();
    void updateCrosshair();
    void warnOutsideGameZone();
    void look(Vec2 turn);
    void steer(Vec2 stick);
    void updateSprint();
    void updateWaterInteractions();
    void reportInactivity();

    void chooseCameraOffsets();
    void updateScopeState();
    void updateViewWeapon(const Object& eye);
    void readViewKey();
    Orbit chooseOrbit() const;
    Vec3 aimMountAndGetOrbitBase();
    /// False when a wall at the eyes cuts the orbit off and the camera is still to be placed.
    bool runOrbitCamera(const Ref<Camera>& cam);
    void assistAim();
    void lookFromEyes(Camera& cam, float height);

    Ref<Object> fppTag;  ///< Holds the first-person weapon under the camera.
    float fppAttackTimeLeft = 0;
    bool bPrevBAimScope = false;
    bool lastCrossState = false;
    float timeSinceAttackReleased = 1000;
    float timeUntilNextLeftZoneWarning = 0;
    float timeUntilNextWaterInteractionCheck = 0;
    float lastFastNotifToReloadTime = 0;
    AFKLevel afkLevel = AFKLevel::None;
    Ref<Object> fwi;
    Ref<FakeWaterInteraction> fwis;  ///< Where a mug can be filled.
    Ref<ItemPickup> lastPickupHit;   ///< Kept for the pickup code; nothing reads it.
    Ray waterRay{};                  ///< The last look for water to fill a mug from.
    std::optional<RayHit> waterHit;
};

}  // namespace skerry::game
