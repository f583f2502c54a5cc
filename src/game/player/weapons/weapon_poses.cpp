/*
 * Chooses where a weapon sits, from tables of local poses. `findGunHand` gives the object to hang
 * it from and evens out the differences between rigs with an adapter object, so that a single set
 * of hand poses serves them all. The pose in the hand depends on item type, class and sometimes
 * the displayed name, while the pose before the camera depends on item type alone.
 */
#include "game/player/weapons/weapon_poses.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/characters/local_pose.h"
#include "game/items/item_type.h"
#include "game/player/weapons/weapon.h"

namespace skerry::game {
namespace {

constexpr std::string_view kAdapterName = "MyGunBoneFixDummy";

struct HandAdapter {
    std::string_view bone;
    LocalPose pose;
};

// Tried from top to bottom, and the first bone that the rig has wins, so the order matters for a
// rig with two of these names.
constexpr auto kHandAdapters = std::to_array<HandAdapter>({
    {"Wizards_weaponR", {{0.076f, 0.017f, -0.013f}, {11.427f, 169.845f, 92.371f}, Vec3(0.01f)}},
    {"Hand_R", {{0.164f, 0.007f, 0.011f}, {87.33701f, 217.902f, 136.632f}, Vec3(0.04f)}},
    {"Chr_RightHand", {kZero, {0, 0, 90}, Vec3(0.01f)}},
    {"hand_r", {{-5.8f, -0.8f, -4.1f}, {-11.373f, -36.863f, -173.05f}, Vec3(1.2f)}},
    {"Hand_Right_jnt", {kZero, {0, 0, 180}, Vec3(2)}},
    {"R_Hand", {kZero, {90, 90, 0}, Vec3(0.01f)}},
    {"Bip001_R_Hand", {kZero, {-24.158f, -6.778f, 6.933001f}, Vec3(0.5f)}},
});
/// The soldiers' hand is called "Hand_R" too.
constexpr LocalPose kSoldierAdapter{kZero, {-15.519f, 7.491f, -3.889f}};

LocalPose riflePoseInHand(const Weapon& rifle) {
    // Comes to about 48.2; the "Rifle" pose below takes 1.5 times that, about 72.3.
    constexpr float kScale = 0.45f / 0.009331432f;
    // These are matched against `uiName`, so a weapon whose displayed name is changed falls
    // through to the last pose of this function.
    constexpr std::array<std::string_view, 5> kAlongTheFingers{"G36", "Bazooka", "Flamer", "Shotgun", "Sniper"};
    if (rifle.uiName == "Rifle") return {{0.3f, -22.1f, -2.7f}, {-174.215f, 173.674f, -160.177f}, Vec3(1.5f * kScale)};
    if (rifle.uiName == "M249") return {{-8.5f, 5.3f, 6.4f}, {-11.547f, 82.383f, 94.59701f}, Vec3(110)};
    if (std::ranges::count(kAlongTheFingers, rifle.uiName) > 0) {
        // The bazooka shares the place and rotation of the group but is half as large again, 127.5
        // against 85.
        const float scale = rifle.itemType == ItemType::WP_Bazooka ? 127.5f : 85;
        return {{0.1f, -20.6f, 2.5f}, {5.873f, -6.262f, -352.078f}, Vec3(scale)};
    }
    return {{0.3f, -22.1f, -2.7f}, {-79.452f, -53.359f, -131.68f}, Vec3(kScale)};
}

std::optional<LocalPose> poseInHandOf(const Weapon& weapon) {
    // Item types are tested first because these have a pose of their own whatever their class. A
    // harpoon of the class `Rifle`, for example, never reaches `riflePoseInHand`.
    switch (weapon.itemType) {
        case ItemType::Axe: return {{{-1.2f, -11.6f, 21.6f}, {85.65f, 88.984f, 86.619f}, Vec3(150)}};
        case ItemType::Torch: return {{{-1.5f, -7.2f, -21.5f}, kZero, Vec3(150)}};
        case ItemType::WP_Harpoon: return {{{-6, -13.4f, -5}, {0, 90, 0}, Vec3(100)}};
        case ItemType::Bomb: return {{{-2.22f, -2.93f, 12.71f}, {-5.074f, 100.528f, 91.469f}, Vec3(50)}};
        default: break;
    }
    switch (weapon.weaponClass) {
        case WeaponClass::WP_Pistol:
            if (weapon.uiName == "Makarov") {
                return {{{-2.73f, -17.67f, -1.76f}, {-109.767f, -205.584f, 28.20699f}, Vec3(3)}};
            }
            return {{{-3.111449f, -11.62661f, 1.178442f}, {106.227f, -42.125f, -47.48199f}, Vec3(120)}};
        case WeaponClass::Rifle: return riflePoseInHand(weapon);
        // Keeps the place that the object already has and sets just rotation and scale, so a
        // second call changes nothing.
        case WeaponClass::Grenade: return {{weapon.object()->localPosition(), kZero, Vec3(2)}};
        case WeaponClass::Melee: return {{{-12.3f, -13.4f, 44.8f}, {5.765f, 32.508f, 3.662f}, Vec3(150)}};
        // The classes `Bazooka` and `RandomWeaponClass` end here, and `poseInHand` then leaves the
        // object as it is. A bazooka gets its pose in the hand through the class `Rifle`.
        default: return std::nullopt;
    }
}

LocalPose poseInViewOf(ItemType item) {
    using enum ItemType;
    switch (item) {
        case WP_Ak47: return {{0.309f, -0.408f, 0.649f}, {0, 180, 0}};
        case WP_Revolver: return {{0.053f, -0.077f, 0.086f}, {0, 0.897f, 3.188f}};
        case WP_Makarov: return {{0.141f, -0.19f, 0.314f}, {164.205f, 2.743988f, -175.981f}, Vec3(0.05f)};
        case Axe: return {{0.146f, -0.218f, 0.233f}, {6.431f, 0, 0}};
        case Hammer: return {{0.174f, -0.063f, 0.292f}, {-70, 0, 0}};
        case WP_HeavyMachineGun: return {{0.217f, -0.124f, 0}, {0, 90, 0}};
        case WP_G36:
        case WP_Bazooka:
        case WP_Flamer:
        case WP_Shotgun:
        case WP_Sniper:
        case WP_Enfield: return {{0.152f, -0.176f, 0.145f}, {-90, 0, 0}};
        case WP_Wrench: return {{0.109f, -0.127f, 0.207f}, {-70.2f, 0, 0}};
        case WP_Harpoon: return {{0.272f, -0.296f, 0.266f}, {0, 78.789f, -26.059f}};
        case FishingRod: return {{0.108f, -0.772f, 0.278f}};
        case Torch: return {{0.176f, -0.353f, 0.166f}, {-52.541f, 0, 0}};
        case Spear: return {{0.345f, -0.529f, -0.362f}, {-25.864f, -7.288001f, 3.888f}};
        // Unlike in the hand, an item that is not listed is posed too: `poseInView` applies this
        // default pose over whatever the object had.
        default: return {};
    }
}

}  // namespace

Ref<Object> findGunHand(Object& character, bool isPallidorSoldier) {
    if (const Ref<Object> hand = character.findDescendant("bb_male_RightHand")) return hand;
    // This has to come before the search for bones, or each call would hang one more adapter under
    // the hand. It also means that `isPallidorSoldier` counts only in the call that makes the
    // adapter.
    if (const Ref<Object> adapter = character.findDescendant(kAdapterName)) return adapter;
    for (const auto& [boneName, pose] : kHandAdapters) {
        const Ref<Object> bone = character.findDescendant(boneName);
        if (!bone) continue;
        const Ref<Object> adapter = Object::create(std::string(kAdapterName), bone);
        (boneName == "Hand_R" && isPallidorSoldier ? kSoldierAdapter : pose).applyTo(*adapter);
        return adapter;
    }
    return nullptr;
}

void poseInHand(Weapon& weapon) {
    if (const auto pose = poseInHandOf(weapon)) pose->applyTo(*weapon.object());
}

void poseInView(Weapon& weapon) {
    poseInViewOf(weapon.itemType).applyTo(*weapon.object());
}

// Sets the whole pose each time, so it does not depend on the state that the rod was in before.
void poseFishingRod(Weapon& rod, bool casting) {
    constexpr Vec3 kPlace{-9.3f, -8.3f, 2.3f};
    LocalPose{kPlace, casting ? Vec3(-9.3f, -8.3f, 2.3f) : Vec3(30, 358, -11), Vec3(150)}.applyTo(*rod.object());
}

}  // namespace skerry::game
