/*
 * Runs the hands of the player's character: it takes items off the ground, reloads, swaps the
 * weapon and tips it in the first-person view. What is in hand is known in two ways: as the
 * inventory slot that System_Characters calls active, and as the weapon object that the character
 * carries. onActiveItemChange brings the second into line with the first and is called on each
 * update of System_Characters, so it has to do nothing when they already agree. The sway needs
 * attachWeaponFPS to have run first, as that is what sets fppTag.
 */
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/characters/character_states.h"
#include "game/core/core.h"
#include "game/items/item_pickup.h"
#include "game/items/system_inventory.h"
#include "game/items/tools/fishing_rod.h"
#include "game/items/tools/hook_logic.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/player/weapons/weapon_poses.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr std::size_t kMostSlotsOnline = 20;
constexpr float kNoAmmoNoticeInterval = 1;
constexpr float kSwingTime = 0.25f;

/// Where the first-person weapon tips to, in degrees, and how much of the way it goes in one physics step.
struct Sway {
    float pitch;
    // A share of the way still left, so the tilt is quick at first and slows as it nears its
    // pitch.
    float sharePerStep;
};
constexpr Sway kAtRest{.pitch = 0, .sharePerStep = 0.02f};
constexpr Sway kOutOfView{.pitch = 90, .sharePerStep = 0.02f};
constexpr Sway kSwinging{.pitch = 45, .sharePerStep = 0.1f};

// Null when there is no inventory or the look-up finds no slot, so the callers test the result
// before they use it.
SlotPtr slotInHand() {
    const Ref<System_Inventory> inventory = System_Inventory::singleton;
    return inventory ? inventory->getInventorySlotOfSlotType(System_Characters::getActiveSlotType()) : nullptr;
}

/// What is found lying beside a gun whose ammunition is rare or goes fast.
std::optional<ItemStack> spareAmmunitionFor(ItemType gun) {
    // The upper end of the range is left out: a bazooka comes with 1 to 6 rockets, a sniper rifle
    // or shotgun with 10 to 29 rounds.
    switch (gun) {
        case ItemType::WP_Bazooka: return ItemStack{ItemType::Ammo_Rocket, Random::range(1, 7)};
        case ItemType::WP_Sniper: return ItemStack{ItemType::Ammo_9mm, Random::range(10, 30)};
        case ItemType::WP_Shotgun: return ItemStack{ItemType::Ammo_Shotgun, Random::range(10, 30)};
        default: return std::nullopt;
    }
}

/// The component of the weapon in hand, if it has one.
template <class Tool>
Ref<Tool> heldTool(const Ref<Character>& ch) {
    // Tests both links first, so the queries below may be made with empty hands or before there is
    // a character.
    return ch && ch->curWeapon ? ch->curWeapon->get<Tool>() : nullptr;
}

Ref<HookLogic> heldHook(const Ref<Character>& ch) {
    return ch && ch->hasWeapon(ItemType::WP_Harpoon) ? heldTool<HookLogic>(ch) : nullptr;
}

}  // namespace

// Everything to be gained is listed before anything is changed, so that canFit judges gun and
// ammunition together and a refusal leaves both the world and the inventory as they were.
void PlayerCharacter::pickupItem(Ref<ItemPickup> p) {
    if (!p || !ch->isAlive()) return;
    System_Inventory& inventory = *System_Inventory::singleton;
    if (NetGame::isOnline() && inventory.slots.size() > kMostSlotsOnline) {
        return System_UINotification::SafeShow("You can't pick up more items!");
    }
    // A weapon that a player dropped keeps the count it was dropped with and brings no spare
    // ammunition. Dropped with 3 rounds, it comes back with 3; otherwise dropping and taking it
    // again would fill the clip for nothing.
    const bool isNewWeapon = !p->bDroppedByPlayer && WeaponManager::Singleton->isWeapon(p->itemType);
    const int count = isNewWeapon ? WeaponManager::Singleton->getMaxClipSizeForItemType(p->itemType) : p->count;
    const auto spare = isNewWeapon ? spareAmmunitionFor(p->itemType) : std::nullopt;
    std::vector<ItemStack> found;
    if (spare) found.push_back(*spare);
    // The gun goes last, so its spare ammunition is already in the inventory when the gun is
    // added.
    found.push_back({p->itemType, count});
    // Obvious fault: what the inventory refuses for want of room would vanish from the world; it stays where it lies.
    if (!inventory.canFit(found)) return System_UINotification::SafeShow(System_Inventory::kNoRoomMessage);

    if (NetGame::isPlaying()) NetGame::OnItemPickedUp(p);
    // Out of the world before the items are added, since adding them can set off inventory events
    // while this method is still running.
    p->object()->setActive(false);
    for (const auto& [type, amount] : found) inventory.addItem(type, amount);
    ch->chrAudio->OnPickupItem(true, p->itemType);
    // Destroyed last, because the lines above still read the pickup's type.
    p->object()->destroy();
}

void PlayerCharacter::onItemDropped(ItemType t) {
    ch->chrAudio->OnPickupItem(true, t);
}

// Reached from the reload button and also from OnInventoryModified, when the slot in hand has run
// down to 0. A refusal therefore changes nothing in the character, and startReload runs only after
// all the tests have passed.
void PlayerCharacter::requestReload() {
    if (System_Characters::getActiveSlotType() == SlotType::Fists) return Core::DebugLog("You cant reload fists");
    if (!slotInHand()) return Core::DebugLog("Cant reload, failed to find slot");
    if (ch->hasMeleeWeapon()) return System_UINotification::SafeShow("Can't reload melee weapon.");
    if (isClipFull()) return Core::DebugLog("Can't reload - clip is already full");
    if (!canReloadCurrentWeapon()) return;
    Core::DebugLog("RELOADING!");
    ch->startReload();
}

// Without a slot the answer is true, so that no reload is started for an empty hand.
bool PlayerCharacter::isClipFull() const {
    const SlotPtr clip = slotInHand();
    return !clip || clip->count == WeaponManager::Singleton->getMaxClipSizeForItemType(clip->type);
}

int PlayerCharacter::getCurClipCount() const {
    const SlotPtr clip = slotInHand();
    return clip ? clip->count : 0;
}

// Not a pure test: a refusal for want of ammunition may also put a notice on the HUD. The
// inventory is used without a null test, which holds for requestReload because it has found a slot
// there by then. One round is enough for a yes.
bool PlayerCharacter::canReloadCurrentWeapon() {
    if (!ch->curWeapon) {
        Core::DebugLog("Cant erload because has no weapon");
        return false;
    }
    if (System_Inventory::singleton->getItemCount(ch->curWeapon->ammoType) > 0) return true;
    // Requests can follow each other quickly, so the notice is held to one a second, while the log
    // line below is written for each refusal.
    if (Time::now() - lastFastNotifToReloadTime > kNoAmmoNoticeInterval) {
        System_HUD::TriggerFastNotifcation("Cant reload because has no ammo for the weapon!");
        lastFastNotifToReloadTime = Time::now();
    }
    Core::DebugLog("Cant reload because has no ammo for the weapon");
    return false;
}

void PlayerCharacter::onActiveItemChange(ItemType activeItemType) {
    // Obvious fault: without the weapon table the look-up would be made through nothing.
    if (ch->curProp || !WeaponManager::Singleton) return;
    // An index of -1 is normal for None, the type that goes with bare fists; for another type it
    // is logged, and the swap still goes on.
    const int id = WeaponManager::Singleton->getIndexForitemType(activeItemType);
    if (id == -1 && activeItemType != ItemType::None) {
        Core::DebugLog(format("onActiveItemChange: item {} has no sccritped weapon?", nameOf(activeItemType)));
    }
    // The usual way out, as this runs on each update and the weapon mostly matches already.
    if (id == ch->getCurWeaponID()) return;
    if (ch->nextWeapon) {
        // The right weapon is already waiting its turn; making it again on each update would keep
        // the swap from ending.
        if (ch->nextWeapon->itemType == activeItemType) return;
        // A waiting weapon of another type is overtaken by the new choice. Its object must go
        // before the reference is replaced, or it would be left in the scene.
        ch->nextWeapon->object()->destroy();
    }
    ch->setNextWeapon(WeaponManager::Singleton->instanceWeaponForId(id));
}

void PlayerCharacter::immediatelyRemoveNextOrCurWeapon() {
    ch->immediatelyRemoveNextOrCurWeapon();
}

// Announces the slot again without changing it, so that listeners catch up with a newly spawned
// player.
void PlayerCharacter::onActiveWeaponStateChange() {
    System_Characters::Trigger_OnLocalPlayerChangedActiveWeapon(System_Characters::getActiveSlotType());
}

// Needs a main camera. The tag stays under it from one weapon to the next, so a new weapon takes
// over the tilt the old one had and swings into view from there.
void PlayerCharacter::attachWeaponFPS(Ref<Weapon> go) {
    Object* const camera = Camera::main()->object();
    fppTag = camera->findChild("FPPTag");
    if (!fppTag) fppTag = Object::create("FPPTag", camera);
    go->object()->setParent(fppTag, false);
    poseInView(*go);
}

// Sets the time anew and does not add to it: a second blow in mid-swing gives a full 0.25 seconds
// from that moment.
void PlayerCharacter::doFPPMeleeAttackAnim() {
    fppAttackTimeLeft = kSwingTime;
}

void PlayerCharacter::onPhysicsStep() {
    if (!fppTag) return;
    Sway sway = kAtRest;
    using enum CharWeaponState;
    // Handling the weapon goes before swinging it. The swing's time does not run down in these
    // states, so what is left of it plays afterwards.
    if (ch->wpState == Reload || ch->wpState == Raise || ch->wpState == Lower) {
        sway = kOutOfView;
    } else if (fppAttackTimeLeft > 0) {
        fppAttackTimeLeft -= Time::delta();
        sway = kSwinging;
    }
    // With a share of 0.1 towards 45 degrees, a weapon at rest tips 4.5 degrees in the first step
    // and 4.05 in the second, a tenth of the 40.5 left. The share is per step and not per second,
    // so another step length changes the speed.
    fppTag->setLocalRotation(slerp(fppTag->localRotation(), euler(sway.pitch, 0, 0), sway.sharePerStep));
}

bool PlayerCharacter::isHookThrown() const {
    const Ref<HookLogic> hook = heldHook(ch);
    return hook && hook->_hookState != HookState::InHand;
}

// Narrower than isHookThrown, which takes any state but InHand. The comparison relies on the order
// of the HookState enumerators. While this is true, canChangeNowWeapon keeps the player from
// cycling weapons.
bool PlayerCharacter::isHookActionPending() const {
    const Ref<HookLogic> hook = heldHook(ch);
    return hook && hook->_hookState >= HookState::FlyingToTarget && hook->_hookState <= HookState::ReturningToHand;
}

// Falls back from the weapon in hand to the one about to be raised, and then to the player's own
// position, so there is a place to give even in the middle of a swap.
Vec3 PlayerCharacter::getGrapplePos() const {
    if (ch && ch->curWeapon) return ch->curWeapon->object()->position();
    return (ch && ch->nextWeapon ? ch->nextWeapon->object() : object())->position();
}

bool PlayerCharacter::isFishingRoadFloaterVisible() const {
    const Ref<FishingRod> rod = heldTool<FishingRod>(ch);
    return rod && rod->isFloaterThrown();
}

// With no weapon in hand the fallbacks of getGrapplePos apply. With a weapon that is no rod, or a
// rod without an inst, it is the player's position.
Vec3 PlayerCharacter::getFishingRodFloaterPos() const {
    if (!ch || !ch->curWeapon) return getGrapplePos();
    const Ref<FishingRod> rod = heldTool<FishingRod>(ch);
    return (rod && rod->inst ? rod->inst->object() : object())->position();
}

}  // namespace skerry::game
