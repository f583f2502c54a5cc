/*
 * Adjusts the skeleton on top of the animated pose and fits helmets to the head. The bones and the
 * kind of rig are first worked out from bone names, and the later steps lean on that result. A
 * late update then corrects the jaw, hangs the hips under a parachute, bends the spine towards the
 * aim, turns the head and finally records the muzzle's pose. The turns are added to the animated
 * pose, so they are worked out again each frame.
 */
#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/colliders.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_editions.h"
#include "game/characters/character_input.h"
#include "game/characters/local_pose.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/weapons/weapon.h"

// What the animator driver does to single bones, which differs from rig to rig.

namespace skerry::game {
namespace {

constexpr float kFullHelmetHp = 100;
constexpr float kHeadTurnLimit = 45;
constexpr float kHeadTurnRate = 180;  ///< Degrees a second.

Ref<Object> findFirst(const Object& root, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const Ref<Object> bone = root.findDescendant(name)) return bone;
    }
    return nullptr;
}

bool isNamed(const Ref<Object>& bone, std::string_view name) {
    return bone && bone->name == name;
}

void turn(const Ref<Object>& bone, Vec3 degrees) {
    if (bone) bone->rotateLocal(degrees);
}

/// The twist and pitch that bring a torso animation's aim straight ahead, whatever the legs do.
struct AimCorrection {
    std::string_view torso;
    bool crouching;
    std::string_view body;  ///< Empty for any.
    float twist;
    float pitch;
};

// The first matching row wins, so rows that name a body state must stand before the one with an
// empty name. Crouched with RifleAim in CrouchStrafeLeft gives -20 and -5; with the empty row
// first it would get 5 and -20.
constexpr auto kAimCorrections = std::to_array<AimCorrection>({
    {"MeleePunch", false, "", -25, 0},
    {"MeleePunch", true, "", 5, 0},
    {"MeleePunchMirrored", false, "", 25, 0},
    {"MeleePunchMirrored", true, "", 40, 0},
    {"RifleAim", false, "", -25, -5},
    {"RifleAim", true, "CrouchStrafeLeft", -20, -5},
    {"RifleAim", true, "CrouchStrafeRight", -20, 0},
    {"RifleAim", true, "Crouch_Walk_Forward", -5, -10},
    {"RifleAim", true, "", 5, -20},
    {"PistolAim", false, "", -25, -5},
    {"PistolAim", true, "CrouchStrafeLeft", -20, 0},
    {"PistolAim", true, "CrouchStrafeRight", -25, 5},
    {"PistolAim", true, "Crouch_Walk_Forward", -5, -5},
    {"PistolAim", true, "", 0, -15},
});

// The pose is applied under the head bone, so its figures belong to that rig's own bone space and
// cannot be carried over to another. The default and Magican rigs share the last line.
LocalPose helmetMountOf(const CharacterAnimator& rig) {
    if (rig.bBrompels()) return {{usesBunnies() ? -2 : -0.8f, 0, 0}, {0, 0, 90}, {7, 5, 5}};
    if (rig.bQueen()) return {{0, 0.22f, 0}, kZero, Vec3(0.7f)};
    if (rig.bBlocky()) return {{0, -100, 0}, {0, 0, 180}, Vec3(400)};
    if (rig.bSciFi()) return {{-0.207f, 0, 0}, {-90, 0, 90}};
    if (rig.bBunny()) return {{-1.2f, -15.3f, -0.4f}, {176.637f, 273.378f, 3.525986f}, Vec3(130)};
    if (rig.bWitch() || rig.bPallidorSoldier()) return {{-0.145f, 0.007f, -0.003f}, {0, 0, 90}, Vec3(0.8f)};
    return {{9.4f, -9.7f, 0.4f}, {51.657f, -95.864f, -184.803f}, Vec3(90)};
}

}  // namespace

void CharacterAnimator::detectRig() {
    const Object& root = *object();
    bone_spine = findFirst(root, {"bb_male_Spine", "Spine", "Spine_jnt", "Bip001_Spine", "spine_01"});
    bone_spine1 = findFirst(root, {"bb_male_Spine1", "Chest", "Bip001_Spine1", "spine_01", "Chr_Spine1"});
    bone_hips = findFirst(root, {"bb_male_Hips", "Hip", "Hips_jnt", "pelvis"});
    bone_head = findFirst(root, {"bb_male_Head", "Head", "Chr_Head", "Head_jnt", "Bip001_Head", "head"});
    bone_neck = findFirst(root, {"bb_male_Neck", "Neck", "neck_01"});
    if (!bone_spine) bone_spine = an->bone(HumanBone::Spine);
    if (!bone_spine1) bone_spine1 = an->bone(HumanBone::UpperChest);
    bone_jaw = an->bone(HumanBone::Jaw);

    // A later sign outweighs an earlier one.
    const auto has = [&](std::string_view name) { return root.findDescendant(name) != nullptr; };
    if (has("WizardsPelvis")) charType = CharacterType::Magican1;
    if (isNamed(bone_hips, "Hips_jnt")) charType = CharacterType::Blocky;
    if (has("thigh_twist_01_l")) charType = CharacterType::Bunny;
    // isNamed looks at the bone picked above, not at the whole rig: with both bb_male_Spine1 and
    // Chest present, the first is picked and this sign fails.
    if (isNamed(bone_spine1, "Chest")) charType = CharacterType::Brompels;
    if (isNamed(bone_spine1, "Chr_Spine1")) charType = CharacterType::Queen;
    if (isNamed(bone_head, "Bip001_Head")) charType = CharacterType::SciFi;
    if (has("R_Hand") && has("R_Breast")) charType = CharacterType::PallidorDarkWitch;
    if (has("Point_Root") && has("Spine_03")) charType = CharacterType::PallidorSoldierHead1;
    // WizardsPelvis, tested first, gives way to any other sign; WizardsSpine1, tested last,
    // overrides them all.
    if (has("WizardsSpine1")) charType = CharacterType::Magican1;
}

// Relies on the enum keeping the soldier heads in one unbroken run.
bool CharacterAnimator::bPallidorSoldier() const {
    return charType >= CharacterType::PallidorSoldierHead1 && charType <= CharacterType::PallidorSoldierHead4;
}

bool CharacterAnimator::bMagican() const {
    return charType >= CharacterType::Magican1 && charType <= CharacterType::Magican3;
}

// The jaw's turn is added to its current angles, so without a running animator to reset them it
// would drift 13 degrees further each frame. saveMuzzlePose comes last so that it records the pose
// after the hips have moved and the spine has bent.
void CharacterAnimator::onLateUpdate() {
    // Animations leave the mouth hanging open.
    if (bone_jaw && an->isEnabled()) bone_jaw->setAngles(bone_jaw->angles() + Vec3(0, 0, -13));
    if (USE_FORCED_STATES || !ch) return;
    if (curHelmet && ch->myPC) curHelmet->setActive(ch->isUsingTPPView());
    hangUnderParachute();
    bendSpine(aimBend());
    lookAtCamera();
    saveMuzzlePose();
}

void CharacterAnimator::hangUnderParachute() {
    if (!ch->parachute || !bone_hips) return;
    const float lines = bBlocky() ? 1.5f : bBunny() ? 5 : 3;
    // Measured along the parachute's own up axis, so a tilted one swings the body out with it.
    bone_hips->setPosition(ch->parachute->position() - ch->parachute->up() * lines);
}

// Works from the states that are playing, not the ones chosen, so the correction fits the pose
// being shown. Standing in RifleAim with a look pitch of 20 gives a twist of -25 and a pitch of 20
// * 0.31 - 5 = 1.2. A state without a row gets no twist.
CharacterAnimator::SpineBend CharacterAnimator::aimBend() const {
    const float lookPitch = ci->pitch * pitchDelta;
    if (useTuning) return {yaw2, lookPitch + pitchOff};
    const std::string_view torso = an->currentState(kTorsoLayer).name;
    const std::string_view body = an->currentState(kBodyLayer).name;
    for (const AimCorrection& row : kAimCorrections) {
        if (row.torso == torso && row.crouching == ch->bCrouch && (row.body.empty() || row.body == body)) {
            return {row.twist, lookPitch + row.pitch};
        }
    }
    return {0, lookPitch};
}

// The same two angles go to different axes and signs, as the bones are oriented differently from
// rig to rig. In the last branch both bones take the full amount, so a twist of -25 is applied
// twice. A missing bone is passed over by turn.
void CharacterAnimator::bendSpine(SpineBend bend) {
    const auto [twist, pitch] = bend;
    if (bBrompels()) {
        turn(bone_spine, {twist, pitch, 0});
    } else if (bQueen()) {
        turn(bone_spine, {0, twist, pitch});
        turn(bone_spine1, {pitch, -twist, 0});
    } else if (bBlocky()) {
        turn(bone_spine, {-pitch, twist, 0});
        turn(bone_spine1, {0, twist, pitch});
    } else if (bSciFi() || bPallidorSoldier()) {
        turn(bone_spine, {0, twist, -pitch});
        turn(bone_spine1, {0, twist, -pitch});
    } else if (bWitch()) {
        // Her lower spine is stiff, so the chest takes its share too.
        if (bone_spine) turn(bone_spine1, {twist, pitch, 0});
        turn(bone_spine1, {twist, pitch, 0});
    } else if (bMagican()) {
        if (bone_spine && an->currentState(kTorsoLayer).name == "OneHandAimByEngine2") {
            bone_spine->setAngles(bone_spine->angles() + Vec3(4 - pitch, ch->bCrouch ? -95 : -45, 0));
        }
        turn(bone_spine1, {0, twist, pitch});
    } else {
        turn(bone_spine, {0, twist, pitch});
        turn(bone_spine1, {0, twist, pitch});
    }
}

// Each call starts the head again from straight ahead, even when b has not changed.
void CharacterAnimator::setBAllowHeadLook(bool b) {
    bAllowHeadLook = b;
    curHeadYaw = 0;
}

// Facing the camera means a heading of camYaw - 180. With yaw 350 and camYaw 200 the difference is
// 330, brought to -30, so the neck turns the short way round. curHeadYaw carries over between
// frames and moves at most 180 degrees a second, so reaching the limit of 45 from straight ahead
// takes a quarter of a second.
void CharacterAnimator::lookAtCamera() {
    if (!bone_neck || !bAllowHeadLook || !bBrompels()) return;
    float wanted = ci->yaw - (ci->camYaw - 180);
    if (wanted > 180) wanted -= 360;
    wanted = std::clamp(wanted, -kHeadTurnLimit, kHeadTurnLimit);
    curHeadYaw = moveTowardsAngle(curHeadYaw, wanted, kHeadTurnRate * Time::delta());
    turn(bone_neck, {curHeadYaw + brompleHeadRotX, brompleHeadRotY, brompleHeadRotZ});
}

void CharacterAnimator::saveMuzzlePose() {
    const Ref<Object> muzzle = ch->curWeaponMuzzle;
    if (!ch->curWeapon || !muzzle) return;
    FixedMuzzlePosition& seen = *muzzle->getOrAdd<FixedMuzzlePosition>();
    seen.savedPosition = muzzle->position();
    seen.savedRotation = muzzle->rotation();
    seen.savedRight = muzzle->right();
}

void CharacterAnimator::setHelmet(ItemType helmetType) {
    if (!bone_head) return;
    // Made once, with the mount taken from the rig as it is then, so changing the rig's kind later
    // does not move it.
    if (!tag_helmet) {
        tag_helmet = Object::create("tag_helmet", bone_head);
        helmetMountOf(*this).applyTo(*tag_helmet);
    }
    const Ref<CharacterAddons> addons = get<CharacterAddons>();
    if (curHelmet) {
        // Asking for the helmet already worn changes nothing, and helmetHp is not refilled.
        if (curHelmet->get<ItemPickup>()->itemType == helmetType) return;
        if (addons) addons->setupPlayerAddons();
        curHelmet->setParent(nullptr);
        curHelmet->setActive(false);
        curHelmet->destroy();
        curHelmet = nullptr;
    }
    if (helmetType == ItemType::None) return;
    if (addons) addons->clearHelmetAddon();
    curHelmet = ItemManager::Singleton ? ItemManager::Singleton->instanceHelmetForId(helmetType) : nullptr;
    if (!curHelmet) return;
    // The helmet is an item with colliders of its own, which would otherwise travel with the head.
    for (const Ref<Collider>& collider : curHelmet->getAllInChildren<Collider>(true)) collider->setEnabled(false);
    curHelmet->setParent(tag_helmet, false);
    // All the fitting sits in tag_helmet, so the helmet itself takes the default pose.
    LocalPose{}.applyTo(*curHelmet);
    helmetHp = kFullHelmetHp;
}

}  // namespace skerry::game
