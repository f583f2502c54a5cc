/*
 * Carries out one shot of a character. doFiring spends a round if the local player fires, works
 * out where the muzzle points and where the shooter aims, and lets the ammunition choose between a
 * rocket, a fan of flames and bullets. Bullets are rays that hit at once, and what they meet
 * decides whether shootCharacter, shootVehicle or shootBuildable deals with it, through NetGame
 * online and directly offline. The sound, the player code and the bots' manager are told last.
 * curWeapon must be set before doFiring is called.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/building/buildable.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_audio.h"
#include "game/characters/character_editions.h"
#include "game/core/util/lifetimes.h"
#include "game/items/system_inventory.h"
#include "game/layers.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/net_game.h"
#include "game/net/server_info.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/effect_pools.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/hud/system_hud.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

// In metres and seconds.
constexpr float kBulletRange = 9999;
constexpr float kAimHeadStart = 1;
constexpr float kMuzzleFlashTime = 0.15f;
// About 141 and 45 metres, kept squared so that they compare with getCamDistToPointSQUARED without
// a root.
constexpr float kOwnEffectsDistanceSquared = 20000;
constexpr float kOthersEffectsDistanceSquared = 2000;

constexpr float kRocketSetBack = 0.2f;
constexpr float kRocketAimOnMiss = 100;
constexpr float kRocketPointBlank = 5;

constexpr float kFlameRange = 16;
constexpr float kFlameDamage = 2;

constexpr float kHelmetHalfHeight = 0.3f;
constexpr float kHelmetWearPerBullet = 10;

constexpr int kPlayerDamageToBuildings = 5;
constexpr int kBotDamageToBuildings = 2;

/// How many rays one shot is, and how far each may stray for every metre flown.
struct Scatter {
    int rays = 1;
    float spread = 0;
};

Scatter scatterOf(ItemType gun) {
    // Each ray carries the full damage in fireBullets, so a shotgun with damage 10 can do 120 if
    // all 12 hit.
    if (gun == ItemType::WP_Shotgun) return {.rays = 12, .spread = 0.12f};
    if (gun == ItemType::WP_Turret1) return {.rays = 2, .spread = 0.025f};
    return {};
}

Ray strayed(const Ray& ray, float spread) {
    if (spread == 0) return ray;
    // For level aim, side and lift are unit vectors square to the ray, so at 10 metres a spread of
    // 0.12 moves a pellet up to about 1.2 metres on each axis.
    const Vec3 side = cross(kUp, ray.direction);
    const Vec3 lift = cross(side, ray.direction);
    const float sideways = Random::range(-spread, spread);
    const float upwards = Random::range(-spread, spread);
    return {ray.origin, normalized(ray.direction + side * sideways + lift * upwards)};
}

/// How far from the camera the player's shot starts: past the player's own shoulder, but never past something that is
/// in front of the player, as a wall or a zombie can be in first person.
float headStartAlong(const Ray& view, const Object& shooter) {
    // Stops just short of the obstacle so that the shot's own ray still meets it: a wall at 0.4
    // starts the shot at 0.39.
    constexpr float kGap = 0.01f;
    for (const RayHit& hit : Physics::raycastAll(view, kAimHeadStart, Character::mask_shootable)) {
        // A thing between the camera and the player's back would otherwise catch the shot before
        // it passed him.
        const bool inFront = dot(hit.point - shooter.position(), shooter.forward()) > 0;
        if (inFront && !hit.object->isWithin(&shooter)) return hit.distance - kGap;
    }
    return kAimHeadStart;
}

/// The first thing that a flame meets, passing through the capsule that a character moves by.
std::optional<RayHit> flameHit(const Ray& ray) {
    for (const RayHit& hit : Physics::raycastAll(ray, kFlameRange, Character::mask_shootable)) {
        const Collider* capsule = hit.object->get<Character>() ? hit.object->get<CharacterController>().get() : nullptr;
        // Obvious fault: the player's movement capsule, round his limbs, would take every flame meant for him.
        if (hit.collider.get() != capsule) return hit;
    }
    return std::nullopt;
}

/// Bots hardly miss, so their sniper rifles are blunted.
int botSniperDamage(int damage) {
    // Whole-number division: 90 becomes 22, or 45 in SnipersAllVsPlayer, and 3 would become 0 but
    // for the floor of 1.
    return std::max(damage / (GameMode_Base::isMode(AIGameMode::SnipersAllVsPlayer) ? 2 : 4), 1);
}

bool canHelmetStop(ItemType gun) {
    using enum ItemType;
    return gun == WP_Ak47 || gun == WP_G36 || gun == WP_HeavyMachineGun || gun == WP_Makarov || gun == WP_Revolver;
}

void flash(Object& muzzle) {
    muzzle.getOrAdd<HideAfterTime>()->timeToHide = kMuzzleFlashTime;
    muzzle.setActive(true);
}

}  // namespace

void Character::doFiring() {
    if (NetGame::isOnline() && NetGame::gameType == MultiGameType::NOFIGHTING) return;
    const Ref<Weapon> weapon = curWeapon;
    // Only the local player spends rounds. Leaving here on an empty clip also leaves
    // timeUntilNextAttack alone, so a dry trigger costs no wait.
    if (bLocalPlayer && !takeRoundFromClip()) return;
    timeUntilNextAttack = weapon->fireRate;

    // The muzzle may still be null after this, and getMuzzleRay then falls back on the weapon.
    if (!curWeaponMuzzle) refreshMuzzleRef();
    const Ray muzzleRay = getMuzzleRay(curWeaponMuzzle);
    const Ray aimRay = getAimRay(muzzleRay);
    switch (weapon->ammoType) {
        case ItemType::Ammo_Rocket: fireRocket(muzzleRay, aimRay); break;
        case ItemType::Ammo_Flamer: fireFlames(muzzleRay, aimRay); break;
        default: fireBullets(aimRay); break;
    }

    if (curWeaponMuzzle && weapon->ammoType != ItemType::Ammo_Flamer) flash(*curWeaponMuzzle);
    lastAttackChangeCount = attackChangeCounter;
    if (myPC) myPC->OnShoot(this, aimRay, weapon);
    if (chrAudio) chrAudio->OnShoot(true, weapon->itemType, weapon);
    if (System_AI::aiMgr) System_AI::aiMgr->OnCharacterShoot(this, aimRay, weapon);
}

bool Character::takeRoundFromClip() {
    const Ref<System_Inventory> inventory = System_Inventory::singleton;
    const SlotType hand = System_Characters::getActiveSlotType();
    // Obvious fault: a turret's gun would spend, and stop at the end of, the clip of whatever is active in the
    // inventory.
    const SlotPtr clip = inventory && !usingTurret ? inventory->getInventorySlotOfSlotType(hand) : nullptr;
    // An empty clip asks for a reload and clicks, and no fire event is raised. No clip at all, as
    // on a turret, means firing without limit.
    if (clip && clip->count == 0) {
        myPC->requestReload();
        chrAudio->OnDryFireShoot(true, curWeapon->itemType, curWeapon);
        return false;
    }
    if (clip) {
        --clip->count;
        // The count drops before listeners hear of it, here and in the fire event, so they see
        // what is left.
        inventory->onInventoryModified();
    }
    System_Characters::Trigger_OnLocalPlayerFire(hand);
    // Obvious fault: the last of something that is no gun has just left the inventory and the hand, and the shot would
    // go on with a weapon that is gone.
    return curWeapon != nullptr;
}

// Weapons and muzzles point along their right axis, while a body without a weapon points along
// forward. Mixing the two would turn a shot by a quarter circle.
Ray Character::getMuzzleRay(Ref<Object> muzzle) const {
    if (muzzle) {
        const Ref<FixedMuzzlePosition> seen = muzzle->get<FixedMuzzlePosition>();
        return seen ? Ray{seen->savedPosition, seen->savedRight} : Ray{muzzle->position(), muzzle->right()};
    }
    if (curWeapon) return {curWeapon->object()->position(), curWeapon->object()->right()};
    return {object()->position(), object()->forward()};
}

Ray Character::getAimRay(const Ray& muzzleRay) const {
    const Ref<Camera> camera = Camera::main();
    if (!myPC || !bLocalPlayer || !camera) return muzzleRay;
    const Ray view = camera->viewportRay();
    // Obvious fault: a full metre from a first-person camera would shoot through a wall or a zombie right in front.
    return {view.at(usingTurret ? kAimHeadStart : headStartAlong(view, *object())), view.direction};
}

void Character::refreshMuzzleRef() {
    if (!curWeapon) {
        curWeaponMuzzle = nullptr;
    } else if (usesWands()) {
        curWeaponMuzzle = object()->findDescendant("Muzzle3");
    } else {
        curWeaponMuzzle = curWeapon->object()->findDescendant("Muzzle");
    }
}

float Character::getCamDistToPointSQUARED(Vec3 p) {
    const Ref<Camera> camera = Camera::main();
    // Without a camera the distance is 0, which counts as near, so effects still show.
    return camera ? distanceSquared(camera->object()->position(), p) : 0;
}

void Character::fireRocket(const Ray& muzzleRay, const Ray& aimRay) {
    const Vec3 start = muzzleRay.at(-kRocketSetBack);
    const auto hit = Physics::raycast(aimRay, kBulletRange, mask_shootable);
    const Vec3 target = hit ? hit->point : aimRay.at(kRocketAimOnMiss);
    const bool pointBlank = hit && hit->distance < kRocketPointBlank;
    // The rocket leaves from the barrel but heads for the point that the aim ray meets, so the two
    // lines join at the target; on a miss they join 100 metres out. pointBlank goes by the
    // distance along the aim ray.
    WeaponManager::Singleton->doRocketAttack({start, normalized(target - start)}, this, pointBlank);
}

void Character::fireFlames(const Ray& muzzleRay, const Ray& aimRay) {
    curWeapon->showFlamerEmitter();
    // Three parts barrel to one part aim, so the player's flames stay with the nozzle yet lean
    // towards where he looks.
    const Vec3 direction = myPC ? normalized(muzzleRay.direction * 3.f + aimRay.direction) : muzzleRay.direction;
    const Vec3 side = cross(direction, kUp);
    const Vec3 lift = cross(direction, side);
    // The number sets how wide the fan opens: with 5 a side ray leans about 11 degrees off level
    // aim, with 8 about 7.
    const Vec3 ahead = direction * static_cast<float>(Random::range(5, 10));
    for (const Vec3& fan : {side, -side, lift, -lift}) doFlamerRay(muzzleRay.origin, ahead + fan);
}

void Character::doFlamerRay(Vec3 origin, Vec3 d) {
    const auto hit = flameHit({origin, normalized(d)});
    // Flames act only on hitboxes, so a vehicle or a building in the way takes nothing.
    if (!hit || hit->object->layer() != Layer::Hitboxes) return;
    const Ref<Character> victim = hit->object->getInParent<Character>();
    if (!victim) return;
    if (victim->team == team && GameMode_Base::isMode(AIGameMode::OceanSurvival)) return;

    // Comes before the damage, so a victim whom applyDamage_offline then spares has been ignited
    // all the same. The team test above has to stay ahead of it.
    victim->ignite(this);
    if (victim->applyDamage_offline(this, kFlameDamage, getCurWeaponItemType(), object()->position())) addBurnKill();
}

void Character::fireBullets(const Ray& aimRay) {
    const ItemType gun = curWeapon->itemType;
    const int damage = myAI && gun == ItemType::WP_Sniper ? botSniperDamage(curWeapon->damage) : curWeapon->damage;
    const Scatter scatter = scatterOf(gun);
    for (int i = 0; i < scatter.rays; ++i) fireBullet(strayed(aimRay, scatter.spread), damage);
}

void Character::fireBullet(const Ray& ray, int damage) {
    const auto hit = Physics::raycast(ray, kBulletRange, shootableMaskInteger);
    if (!hit) return;
    const bool nearCamera = getCamDistToPointSQUARED(hit->point) <
                            (bLocalPlayer ? kOwnEffectsDistanceSquared : kOthersEffectsDistanceSquared);
    const int layer = hit->object->layer();
    if (layer == Layer::Hitboxes || layer == Layer::Character) return shootCharacter(*hit, damage, nearCamera);

    if (nearCamera) WeaponManager::Singleton->doFX_BulletHit(hit->point, hit->normal, false);
    if (layer == Layer::Vehicle) shootVehicle(*hit, damage);
    if (layer == Layer::Buildable) shootBuildable(*hit);
}

void Character::shootCharacter(const RayHit& hit, int damage, bool nearCamera) {
    const Ref<Character> victim = hit.object->getInParent<Character>();
    if (!victim || victim == this) return;
    if (NetGame::isOnline()) {
        NetGame::onCharacterHitCharacter(this, victim, damage);
    } else {
        const ItemType gun = getCurWeaponItemType();
        // A stopped bullet still goes through as a hit of 0, so a bot that is struck can learn who
        // fired.
        const float dealt = victim->helmetStops(gun, hit.point) ? 0 : static_cast<float>(damage);
        if (victim->applyDamage_offline(this, dealt, gun, hit.point)) addKill();
    }
    const Ref<ParticleStream> blood = WeaponManager::Singleton->stream_blood;
    if (blood && (nearCamera || NetGame::isOnline())) blood->StreamParticleAt(hit.point, lookRotation(hit.normal));
}

void Character::shootVehicle(const RayHit& hit, int damage) {
    const Ref<Vehicle> vehicle = hit.object->get<Vehicle>();
    if (!vehicle) return;
    if (NetGame::isOnline()) {
        NetGame::OnLocalPlayerHitVehicle(this, vehicle, damage, getCurWeaponItemType());
    } else {
        vehicle->applyDamage_offline(this, static_cast<float>(damage), getCurWeaponItemType());
    }
}

void Character::shootBuildable(const RayHit& hit) {
    const Ref<Buildable> part = hit.object->getInParent<Buildable>();
    if (!part) return;
    if (NetGame::isOnline()) {
        if (bLocalPlayer) NetGame::onBuildableHitByLocalPlayer(this, part->netBuildID);
    } else if (bLocalPlayer) {
        // The weapon's damage plays no part here, but each ray counts: 12 shotgun pellets take 60.
        part->applyDamage(kPlayerDamageToBuildings);
    } else if (team != AITeam::Reds) {
        part->applyDamage(kBotDamageToBuildings);
    }
}

// Has side effects, so ask it once per bullet: it plays the sound and wears the helmet down.
// Without a helmet it returns at once and makes no sound.
bool Character::helmetStops(ItemType gun, Vec3 hitPoint) {
    if (!ca || !ca->curHelmet || !ca->bone_head) return false;
    // Only height is compared: with the head at 1.7, a hit at 1.5 can be stopped and one at 1.3
    // cannot.
    if (!canHelmetStop(gun) || std::abs(hitPoint.y - ca->bone_head->position().y) >= kHelmetHalfHeight) {
        chrAudio->OnFleshHit(bLocalPlayer);
        return false;
    }
    chrAudio->OnHelmetHit();
    ca->helmetHp -= kHelmetWearPerBullet;
    // With helmetHp at 25 the third bullet breaks the helmet, and that bullet is still stopped.
    if (ca->helmetHp <= 0) loseHelmet();
    return true;
}

void Character::loseHelmet() {
    if (!bLocalPlayer) return ca->setHelmet(ItemType::None);
    // The player's helmet follows the inventory.
    const Ref<System_Inventory> inventory = System_Inventory::singleton;
    if (const SlotPtr worn = inventory->getInventorySlotOfSlotType(SlotType::Head)) inventory->deleteIventorySlot(worn);
    System_HUD::TriggerFastNotifcation("Your helmet was destroyed!");
}

}  // namespace skerry::game
