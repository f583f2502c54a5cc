#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/characters/character_states.h"
#include "game/characters/character_type.h"
#include "game/characters/ground_type.h"
#include "game/items/item_type.h"
#include "game/layers.h"
#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::engine {
class CharacterController;
class Collider;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;
class WorldText;
struct RayHit;
}  // namespace skerry::engine

namespace skerry::game {

class CharacterAddons;
class CharacterAI;
class CharacterAnimator;
class CharacterAudio;
class CharacterInput;
class HookLogic;
class NetPlayer;
class PlayerCharacter;
class PropCamo;
class Turret;
class Vehicle;
class VehicleAI;
class Weapon;

/// The one actor of the game: the body of the local player, of a bot, of a remote player, or the stand-in by which an
/// AI tank can be targeted. A driver beside it writes `inp`; the character carries that out.
///
/// Only the local player has a character controller and walks by itself. Bots are moved by their navigation agents and
/// remote players by their puppets. A dead character's component is disabled: whoever brings it back enables it and
/// calls `handleRespawn`.
class Character : public Component {
public:
    static constexpr int ZOMBIE_HEALTH = 300;
    static constexpr int ZOMBIE_HEALTH_RAFT = 600;
    static constexpr float ZOMBIE_HEALTH_REGEN_SPEED = 5;  ///< Health a second.
    static inline float PLAYER_HEALTH_REGEN_SPEED = 1;     ///< Health a second; none in the raft styles.
    static constexpr Color teamColor_red{174 / 255.f, 1 / 255.f, 1 / 255.f, 1};
    static constexpr Color teamColor_blue{0, 98 / 255.f, 212 / 255.f, 1};
    static constexpr Vec3 screenHalfConstant{0.5f, 0.5f, 0.5f};  ///< The viewport's centre.
    /// The names of the layers of everything that stops a shot.
    static constexpr std::array<std::string_view, 7> shootableMaskStr{
        "Default", "Constructable", "Character", "Hitboxes", "Vehicle", "Rock", "Buildable"};
    static constexpr std::array<std::string_view, 5> shootableMaskExceptCharAndHitboxesStr{
        "Default", "Constructable", "Vehicle", "Rock", "Buildable"};
    // Made from the names by every character's creation, or its start for the hitscan mask.
    static inline LayerMask mask_shootable = 0;        ///< Of `shootableMaskStr`.
    static inline LayerMask shootableMaskInteger = 0;  ///< The same, for bullets and rockets.
    static inline LayerMask mask_shootableExceptCharAndHitboxes = 0;

    /// Every character, living or dead, in order of creation.
    static inline std::vector<Ref<Character>> chars;

    // Who it is, and who drives it.
    CharacterType characterType = CharacterType::Default;
    int characterIndex = 0;  ///< Of its template in the `CharactersManager`.
    AITeam team = AITeam::Blues;
    bool bLocalPlayer = false;
    Ref<PlayerCharacter> myPC;
    Ref<CharacterAI> myAI;
    Ref<NetPlayer> myNetPlayer;
    Ref<VehicleAI> myAIVeh;
    std::vector<Ref<Character>> followers;  ///< The bots that follow this character.

    // Its sibling components.
    Ref<CharacterInput> inp;
    Ref<CharacterAnimator> ca;
    Ref<CharacterAudio> chrAudio;
    Ref<CharacterAddons> addons;

    // Life.
    float health = 100;
    float maxHealth = 100;
    float maxHealthIncludingUpgrades = 100;
    bool isImmortal = false;  ///< Refuses all damage; for tools and tests.
    int kills = 0;
    int rank = 0;          ///< How many were still alive when it died.
    int respawnCount = 0;  ///< How often it was brought into play, its start included.
    std::vector<Ref<Rigidbody>> ragdollBodies;

    // Movement, in metres and seconds.
    float runSpeed = 4;
    float sprintSpeed = 9.5f;
    float walkSpeed = 2;  ///< While aiming.
    float jumpSpeed = 8;
    float superJumpSpeed = 25;
    float crouchSpeed = 2;  ///< Kept for tuning; crouching halves the speed instead.
    float gravity = 15;     ///< Half the downward acceleration.
    float maxSprintTime = 10;
    float maxSprintTimeWithUpgrades = 10;
    float curSprintTime = 0;  ///< Stamina: the seconds of sprint left.
    bool bSprintLimitEnabled = true;
    float minNotOnGroundTime = 0.1f;  ///< Air time after which it counts as off the ground.
    Vec3 moveDirection{};             ///< The velocity that the next move applies.
    Vec3 moveDirectionXZ{};           ///< The part of it that the driver asked for.
    Vec3 lastMoveDirectionUsedForCharMove{};
    Vec3 lastMoveDirectionUsedForCharMoveXZ{};
    Vec3 lastEyes{};
    float sensitivity = 1;  ///< Kept for tuning; the look speed is the player's setting.
    bool bCrouch = false;
    bool bOnGround = false;
    bool bForceSwimming = false;
    float timeSinceInAir = 0;
    float distToWater = 0;  ///< Height above the water level.
    Ref<Object> activeLadder;
    bool bLadderGetOut = false;      ///< Leaving a ladder over its top this frame.
    bool bLadderGetOutDown = false;  ///< Leaving a ladder at its foot this frame.
    Ref<Object> parachute;
    int customAnimIndex = 0;  ///< The emote that plays, 1 to 9; 0 for none.

    // The special modes: seconds left, and the whole seconds last shown.
    float remainingInvisibleModeTime = 0;
    float remainingSuperSpeedModeTime = 0;
    float remainingSuperJumpModeTime = 0;
    float remainingFlyingModeTime = 0;
    int lastRemainingInvisibleModeTime = 0;
    int lastRemainingSuperSpeedModeTime = 0;
    int lastRemainingSuperJumpModeTime = 0;
    int lastRemainingFlyModeTime = 0;

    // What it sits in, mans or wears.
    Ref<Vehicle> currentVehicle;
    int currentVehicleSeat = 0;
    Ref<Vehicle> lastUsedVehicle;
    Ref<Turret> usingTurret;
    Ref<PropCamo> curProp;

    // Its hands. It owns both weapon objects, except on a turret, whose gun it borrows.
    CharWeaponState wpState = CharWeaponState::NoWeapon;
    Ref<Weapon> curWeapon;
    Ref<Weapon> nextWeapon;  ///< The one being switched to.
    Ref<Object> curWeaponMuzzle;
    Ref<Object> lastHandBone;
    float timeUntilNextAttack = 0;
    uint8_t attackChangeCounter = 0;  ///< Counts releases of the attack input; its parity picks the punching hand.

    static void describe(Fields<Character>& fields);
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// @name The roster (character_roster.cpp)
    /// The distance searches answer the largest float when they find nobody.
    /// @{
    static float findMinDistSQUAREToAnyCharAliveExceptTeam(Vec3 p, AITeam team);
    static float findMinDistSQUAREToAnyChar(Vec3 p);
    static float findMinDistXZSQUAREToAnyChar(Vec3 p);
    static bool isAnyAliveCharWithinRange(Vec3 p, float dst);
    static bool isAnyCharWithinRange(AITeam t, Vec3 p, float dst);
    static int countAlives();
    static int countDeads();
    static int countAlivesExceptPlayer();
    static int countAlivesExceptPlayerOrQueen();
    static int countTeamLiveOrDead(AITeam t);
    static int countTeamAlive(AITeam t);
    static int countTeamAliveExceptPlayer(AITeam t);
    static int findIndexInTeamExceptPlayer(Ref<Character> ch);
    static Ref<Character> getFirstAI();
    static std::vector<Ref<Character>> getAliveCharsExceptPlayer();
    static std::vector<Ref<Character>> getAliveCharsAIs();
    static std::vector<Ref<Character>> getAliveCharsAIsFromTeam(AITeam t);
    static std::vector<Ref<Character>> getDeadCharsExceptPlayer();
    static std::vector<Ref<Character>> getCharactersInRange(Vec3 pos, float radius);
    static void removeAllCharactersExceptTeam(AITeam team);
    /// Removes everybody but the local player.
    static void removeAllAIs();
    /// @}

    /// @name Identity (character.cpp)
    /// @{
    std::string getNickName() const;
    /// The server's id of a remote player; -1 for anybody else.
    int getNetClientId() const;
    void forceTeamChange(AITeam nt);
    bool isZombie() const { return team == AITeam::Zombies; }
    bool isQueen() const { return characterType == CharacterType::Queen; }
    bool isBromps() const { return characterType == CharacterType::Brompels; }
    bool isPlombus() const { return characterType == CharacterType::Plombus; }
    bool isBunny() const;
    void onNavmeshModified();
    void debug_giveStartingItems() {}
    /// @}

    /// @name Poses (character.cpp)
    /// @{
    void startCustomAnim(int v) { customAnimIndex = v; }
    void stopCustomAnim() { customAnimIndex = 0; }
    /// From now on only `setAnimation` and `setTorsoAnimation` choose the pose, as for a figure in a menu.
    void enableAnimationOverride();
    void setAnimation(CharacterState an);
    void setTorsoAnimation(CharacterTorsoState an);
    void setBAllowHeadLook(bool b);
    /// @}

    /// @name Movement (character_movement.cpp)
    /// @{
    void onButtonJump();
    void toggleCrouch();
    bool isCrouched() const { return bCrouch; }
    bool isInAir() const { return !bOnGround; }
    bool isSprinting() const;
    bool hasVelocity() const;
    bool hasSwimmingAnim() const;
    /// The ground speed that the input asks for, short of a sprint.
    float selectUseSpeed() const;
    void addStamina(int val);
    void updateMaxSprintTime();
    GroundType detectGroundType(bool bForced);
    void doForcedRayGroundCheck();
    void recalcEyes();
    Vec3 getEyes() const { return lastEyes; }
    void setAngles(Vec3 neu);
    /// Like `setAngles`, but skips a change of heading too small to see.
    void setAnglesFast(Vec3 na);
    void clearVelocity();
    void resetCharCtrl();
    static bool isLadder(Ref<Object> go);
    void enableParachute();
    void detachParachute();
    bool isParachuting() const { return bool(parachute); }
    /// @}

    /// @name Timed special modes (character_special_modes.cpp)
    /// Invisibility replaces the time left; the other three add to it.
    /// @{
    void enableInvisibleMode(float v);
    void enableSuperSpeedMode(float v) { remainingSuperSpeedModeTime += v; }
    void enableSuperJumpMode(float v) { remainingSuperJumpModeTime += v; }
    void enableFlyingMode(float v) { remainingFlyingModeTime += v; }
    void stopInvisibleMode();
    void stopSpeedMode();
    void stopJumpMode();
    void stopFlyingMode();
    bool isInvisible() const { return remainingInvisibleModeTime > 0; }
    bool isSuperSpeed() const { return remainingSuperSpeedModeTime > 0; }
    bool isSuperJump() const { return remainingSuperJumpModeTime > 0; }
    bool isFlying() const { return remainingFlyingModeTime > 0; }
    void updateSpecialConditions();
    void refreshSpecialConditionsText();
    void updateBroomVis();
    /// @}

    /// @name Vehicles, turrets and props (character_mounting.cpp)
    /// @{
    void warpToVehicle(Ref<Vehicle> v, int seat);
    void removeFromVehicle();
    void mountToGun(Ref<Turret> turret);
    void removeFromTurret();
    /// Puts the prop on, or takes it off when it is the one worn.
    void warpToProp(Ref<PropCamo> v);
    void removeFromProp();
    void onButtonExitVehicle();
    bool isInVehicle() const { return bool(currentVehicle); }
    bool isInVehicleOrTurret() const { return currentVehicle || usingTurret; }
    bool isInVehicleOrTurretOrProp() const { return isInVehicleOrTurret() || curProp; }
    bool isInArmedVehicle() const;
    bool isAttachedToCurProp(Ref<Object> go) const;
    Ref<Object> getCurrentVehicleObject() const;
    /// Answers true when it FAILED, as no vehicle was used or the last one is gone.
    bool repairLastUsedVehicle();
    /// @}

    /// @name Weapons in hand (character_weapons.cpp)
    /// @{
    /// Starts the switch to `w`, which it then owns; an empty `w` puts the weapon away. A weapon that was pending
    /// before is the caller's to destroy.
    void setNextWeapon(Ref<Weapon> w);
    void setWeaponNow(Ref<Weapon> p);
    void immediatelyRemoveNextOrCurWeapon();
    void removeCurrentWeapon();
    void attachWeapon(Ref<Weapon> w);
    void hideCurWeapon();
    void showNextWeapon();
    void onWeaponPutawayFinished();
    void onWeaponRaiseFinished();
    void startReload();
    void ReloadFillClip();
    void onWeaponReloadFinished();
    void updateCharacterWeapon();
    void onButtonAttack() {}
    float getWeaponChangeSpeed();
    float getWeaponReloadSpeed();
    bool isReloading() const { return wpState == CharWeaponState::Reload; }
    bool isSwitchingWeapon() const;
    int getCurWeaponID() const;   ///< -1 without one.
    int getNextWeaponID() const;  ///< -1 without one.
    ItemType getCurWeaponItemType() const;
    int getCurWewaponMaxClipCount() const;
    std::string getWeaponName() const;
    bool hasWeapon(ItemType t) const;
    bool isCurWeapon(ItemType t) const { return hasWeapon(t); }
    bool isUsingPistol() const;
    bool isAiming() const;
    bool isUsingScope() const;
    bool isAttackHeld() const;
    Vec3 getPosForAutoAim() const;
    /// @}

    /// @name Firing (character_firing.cpp)
    /// @{
    /// Fires one shot of `curWeapon`.
    void doFiring();
    void doFlamerRay(Vec3 origin, Vec3 d);
    /// Along the barrel; without a muzzle, along the weapon or else the character's heading.
    Ray getMuzzleRay(Ref<Object> muzzle) const;
    void refreshMuzzleRef();
    bool hasJustFired() const { return curWeapon && timeUntilNextAttack > 0; }
    void detachAndThrowGrenade();
    void onThrowAnimDone();
    static float getCamDistToPointSQUARED(Vec3 p);
    bool isSemiAutoEnabled() const { return false; }
    bool isAutoReloadEnabled() const { return true; }
    void ejectShell(const Ray&) {}
    /// @}

    /// @name Melee and harvesting (character_melee.cpp)
    /// @{
    void invokeDoMeleeDamageAndPlaySound();
    void doMeleeDamage();
    bool tryMeleeCheck(const Ray& r);
    void handleMeleeHit(Ref<Object> go);
    void handleAxeHitTree(Ref<Object> go);
    void handleAxeHitRock(Ref<Object> go);
    void handleHandHitTree(Ref<Object> go);
    void handleHandHitRock(Ref<Object> go);
    void onHarvested() {}
    void onMeleePunchFinished() { onAnyMeleePunchFinished(); }
    void onMeleePunchMirroredFinished() { onAnyMeleePunchFinished(); }
    void onAnyMeleePunchFinished();
    bool hasMeleeWeapon() const;
    void updateAxeHightlight(Ref<Object> go);
    /// @}

    /// @name The torch, the fishing rod and the grappling hook (character_tools.cpp)
    /// @{
    bool isWieldingTorch() const { return hasWeapon(ItemType::Torch); }
    bool hasFishingRodEquipped() const { return hasWeapon(ItemType::FishingRod); }
    bool hasHookEquipped() const { return hasWeapon(ItemType::WP_Harpoon); }
    void toggleTorch();
    void startFishingThrow();
    void onFishingThrowFinished();
    void startHookThrow();
    void tryToPullBackCurrentHook();
    void setupHookBackInHand(Ref<HookLogic> hl);
    void requestGrappleUse();
    /// @}

    /// @name Damage and death (character_damage.cpp)
    /// @{
    /// The one way to hurt a character offline; online it does nothing. `oh` is the attacker, if any. Answers whether
    /// this damage killed or infected it, in which case the caller counts the kill.
    bool applyDamage_offline(Ref<Character> oh, float dmg, ItemType atkWpn, Vec3 hitPoint = {});
    void addKill();
    void onFollowerDeath(Ref<CharacterAI> characterAI);
    /// @}

    /// @name Health and the hazards of the world (character_health.cpp)
    /// @{
    bool isAlive() const;
    void setHealth(float val);
    void addHealth(int val) { setHealth(health + float(val)); }
    void setupHealth(float newMax);
    void updateMaxUpgradedHealth();
    void onHealthChange();
    int getHealthPercentage() const { return int(health / maxHealth * 100); }
    bool isWithinGameZone() const;
    void updateZoneDamage();
    void onKillBelowThisPlaneYEntered();
    bool isBurning() const { return burningDamage_timeLeft > 0; }
    bool isStunnedBurning() const { return isBurning() && !myPC; }
    void allocBurningFire();
    void updateCharacterBurning();
    /// @}

    /// @name Falling dead and coming back (character_respawn.cpp)
    /// @{
    void startRagdollMode();
    void stopRagdollMode();
    void applyRagdollForce(Vec3 fb);
    void removeRagdoll();
    void removeRigidBodiesAndColliders();
    /// Brings it into play where it stands, with full health and stamina and empty hands.
    void handleRespawn(bool bUsePara, bool bSpectatorMode);
    /// @}

    /// @name Looks (character_looks.cpp)
    /// @{
    void setupSkinForTeamIfRequired();
    void setTeamColors();
    void setPlayerSkinColorFromPrefsFYNDLE();
    void setZombieSkinIfNeeded();
    void setRandomSkin();
    void SetSkin(int id);
    void SetTransparencyMode(bool state);
    bool isUsingTPPView() const;
    void hideThirdPersonMeshes(bool bSkipProp);
    void restoreHiddenThirdPersonMeshes();
    /// @}

private:
    /// What one way of moving (on foot, on a ladder, swimming) decided for this frame.
    struct Stride {
        float speed = 0;  ///< For footsteps and the noise that bots hear.
        bool falls = false;
    };

    // character.cpp
    void dropToGround();
    void trackAttackReleases();
    /// Both answer whether the character fell dead, which ends its update.
    bool updateBot();
    bool updateRemotePlayer();
    void updateLocalPlayer();
    bool collapseIfDead();
    void setupDebugText();
    void updateDebugText();
    void showControlHints() const;
    void runOver(const Ref<Character>& driver);
    void placePlayerCamera();

    // character_movement.cpp
    void updateMovement();
    void trackGroundContact();
    Stride moveOnGround();
    Stride moveOnLadder();
    Stride swimOrFly(bool swimming);
    void updateStamina(bool sprinting);
    void jump(float usualSpeed);
    void applyGravity();
    void steerParachute();
    void makeWalkingNoise(float speed, Vec3 displacement);
    Vec3 wantedDirection() const;

    // character_mounting.cpp
    void updateTurret();
    void enableController(bool enabled);

    // character_weapons.cpp
    void raise(Ref<Weapon> w);
    void destroyBothWeapons();
    void setWeaponState(CharWeaponState state);
    void announceWeaponState();
    void updateFireTimer();
    void useMeleeWeapon(bool pressed);
    void useRangedWeapon();

    // character_firing.cpp
    bool takeRoundFromClip();
    Ray getAimRay(const Ray& muzzleRay) const;
    void fireRocket(const Ray& muzzleRay, const Ray& aimRay);
    void fireFlames(const Ray& muzzleRay, const Ray& aimRay);
    void fireBullets(const Ray& aimRay);
    void fireBullet(const Ray& ray, int damage);
    void shootCharacter(const RayHit& hit, int damage, bool nearCamera);
    void shootVehicle(const RayHit& hit, int damage);
    void shootBuildable(const RayHit& hit);
    bool helmetStops(ItemType gun, Vec3 hitPoint);
    void loseHelmet();

    // character_melee.cpp
    Ref<Character> findMeleeTarget() const;
    void strike(Character& target);
    void chopStation(Object& go);
    void endSwing();

    // character_tools.cpp
    void useFishingRod();
    /// Whether the hook answers the attack input now, rather than swinging like any tool.
    bool isHookActionDue() const;
    void useHook(bool released);
    bool pullTowardsHook();
    Ref<HookLogic> heldHook() const;

    // character_damage.cpp
    float favourPlayersSide(const Ref<Character>& attacker, float damage, ItemType weapon) const;
    void loseHealth(const Ref<Character>& attacker, float damage, ItemType weapon);
    void becomeZombie(const Ref<Character>& infector);
    void die(const Ref<Character>& attacker, ItemType weapon);
    void scheduleBodyRemoval();

    // character_health.cpp
    void regenerateZombie();
    void regeneratePlayer();
    void updateBreath();
    void takeGameZoneDamage();
    void ignite(Ref<Character> inflictor);
    void extinguish();
    void addBurnKill();

    // character_respawn.cpp
    void snapToGround();
    void restoreVitals();
    void leaveRagdoll();
    void enableAnimation(bool enabled);
    void vanishToSpectate();
    void showBody(bool shown);
    void giveOnlineStartingItems();
    static void emptyInventory();

    // character_looks.cpp
    /// Answers whether that settles the look.
    bool applyOnlineLook();
    void applyBlockyTeamLook();
    void applyFullBodyTextures();

    Ref<CharacterController> controller;  ///< The local player's only.
    Vec3 angles{};                        ///< The body's Euler angles, as wanted.
    Vec3 pa{};                            ///< The same, as last applied.
    bool bJumpFlag = false;
    float timeSinceJump = 0;
    float forcedNoSprintTime = 0;
    std::vector<Ref<Object>> ladders;  ///< Those whose triggers it is inside.
    GroundType groundType = GroundType::None;
    GroundType lastGroundType = GroundType::None;
    float groundRefreshDelay = 0;
    float timeUntilNextWalkEvent = 0;
    float remainingRefreshIntervalInWebGame = 10;
    float noGravityTime = 0;  ///< Kept for tuning; nothing holds the move step back.
    // Moving counts as walking, and bots hear it, above this speed and this squared displacement.
    float deltaUseSpeed = 0.1f;
    float deltaRealVerl = 0.0001f;
    float INTERVAL_BETWEEN_AI_WALK_SOUND_EVENTS = 1;   ///< Seconds between noises bots hear.
    float minSprintTimeToStartSprint = 0.5f;           ///< The stamina a sprint needs.
    static inline float groundCheck_downDist = 0.65f;  ///< The reach of the ray that finds a remote player's feet.
    Ref<Object> broom;

    bool bPrevBAttack = false;
    bool wpn_prevBAttack = false;
    float attackDownTime = 0;
    float extraTimeDelayBeforeNextMelee = 0;
    int nAxeHits = 0;  ///< Harvests that went into the backpack.
    Ref<Object> prevAxeHit;
    bool bGrappleAction = false;
    bool bHookThrowLocked = false;
    int lastHookActionAttackChangeCounter = 0;
    int lastAttackChangeCount = -1;  ///< The attack counter at the last shot.
    float lastHookThrowForce = 0;

    float timeSinceLastDamage = 0;
    float timeSinceLastZoneDamage = 0;
    bool bKillUnderWater = false;
    bool bPassedKillBelowPlaneY = false;        ///< Nothing sets it, so the kill plane hurts every frame below it.
    float timeUntilNextRagdollCheck_FIXED = 5;  ///< Restarted with the ragdoll.
    float air_currentSeconds = 0;
    float air_maxSeconds = 15;
    Ref<Character> burningDamage_inflictor;
    float burningDamage_timeLeft = 0;
    Ref<Object> burning_fire;

    std::vector<Ref<Renderer>> disablesForFPSView;
    std::vector<Ref<SkinnedMeshRenderer>> hiddenForSpectating;
    Ref<Object> debugText;    ///< The nameplate.
    Ref<WorldText> debug_tm;  ///< Its text.
    float timeUntilDebugTextUpdate = 0;
};

}  // namespace skerry::game
