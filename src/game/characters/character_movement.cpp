/*
 * Turns a character's input into one frame of motion. updateMovement picks a mode (swimming or
 * flying, walking, or climbing), which writes the shared velocity moveDirection and returns a
 * Stride with the walking speed and whether gravity applies. Parachute or gravity then adjusts
 * that velocity, and only afterwards does the controller move the body. moveDirection outlives the
 * frame, which is what carries a jump or a fall through the air. Two clocks, timeSinceInAir and
 * timeSinceJump, decide when ground and water take hold.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/building/buildable.h"
#include "game/building/grid.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_audio.h"
#include "game/characters/character_editions.h"
#include "game/characters/character_input.h"
#include "game/characters/characters_manager.h"
#include "game/layers.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/raids/air_drop_box.h"
#include "game/net/connection/net_player.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

// In metres and seconds. Depths count down from the water level.
constexpr float kStrafeSpeedShare = 0.65f;
constexpr float kSuperSpeedFactor = 4;
constexpr float kRunSpeedPerUpgrade = 0.025f;
constexpr float kJumpSpeedPerUpgrade = 0.05f;
constexpr float kSprintTimePerUpgrade = 0.1f;
constexpr float kRunningJumpBoost = 1.5f;
constexpr float kTakeOffTime = 0.2f;  ///< After a jump, neither water nor ground holds it back for this long.
constexpr float kAudibleFallTime = 0.2f;
constexpr float kFallingFactor = 2;  ///< Of `gravity`, as is the next.
constexpr float kGroundHuggingFactor = 12;

constexpr float kExhaustionTime = 3;
// Sprint seconds won back per second of rest, so three seconds of sprinting take four to recover.
constexpr float kStaminaRecovery = 0.75f;

constexpr float kSwimSpeed = 10;  ///< Also that of flying.
constexpr float kSwimmingDepth = 0.8f;
constexpr float kFloatingDepth = 1.2f;
constexpr float kDepthTooGreatToStand = 1.4f;
constexpr float kDeepestWaterJump = 1.5f;
constexpr float kFloatingStiffness = 15;
constexpr float kWaterJumpExtraSpeed = 2;
constexpr float kFlightCeiling = 200;

constexpr float kClimbSpeed = 4;
constexpr float kParachuteTurnRate = 45;  ///< Degrees a second.
constexpr float kParachuteSpeed = 30;
constexpr float kGlidingSink = 0.1f;
constexpr float kDriftingSink = 1.5f;

constexpr float kGroundProbeInterval = 0.2f;
constexpr float kGroundProbeLength = 2;

// Tags win over the layer: a buildable tagged "Boat" counts as a boat, not as wood.
GroundType groundTypeOf(const Object& ground) {
    if (ground.tag == "Terrain") return GroundType::Terrain;
    if (ground.tag == "Road") return GroundType::Road;
    if (ground.tag == "Boat") return GroundType::Boat;
    return ground.layer() == Layer::Buildable ? GroundType::Wood : GroundType::Default;
}

// Without a mesh, the height of the ladder's own origin stands for its top.
float topOf(const Object& ladder) {
    const Ref<Renderer> mesh = ladder.getInChildren<Renderer>();
    return mesh ? mesh->bounds().max.y : ladder.position().y;
}

/// How far above the feet the canopy hangs, before the character's scale.
float parachuteHeight() {
    if (usesBlockyCharacters()) return 0;
    return usesCartoonCharacters() ? 2 : 4;
}

}  // namespace

void Character::updateMovement() {
    // Empty references must go first, or a destroyed ladder would keep the list non-empty and hold
    // the character in moveOnLadder.
    std::erase_if(ladders, [](const Ref<Object>& ladder) { return !ladder; });
    activeLadder = nullptr;
    bLadderGetOut = bLadderGetOutDown = false;
    bOnGround = timeSinceInAir < minNotOnGroundTime;
    if (pullTowardsHook()) return;

    const bool swimming = timeSinceJump >= kTakeOffTime && distToWater < -kSwimmingDepth;
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->SetAirBarVisible(swimming);
    const Stride stride = swimming || isFlying() ? swimOrFly(swimming)
                          : ladders.empty()      ? moveOnGround()
                                                 : moveOnLadder();
    timeSinceJump += Time::delta();

    // Tested after the mode has run, because moveOnGround may just have dropped the canopy; the
    // landing frame then already follows the input's yaw and gravity.
    if (parachute) {
        steerParachute();
    } else {
        angles.y = inp->yaw;
        setAnglesFast(angles);
        if (stride.falls) applyGravity();
    }
    // The vertical part stays, so a custom animation played in mid-air doesn't stop the fall.
    if (customAnimIndex != 0) moveDirection.x = moveDirection.z = 0;
    recalcEyes();

    // A bot whose movement is disabled is still moved while off the ground, so that it can come
    // down.
    if (!(myAI && myAI->bMovementDisabled() && bOnGround)) {
        const Vec3 before = object()->position();
        controller->move(moveDirection * Time::delta());
        lastMoveDirectionUsedForCharMove = normalized(moveDirection);
        lastMoveDirectionUsedForCharMoveXZ = normalized(flat(moveDirection));
        recalcEyes();
        makeWalkingNoise(stride.speed, object()->position() - before);
    }
    bJumpFlag = false;
}

void Character::trackGroundContact() {
    if (!controller->isGrounded()) {
        timeSinceInAir += Time::delta();
        return;
    }
    if (timeSinceInAir > kAudibleFallTime) {
        // Forced, because bOnGround may still be false from the fall and would yield None.
        groundType = detectGroundType(true);
        chrAudio->OnPlayerLanded(bLocalPlayer, groundType);
    }
    timeSinceInAir = 0;
}

Vec3 Character::wantedDirection() const {
    return object()->toWorldDirection({inp->sideMove, 0, inp->forwardMove});
}

// In the air this returns before touching moveDirection, so the take-off velocity is kept, input
// doesn't steer, and stamina neither drains nor recovers.
Character::Stride Character::moveOnGround() {
    if (!controller->isGrounded()) return {.falls = true};
    detachParachute();

    const bool sprinting = isSprinting();
    // Full sideways input costs 35% of the speed and half input 17.5%; sprinting is exempt.
    float speed =
        sprinting ? sprintSpeed : selectUseSpeed() * lerp(1.f, kStrafeSpeedShare, clamp01(std::abs(inp->sideMove)));
    if (isSuperSpeed()) speed *= kSuperSpeedFactor;
    // Added after the super speed factor, so the upgrade itself isn't multiplied.
    if (myPC) speed += kRunSpeedPerUpgrade * myPC->upgrade_runSpeed;
    updateStamina(sprinting);

    moveDirection = moveDirectionXZ = wantedDirection() * speed;
    if (bJumpFlag) {
        // The boost comes before jump sets the vertical speed, so it lengthens the leap without
        // raising it.
        moveDirection *= kRunningJumpBoost;
        jump(jumpSpeed);
    }
    return {.speed = speed, .falls = true};
}

void Character::updateStamina(bool sprinting) {
    if (sprinting) {
        curSprintTime -= Time::delta();
        // Sprinting ends before the reserve is empty. With a minimum of 1, falling below 2 starts
        // the three-second ban, which isSprinting applies from its next call if the limit is
        // enabled.
        if (curSprintTime < 2 * minSprintTimeToStartSprint) forcedNoSprintTime = kExhaustionTime;
    } else {
        curSprintTime = std::min(curSprintTime + kStaminaRecovery * Time::delta(), maxSprintTimeWithUpgrades);
        if (forcedNoSprintTime > 0) forcedNoSprintTime -= Time::delta();
    }
    if (bLocalPlayer) {
        // The first share is of the base maximum and can exceed 1 with upgrades; the second is of
        // the upgraded maximum.
        System_HUD::UpdateStaminaBar(curSprintTime / maxSprintTime, curSprintTime / maxSprintTimeWithUpgrades);
    }
}

// Sets the vertical speed instead of adding to it, so an earlier downward pull doesn't weaken the
// jump. Resetting timeSinceJump keeps swimming and the strong ground pull off during take-off. A
// super jump ignores usualSpeed.
void Character::jump(float usualSpeed) {
    chrAudio->OnJump(bLocalPlayer);
    moveDirection.y = isSuperJump() ? superJumpSpeed : usualSpeed;
    if (myPC) moveDirection.y += kJumpSpeedPerUpgrade * myPC->upgrade_jumpForce;
    timeSinceJump = 0;
}

Character::Stride Character::swimOrFly(bool swimming) {
    // The view includes its pitch, so the character dives or climbs where the player looks.
    const Ref<Camera> camera = Camera::main();
    Vec3 view = object()->forward();
    if (myPC) view = myPC->bPreparedForFPSView && camera ? camera->object()->forward() : -myPC->dirToCam;
    const float speed = isSuperSpeed() ? kSwimSpeed * kSuperSpeedFactor : kSwimSpeed;
    // Normalised, so a light push swims as fast as a full one: 10, or 40 with super speed.
    moveDirection = moveDirectionXZ = normalized(view * inp->forwardMove + cross(kUp, view) * inp->sideMove) * speed;

    if (swimming) {
        groundType = GroundType::Water;
        // Near the surface the body is pressed down towards the floating depth: at 1 m deep, (-1.2
        // + 1) * 15 adds -3 m/s, fading to nothing at 1.2 m.
        if (distToWater > -kFloatingDepth) moveDirection.y += (-kFloatingDepth - distToWater) * kFloatingStiffness;
        if (bJumpFlag && distToWater > -kDeepestWaterJump && timeSinceJump > 1) jump(jumpSpeed + kWaterJumpExtraSpeed);
    }
    if (object()->position().y > kFlightCeiling) object()->setPosition(withY(object()->position(), kFlightCeiling));
    return {.speed = speed};
}

// Has three outcomes: walking off above the top, stepping off at the foot, or climbing. Only
// stepping off at the foot asks for gravity, which would otherwise drag a climber down.
Character::Stride Character::moveOnLadder() {
    // Sideways input takes its share: pushing diagonally up gives about 0.71, a climb of some 2.8
    // m/s.
    const float climb = normalized(Vec2(inp->sideMove, inp->forwardMove)).y;
    // Where several ladders overlap none is active, so the exit at the top waits until one
    // remains.
    if (ladders.size() == 1) activeLadder = ladders.front();

    Stride stride;
    if (activeLadder && topOf(*activeLadder) < object()->position().y) {
        bLadderGetOut = true;
        stride.speed = selectUseSpeed();
        moveDirectionXZ = wantedDirection();
        moveDirection = moveDirectionXZ * stride.speed;
    } else if (climb < 0 && controller->isGrounded()) {
        Log::info("Ladder get out down?");
        bLadderGetOutDown = true;
        stride.falls = true;
        moveDirection = moveDirectionXZ = wantedDirection();
    } else {
        moveDirection = kUp * (kClimbSpeed * climb);
        ca->setLadderSpeed(climb);
    }
    if (bJumpFlag) {
        timeSinceJump = 0;
        // Pushes the character back from the ladder at 1 m/s, with no upward speed as jump would
        // give.
        moveDirection -= object()->forward();
    }
    return stride;
}

void Character::applyGravity() {
    // Pressing down harder while the ground is near keeps a runner on a downward slope.
    const bool hugsGround = timeSinceInAir < minNotOnGroundTime && timeSinceJump > kTakeOffTime;
    // With gravity at 10 and a frame of 0.02 s, this adds 2.4 m/s downwards near the ground and
    // 0.4 in free fall.
    moveDirection.y -= (hugsGround ? kGroundHuggingFactor : kFallingFactor) * gravity * Time::delta();
}

void Character::steerParachute() {
    angles.y += inp->sideMove * kParachuteTurnRate * Time::delta();
    setAnglesFast(angles);
    const Vec3 target = object()->forward() * inp->forwardMove * kParachuteSpeed;
    const float sink = target == kZero ? kDriftingSink : kGlidingSink;
    // Horizontal speed eases towards the target, while the sink is an acceleration that keeps
    // adding to the vertical speed.
    moveDirection = withY(lerp(moveDirection, target, Time::delta()), moveDirection.y - sink * Time::delta());

    // The canopy leans against the motion.
    const Vec3 lean = normalized(kUp - normalized(moveDirection));
    parachute->setRotation(fromToRotation(kUp, lean == kZero ? kUp : lean) * object()->rotation());
}

void Character::makeWalkingNoise(float speed, Vec3 displacement) {
    if (!System_AI::aiMgr) return;
    // Needs both the intent and real displacement, so running against a wall makes no noise. The
    // displacement's limit is compared with a squared length.
    const bool walking = std::abs(speed) > deltaUseSpeed && lengthSquared(displacement) > deltaRealVerl;
    if (timeUntilNextWalkEvent > 0) {
        timeUntilNextWalkEvent -= Time::delta();
    } else if (walking) {
        System_AI::aiMgr->OnCharacterWalking(this, groundType, speed);
        timeUntilNextWalkEvent = INTERVAL_BETWEEN_AI_WALK_SOUND_EVENTS;
    }
    if (walking) chrAudio->OnPlayerWalking(bLocalPlayer, groundType, speed);
}

// Only raises a flag. A full updateMovement clears it whether or not it was used, so a press in
// mid-air isn't saved for the landing.
void Character::onButtonJump() {
    if (myPC) myPC->afkTime = 0;
    bJumpFlag = true;
}

// A sprinting character can't crouch, but one already crouched can still stand up.
void Character::toggleCrouch() {
    bCrouch = !bCrouch && !isSprinting();
}

bool Character::isSprinting() const {
    if (!inp || !inp->bSprint) return false;
    if (wpState != CharWeaponState::NoWeapon && wpState != CharWeaponState::Idle) return false;
    return !bSprintLimitEnabled || (forcedNoSprintTime <= 0 && curSprintTime > minSprintTimeToStartSprint);
}

float Character::selectUseSpeed() const {
    constexpr float kDeadZone = 0.01f;
    // Zero at rest also keeps makeWalkingNoise quiet.
    if (std::abs(inp->sideMove) < kDeadZone && std::abs(inp->forwardMove) < kDeadZone) return 0;
    const float speed = inp->bAim ? walkSpeed : runSpeed;
    return bCrouch ? speed / 2 : speed;
}

void Character::addStamina(int val) {
    curSprintTime = std::min(curSprintTime + static_cast<float>(val), maxSprintTimeWithUpgrades);
}

void Character::updateMaxSprintTime() {
    // Three upgrade levels add 0.3 s. The current reserve isn't refilled.
    if (myPC) maxSprintTimeWithUpgrades = maxSprintTime + kSprintTimePerUpgrade * myPC->upgrade_stamina;
}

// Bots are judged by their navigation agent and network players by how long their movement has
// been zero, with a quarter second of grace; the rest by their controller, from about 0.03 m/s.
bool Character::hasVelocity() const {
    constexpr float kLeastSquaredSpeed = 0.001f;
    constexpr float kPuppetRestTime = 0.25f;
    if (myAI) return myAI->agent && lengthSquared(myAI->agent->velocity) >= kLeastSquaredSpeed;
    if (myNetPlayer) return myNetPlayer->timeSinceDeltaBecameZero <= kPuppetRestTime;
    return controller && lengthSquared(controller->velocity()) >= kLeastSquaredSpeed;
}

bool Character::hasSwimmingAnim() const {
    if (bForceSwimming) return true;
    const float depth = System_Water::getWaterLevel() - object()->position().y;
    if (depth <= kSwimmingDepth) return false;
    // Between 0.8 and 1.4 m, a character with its feet on the ground stands; deeper, it swims
    // regardless.
    return !controller || depth >= kDepthTooGreatToStand || !controller->isGrounded();
}

// Probes at most once per interval and otherwise returns the last result, even when forced. The
// delay runs down only during calls that get past the first test.
GroundType Character::detectGroundType(bool bForced) {
    if (!bForced && !bOnGround) return GroundType::None;
    groundRefreshDelay -= Time::delta();
    if (groundRefreshDelay > 0) return lastGroundType;
    groundRefreshDelay = kGroundProbeInterval;
    const auto hit = Physics::raycast({object()->position(), kDown}, kGroundProbeLength,
                                      layerBit(Layer::Default) | layerBit(Layer::Buildable));
    lastGroundType = hit ? groundTypeOf(*hit->object) : GroundType::None;
    return lastGroundType;
}

void Character::doForcedRayGroundCheck() {
    // From a little higher up, as the feet may be level with the ground or just inside it.
    const Ray toFeet{object()->position() + kUp * 0.1f, kDown};
    // The raised start uses up 0.1 of the reach below the feet. Buildables don't count here, and
    // the next updateMovement overwrites the result.
    bOnGround = Physics::raycast(toFeet, groundCheck_downDist, layerBit(Layer::Default)).has_value();
}

void Character::recalcEyes() {
    // The first match wins: forced swimming outranks a vehicle, and a vehicle outranks crouching.
    const float height = bForceSwimming ? 0.5f : currentVehicle ? -0.2f : bCrouch ? 0.75f : 1.1f;
    lastEyes = object()->position() + kUp * height;
}

void Character::setAngles(Vec3 neu) {
    object()->setAngles(neu);
}

void Character::setAnglesFast(Vec3 na) {
    // Compares with the angles last applied, so small turns add up: at 0.4 degrees a frame, a
    // remote character turns on the third frame, at 1.2.
    if (std::abs(na.y - pa.y) < (bLocalPlayer ? 0.1f : 1)) return;
    setAngles(na);
    pa = na;
}

void Character::clearVelocity() {
    resetCharCtrl();
}

void Character::resetCharCtrl() {
    // Obvious fault: the new capsule starts still, but the velocity it is moved by would carry the fall of the last
    // life into a respawn under a parachute.
    moveDirection = kZero;
    const Ref<CharacterController> old = get<CharacterController>();
    if (!old) return;
    // Read before the old controller is destroyed. A setting not copied here falls back to the new
    // controller's default.
    const float height = old->height();
    const float radius = old->radius();
    const float stepHeight = old->stepHeight;
    const Vec3 center = old->center();
    const float slopeLimit = old->slopeLimit;
    old->destroyNow();
    controller = object()->add<CharacterController>();
    controller->setHeight(height);
    controller->setRadius(radius);
    controller->stepHeight = stepHeight;
    controller->setCenter(center);
    controller->slopeLimit = slopeLimit;
}

bool Character::isLadder(Ref<Object> go) {
    const Ref<Buildable> part = go ? go->get<Buildable>() : nullptr;
    return part && part->type == BuildableType::Ladder;
}

void Character::enableParachute() {
    const Ref<Object> chute = CharactersManager::instance ? CharactersManager::instance->instantiateChute() : nullptr;
    // Without a new canopy, the one already worn stays.
    if (!chute) return;
    if (parachute) parachute->destroy();
    parachute = chute;
    chute->setParent(object(), false);
    chute->setLocalPosition(kUp * parachuteHeight());
    if (hasSmallParachutes()) chute->setLocalScale(chute->localScale() / 2.f);
}

void Character::detachParachute() {
    if (!parachute) return;
    Log::info("Detaching chute!");
    parachute->setParent(nullptr);
    parachute->add<ParachuteFallWithoutPlayer>();
    parachute = nullptr;
}

}  // namespace skerry::game
