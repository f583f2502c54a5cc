#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace skerry::game {

/// The scene's bank of shared sounds, and its wind and sea, whose volumes follow the camera's height.
class AudioManager : public Component {
public:
    using Clip = std::shared_ptr<Sound>;

    static inline Ref<AudioManager> singleton;

    /// An object with a 3D `AudioSource`, which characters, boats and planes copy for their own sounds.
    Ref<Object> prefab_chrAudioSrc;

    Clip wind, water;
    Clip pickup_item, drop_item, equip, unequip, hide_weapon, pull_out_weapon, reload, weapon_dry_fire;
    Clip torchSwitch, hammerHit, throwGeneric, soundRope, openGate, magicSpell, brokenMagic;
    Clip jump, jump_hightPitch, damage, died, open_parachute;
    Clip bazooka_shoot, explosion, weapon_granade_explosion, metalHit, fleshHit, destruction_wood;
    Clip movement_default, movement_road, movement_terrain, movement_wood, movement_water;
    Clip landing_default, landing_road, landing_terrain, landing_wood, landing_water;

    Ref<AudioSource> audioWind;
    Ref<AudioSource> audioWater;

    float soundScale = 0.5f;
    float maxDistToWater = 20;      ///< The height over the sea, in metres, at which the wind has taken over.
    float windMinDist = 10;         ///< Away from the sea, the wind grows from this height...
    float windMaxDist = 200;        ///< ...to its full strength at this one.
    float windVolumeScaleTime = 2;  ///< Seconds from one gust to the next.
    float nextWindRandomSoundScale = 0.5f;
    float nextWaterRandomSoundScale = 0.5f;

    void GenerateNewRandomSoundScale();

    void onCreate() override;
    void onUpdate() override;
    static void describe(Fields<AudioManager>& fields);

private:
    Ref<AudioSource> startLoop(std::string name, const Clip& clip);
    void mixSeaAndWind(float heightOverWater);
    void mixWindAlone(float height);
};

/// Plays one sound where its object stands, and then removes the object.
class Single3DSound : public Component {
public:
    /// Set these two before its first frame.
    std::shared_ptr<Sound> clip;
    float maxDist = 150;

    void onStart() override;
    void onUpdate() override;
    static void describe(Fields<Single3DSound>& fields);

private:
    Ref<AudioSource> source;
};

}  // namespace skerry::game
