/*
 * Picks and plays a character's sound effects. onCreate hangs two speakers on the character, one
 * for footsteps and one for the rest, and the handlers choose a clip from AudioManager or from the
 * weapon and hand it to play. Timers kept in the component hold back dry fire, reloads, steps and
 * the local flamer when they come too quickly. Explosions and gates use playAt instead, which
 * needs no character. If the manager or its speaker prefab is missing when onCreate runs, the
 * character stays silent.
 */
#include "game/characters/character_audio.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "game/characters/character_editions.h"
#include "game/core/sound/audio_manager.h"
#include "game/player/weapons/weapon.h"

namespace skerry::game {
namespace {

/// One of the sounds of the scene's `AudioManager`.
using BankSound = std::shared_ptr<Sound> AudioManager::*;

constexpr float kFootstepRange = 50;
constexpr float kExplosionRange = 150;
constexpr float kGateRange = 70;
/// Each burst of the flamer's roar starts this long before the last one ends.
constexpr float kFlameOverlap = 0.06f;

// Looks the member up when the sound is due, so tables such as footstepOn can name sounds without
// a live manager. Null means there is no manager or its sound is unset.
std::shared_ptr<Sound> fromBank(BankSound sound) {
    return AudioManager::singleton ? (*AudioManager::singleton).*sound : nullptr;
}

// A null source is legal here and means silence, which spares the handlers a check of their own.
void play(const Ref<AudioSource>& source, const std::shared_ptr<Sound>& sound, float volume = 1) {
    if (source) source->playOneShot(sound, volume);
}

void play(const Ref<AudioSource>& source, BankSound sound, float volume = 1) {
    play(source, fromBank(sound), volume);
}

// The speaker gets no parent, so the sound stays at the place of the event even if the character
// who caused it moves on or is removed.
void playAt(Vec3 position, std::string name, BankSound sound, float range) {
    if (!AudioManager::singleton) return;
    const Ref<Object> speaker = Object::create(std::move(name));
    speaker->setPosition(position);
    const Ref<Single3DSound> single = speaker->add<Single3DSound>();
    single->clip = fromBank(sound);
    single->maxDist = range;
}

Ref<AudioSource> addSource(Object& character) {
    if (!AudioManager::singleton || !AudioManager::singleton->prefab_chrAudioSrc) return nullptr;
    const Ref<Object> speaker = instantiate(AudioManager::singleton->prefab_chrAudioSrc, &character);
    speaker->setLocalPosition(kZero);
    speaker->setLocalScale(kOne);
    const Ref<AudioSource> source = speaker->get<AudioSource>();
    source->loop = source->playOnAwake = false;
    return source;
}

/// Whether at least `interval` has passed since `last`, which then becomes now.
bool isDue(float& last, float interval) {
    // A refused call leaves last alone, so frequent calls do not keep putting off the next sound.
    if (Time::now() - last < interval) return false;
    last = Time::now();
    return true;
}

/// Whether more than `interval` has passed since `last`, which then becomes now.
bool isOverdue(float& last, float interval) {
    if (Time::now() - last <= interval) return false;
    last = Time::now();
    return true;
}

// These items get the generic swing in OnShoot, so the harpoon never plays a soundShoot of its
// own.
bool isSwung(ItemType item) {
    using enum ItemType;
    constexpr std::array kSwung{None, Fists, Crowbar, Axe, Hammer, WP_Harpoon, ItemType::FishingRod, Spear};
    return std::ranges::count(kSwung, item) > 0;
}

BankSound footstepOn(GroundType ground) {
    switch (ground) {
        case GroundType::Terrain: return &AudioManager::movement_terrain;
        case GroundType::Road: return &AudioManager::movement_road;
        case GroundType::Water: return &AudioManager::movement_water;
        case GroundType::Wood: return &AudioManager::movement_wood;
        default: return &AudioManager::movement_default;
    }
}

BankSound landingOn(GroundType ground) {
    switch (ground) {
        case GroundType::Water: return &AudioManager::landing_water;
        case GroundType::Wood: return &AudioManager::landing_wood;
        default: return footstepOn(ground);
    }
}

}  // namespace

void CharacterAudio::onCreate() {
    audioFX = addSource(*object());
    audioMove = addSource(*object());
    if (audioMove) audioMove->maxDistance = kFootstepRange;
}

void CharacterAudio::OnShoot(bool bLocalPlayer, ItemType itemType, Ref<Weapon> weapon) {
    if (isSwung(itemType)) return play(audioFX, &AudioManager::throwGeneric, 0.7f);
    if (!weapon || !weapon->soundShoot) return;
    const std::shared_ptr<Sound> sound = usesWands() ? fromBank(&AudioManager::magicSpell) : weapon->soundShoot;
    // The local player's flamer is left to the next branch, where bursts are spaced by the clip:
    // one 0.5 seconds long restarts after 0.44. With bLocalPlayer false the timer is neither read
    // nor moved, and each shot plays at full volume.
    if (bLocalPlayer && itemType != ItemType::WP_Flamer) {
        play(audioFX, sound, usesWands() ? 0.65f : 0.5f);
    } else if (!bLocalPlayer || isDue(lastShootSoundTime, weapon->soundShoot->length - kFlameOverlap)) {
        play(audioFX, sound);
    }
}

void CharacterAudio::OnDryFireShoot(bool, ItemType, Ref<Weapon>) {
    if (usesWands()) return play(audioFX, &AudioManager::brokenMagic);
    if (isOverdue(lastDryFirePlayedTime, dryFirePlayIntv)) play(audioFX, &AudioManager::weapon_dry_fire);
}

void CharacterAudio::OnReload(bool, ItemType, Ref<Weapon> weapon) {
    if (usesWands() || !weapon || !weapon->soundReload) return;
    // Repeated requests during a reload are dropped until the clip has had time to finish.
    if (isDue(timeStartReload, weapon->soundReload->length)) play(audioFX, weapon->soundReload);
}

void CharacterAudio::OnHideWeapon(bool, ItemType) {
    play(audioFX, &AudioManager::hide_weapon);
}

void CharacterAudio::OnPullOutWeapon(bool, ItemType) {
    play(audioFX, &AudioManager::pull_out_weapon);
}

void CharacterAudio::OnPickupItem(bool, ItemType) {
    play(audioFX, &AudioManager::pickup_item);
}

void CharacterAudio::OnHelmetHit() {
    play(audioFX, &AudioManager::metalHit);
}

void CharacterAudio::OnFleshHit(bool bLocalPlayer) {
    if (bLocalPlayer) play(audioFX, &AudioManager::fleshHit, 0.25f);
}

void CharacterAudio::OnDestruction(GroundType groundType) {
    if (groundType == GroundType::Wood) play(audioFX, &AudioManager::destruction_wood, 0.8f);
}

void CharacterAudio::OnTorchToggle() {
    play(audioFX, &AudioManager::torchSwitch, 0.8f);
}

void CharacterAudio::OnRopeSound() {
    play(audioFX, &AudioManager::soundRope);
}

void CharacterAudio::OnHammerHit() {
    play(audioFX, &AudioManager::hammerHit);
}

void CharacterAudio::OnTankShoot() {
    play(audioFX, usesWands() ? &AudioManager::magicSpell : &AudioManager::bazooka_shoot);
}

void CharacterAudio::OnJump(bool) {
    play(audioFX, usesBunnies() ? &AudioManager::jump_hightPitch : &AudioManager::jump);
}

void CharacterAudio::OnPlayerLanded(bool, GroundType type) {
    play(audioFX, landingOn(type));
}

void CharacterAudio::OnPlayerWalking(bool, GroundType type, float speed) {
    constexpr float kStride = 6;  // Metres, before `walkSpeedScale`.
    // Near zero speed the interval below would divide by almost nothing, so such movement makes no
    // step.
    if (type == GroundType::None || std::abs(speed) < 0.01f || !audioMove) return;
    // At 3 metres a second the interval is 6 / (2.5 * 3) = 0.8 seconds, and at 6 it is 0.4.
    if (!isOverdue(lastWalkSoundPlayTime, kStride / (walkSpeedScale * speed))) return;
    // Pitch belongs to the source, so footsteps need one apart from audioFX or each step would
    // retune the shots.
    audioMove->pitch = Random::range(1.3f, 1.5f);
    play(audioMove, footstepOn(type), Random::range(0.7f, 1.f) * walkVolumeScale);
    // Changes only when a step sounds, so it names the ground of the last step, not of the present
    // frame.
    CurrentWalkingGroundType = type;
}

void CharacterAudio::OnWeaponHit(bool, ItemType itemType, Ref<Weapon>, Vec3 hitPos) {
    if (itemType != ItemType::WP_Bazooka) return;
    playAt(hitPos, "SingleSound_Explosion", &AudioManager::explosion, kExplosionRange);
}

void CharacterAudio::OnGateOpen(Vec3 pos) {
    playAt(pos, "SingleSound_GateOpen", &AudioManager::openGate, kGateRange);
}

void CharacterAudio::OnGateClose(Vec3 pos) {
    playAt(pos, "SingleSound_GateClose", &AudioManager::openGate, kGateRange);
}

}  // namespace skerry::game
