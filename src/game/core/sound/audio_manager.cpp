/*
 * Keeps two endless loops, wind and sea, and sets their volumes each frame from the height of the
 * main camera. A repeating timer draws new random scales, and the frame update eases the volumes
 * towards them, so that gusts swell instead of jumping. In raft games the two loops trade places
 * with the height over the water, elsewhere the wind is mixed alone, and in the menu both are
 * silent. A separate component plays a single positioned sound and removes its object afterwards.
 */
#include "game/core/sound/audio_manager.h"

#include "engine/render/camera.h"
#include "game/modes/ai/ai_manager.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

constexpr float kSeaLevel = 0.75f;
constexpr float kWindLevel = 0.6f;

bool isInMenu() {
    return Scenes::active().name() == "MainMenu";
}

/// Goes half way to `wanted` and then takes `level` of that. Done each frame, it settles well below `wanted`.
void ease(AudioSource& source, float wanted, float level) {
    // At rest the volume is level / (2 - level) of the wanted one: 0.6 of it for the sea's 0.75,
    // and about 0.43 for the wind's 0.6. Changing a level therefore shifts the loudness more than
    // in proportion.
    source.setVolume(lerp(source.volume(), wanted, 0.5f) * level);
}

}  // namespace

void AudioManager::GenerateNewRandomSoundScale() {
    // The wind may fall to a tenth, while the sea keeps at least 0.6 and so sounds steadier.
    nextWindRandomSoundScale = Random::range(0.1f, 1.f);
    nextWaterRandomSoundScale = Random::range(0.6f, 1.f);
}

void AudioManager::onCreate() {
    singleton = this;
    // The first draw comes after one full interval; until then both scales keep their initial 0.5.
    callEvery(windVolumeScaleTime, windVolumeScaleTime, &AudioManager::GenerateNewRandomSoundScale);
    audioWind = startLoop("audioWind", wind);
    audioWater = startLoop("audioWater", water);
    // The source is stopped but kept, because the menu branch of onUpdate sets its volume without
    // a test for null.
    if (!AIManager::IsAnyRaftGameStyle() && !isInMenu()) audioWater->stop();
}

void AudioManager::onUpdate() {
    const Ref<Camera> camera = Camera::main();
    // Without a camera there is no height to go by, and the volumes stay as they were.
    if (!camera) return;
    if (isInMenu()) {
        audioWind->setVolume(0);
        audioWater->setVolume(0);
        return;
    }
    const float height = camera->object()->position().y;
    if (AIManager::IsAnyRaftGameStyle()) {
        // A camera below the surface counts as being at height 0, which keeps the nearness in
        // mixSeaAndWind from exceeding 1.
        mixSeaAndWind(std::max(height - System_Water::getWaterLevel(), 0.f));
    } else {
        mixWindAlone(height);
    }
}

void AudioManager::describe(Fields<AudioManager>& fields) {
    // Covers the prefab and the clips. The two loop sources are not listed, as onCreate makes
    // them.
    fields.add("prefab_chrAudioSrc", &AudioManager::prefab_chrAudioSrc)
        .add("wind", &AudioManager::wind)
        .add("water", &AudioManager::water)
        .add("pickup_item", &AudioManager::pickup_item)
        .add("drop_item", &AudioManager::drop_item)
        .add("equip", &AudioManager::equip)
        .add("unequip", &AudioManager::unequip)
        .add("hide_weapon", &AudioManager::hide_weapon)
        .add("pull_out_weapon", &AudioManager::pull_out_weapon)
        .add("reload", &AudioManager::reload)
        .add("weapon_dry_fire", &AudioManager::weapon_dry_fire)
        .add("torchSwitch", &AudioManager::torchSwitch)
        .add("hammerHit", &AudioManager::hammerHit)
        .add("throwGeneric", &AudioManager::throwGeneric)
        .add("soundRope", &AudioManager::soundRope)
        .add("openGate", &AudioManager::openGate)
        .add("magicSpell", &AudioManager::magicSpell)
        .add("brokenMagic", &AudioManager::brokenMagic)
        .add("jump", &AudioManager::jump)
        .add("jump_hightPitch", &AudioManager::jump_hightPitch)
        .add("damage", &AudioManager::damage)
        .add("died", &AudioManager::died)
        .add("open_parachute", &AudioManager::open_parachute)
        .add("bazooka_shoot", &AudioManager::bazooka_shoot)
        .add("explosion", &AudioManager::explosion)
        .add("weapon_granade_explosion", &AudioManager::weapon_granade_explosion)
        .add("metalHit", &AudioManager::metalHit)
        .add("fleshHit", &AudioManager::fleshHit)
        .add("destruction_wood", &AudioManager::destruction_wood)
        .add("movement_default", &AudioManager::movement_default)
        .add("movement_road", &AudioManager::movement_road)
        .add("movement_terrain", &AudioManager::movement_terrain)
        .add("movement_wood", &AudioManager::movement_wood)
        .add("movement_water", &AudioManager::movement_water)
        .add("landing_default", &AudioManager::landing_default)
        .add("landing_road", &AudioManager::landing_road)
        .add("landing_terrain", &AudioManager::landing_terrain)
        .add("landing_wood", &AudioManager::landing_wood)
        .add("landing_water", &AudioManager::landing_water);
}

Ref<AudioSource> AudioManager::startLoop(std::string name, const Clip& clip) {
    const Ref<AudioSource> source = instantiate(prefab_chrAudioSrc, object())->get<AudioSource>();
    source->object()->name = std::move(name);
    source->object()->setLocalPosition(kZero);
    source->object()->setLocalScale(Vec3(1));
    source->clip = clip;
    source->loop = true;
    // The prefab is a 3D source; a blend of 0 makes this copy equally loud wherever the listener
    // is.
    source->spatialBlend = 0;
    source->play();
    return source;
}

void AudioManager::mixSeaAndWind(float heightOverWater) {
    // 1 at the surface and 0 at maxDistToWater. With the default of 20, a height of 5 gives 0.75;
    // scales of 0.8 for the sea and 0.5 for the wind then ask for 0.6 and 0.125.
    const float nearness = 1 - heightOverWater / maxDistToWater;
    // Higher up the nearness turns negative, and the lower bound of 0.1 keeps a trace of the sea
    // audible.
    ease(*audioWater, std::clamp(nextWaterRandomSoundScale * nearness, 0.1f, 0.9f), kSeaLevel);
    ease(*audioWind, (1 - nearness) * nextWindRandomSoundScale, kWindLevel);
}

void AudioManager::mixWindAlone(float height) {
    audioWind->pitch = 1;
    const float exposure = (height - windMinDist) / (windMaxDist - windMinDist);
    // Squaring holds the wind back at low heights: with the defaults, 105 is half way from 10 to
    // 200 and gives a quarter of the scale. The level here is 0.6 * 0.5 = 0.3.
    ease(*audioWind, nextWindRandomSoundScale * square(exposure), kWindLevel * soundScale);
}

// Can't be built: the engine has no reverb zones, so there is no reverb mix to set; its roll-off is always linear.
void Single3DSound::onStart() {
    source = object()->add<AudioSource>();
    source->loop = false;
    source->spatialBlend = 1;
    source->clip = clip;
    source->maxDistance = maxDist;
    source->dopplerLevel = 1;
    source->play();
}

void Single3DSound::onUpdate() {
    // Relies on the loop being off, since a looping source would keep playing and the object would
    // stay.
    if (!source->isPlaying()) object()->destroy();
}

void Single3DSound::describe(Fields<Single3DSound>& fields) {
    fields.add("clip", &Single3DSound::clip).add("maxDist", &Single3DSound::maxDist);
}

}  // namespace skerry::game
