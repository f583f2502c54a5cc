/*
 * Gives a craft a looping engine sound that starts silent and nears targetVolume with each call of
 * ease(). Without an AudioManager no source is made, and the other calls then do nothing.
 */
#include "game/modes/raids/engine_drone.h"

#include "engine/audio/audio_source.h"
#include "game/core/sound/audio_manager.h"

namespace skerry::game {

void EngineDrone::start(Object& craft, const std::shared_ptr<Sound>& sound, float range) {
    if (!AudioManager::singleton) return;
    const Ref<Object> speaker = instantiate(AudioManager::singleton->prefab_chrAudioSrc, &craft);
    speaker->name = "audio";
    audioSrc = speaker->get<AudioSource>();
    audioSrc->clip = sound;
    audioSrc->loop = true;
    audioSrc->spatialBlend = 1;
    audioSrc->pitch = 0.75f;
    audioSrc->maxDistance = range;
    audioSrc->setVolume(0);
    audioSrc->play();
}

void EngineDrone::ease() {
    // Closes 0.5% of the gap per call: from 0 towards 0.75, the first step gives 0.00375.
    if (audioSrc) audioSrc->setVolume(lerp(audioSrc->volume(), targetVolume, 0.005f));
}

void EngineDrone::setPitch(float pitch) {
    if (audioSrc) audioSrc->pitch = pitch;
}

}  // namespace skerry::game
