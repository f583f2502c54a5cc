/*
 * Keeps time for the sounds of all sources and mixes them for one listener. Starting a voice puts
 * its source on a shared list. Each update moves the ear, offers the audible voices to the device
 * if there is one, advances every listed source, and drops those with no voices left before the
 * device plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"

namespace skerry::engine {
namespace {

constexpr float kSpeedOfSound = 343;
constexpr float kMaxDopplerSpeed = 100;  // Anything faster has been teleported.
constexpr float kPanDistance = 1.5f;     // Nearer sounds move to the middle, where they cannot jump from ear to ear.
constexpr float kInaudible = 0.002f;

std::vector<Ref<AudioSource>> soundingSources;
std::vector<Ref<AudioListener>> listeners;
std::unique_ptr<AudioDevice> device;
// Raised before use, so ids begin at 1; the device takes 0 for a free channel.
int lastVoiceId = 0;

struct Ear {
    Vec3 position;
    Quat rotation;
    Vec3 lastPosition;
} ear;

// The old position is saved first, so that Doppler compares two successive updates. With no
// listener left, the ear stays where it was.
void followListener() {
    std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener || !listener->isRunning(); });
    ear.lastPosition = ear.position;
    if (listeners.empty()) return;
    ear.position = listeners.back()->object()->position();
    ear.rotation = listeners.back()->object()->rotation();
}

float dopplerShift(Vec3 position, Vec3 lastPosition, float level, float seconds) {
    // Also keeps a time step of 0 out of the division below.
    if (level == 0 || seconds == 0) return 1;
    const float recession = (distance(position, ear.position) - distance(lastPosition, ear.lastPosition)) / seconds;
    // At level 1, a source receding at 10 m/s is played at 343 / 353, about 0.97 of its pitch.
    return std::abs(recession) > kMaxDopplerSpeed ? 1 : kSpeedOfSound / (kSpeedOfSound + recession * clamp01(level));
}

Vec3 directionFromEar(Vec3 position) {
    // A source 0.75 m away gives a length of 0.5; from 1.5 m on it is 1.
    return clampLength(conjugate(ear.rotation) * (position - ear.position) / kPanDistance, 1);
}

}  // namespace

void AudioSource::play() {
    // One-shots play on. The old clip voice ends even if the clip is now null.
    std::erase_if(voices, [](const Voice& voice) { return voice.isClip; });
    clipTime = 0;
    start(clip, true, 1);
}

void AudioSource::stop() {
    voices.clear();
    clipTime = 0;
}

void AudioSource::playOneShot(const std::shared_ptr<Sound>& sound, float volumeScale) {
    start(sound, false, volumeScale);
}

float AudioSource::audibilityAt(Vec3 listener) const {
    // With distances of 1 and 150, a listener at 75.5 m is half faded: 0.5 at full spatial blend,
    // 0.75 at a blend of 0.5.
    const float faded = inverseLerp(minDistance, maxDistance, distance(object()->position(), listener));
    return 1 - faded * clamp01(spatialBlend);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::describe(Fields<AudioSource>& fields) {
    fields.add("clip", &AudioSource::clip)
        .add("loop", &AudioSource::loop)
        .add("playOnAwake", &AudioSource::playOnAwake)
        .add("volume", &AudioSource::level)
        .add("pitch", &AudioSource::pitch)
        .add("spatialBlend", &AudioSource::spatialBlend)
        .add("minDistance", &AudioSource::minDistance)
        .add("maxDistance", &AudioSource::maxDistance)
        .add("dopplerLevel", &AudioSource::dopplerLevel)
        .operation("play", &AudioSource::play)
        .operation("stop", &AudioSource::stop);
}

void AudioSource::start(const std::shared_ptr<Sound>& sound, bool isClip, float volumeScale) {
    if (!sound || !isEnabled() || !object()->isActive()) return;
    voices.push_back({.id = ++lastVoiceId, .sound = sound, .isClip = isClip, .volumeScale = volumeScale});
    // After a stop the source stays listed until the next update, so playing again before then
    // must not list it twice.
    if (std::exchange(isListed, true)) return;
    soundingSources.emplace_back(this);
    // The object may have moved since it last sounded, which would otherwise count as speed.
    lastPosition = object()->position();
}

// A looping clip wraps below its length and so is never dropped. At 1.2 s into a clip of 1 s, a
// loop goes on from 0.2, while a single play leaves the clip time at 1 and ends. A negative pitch
// holds the voice still.
void AudioSource::advance(float seconds) {
    for (Voice& voice : voices) {
        voice.time += seconds * std::max(pitch, 0.f);
        if (voice.isClip && loop) voice.time = std::fmod(voice.time, voice.sound->length);
        if (voice.isClip) clipTime = std::min(voice.time, voice.sound->length);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.time >= voice.sound->length; });
    isListed = !voices.empty();
}

void AudioListener::onEnable() {
    listeners.emplace_back(this);
}

void Audio::openDevice() {
    device = AudioDevice::open();
}

void Audio::closeDevice() {
    device.reset();
}

void Audio::update(float seconds) {
    followListener();
    for (const Ref<AudioSource>& source : soundingSources) {
        if (!source) continue;
        if (device) {
            const Vec3 position = source->object()->position();
            const float gain = clamp01(masterVolume) * source->volume() * source->audibilityAt(ear.position);
            const float shift = dopplerShift(position, source->lastPosition, source->dopplerLevel, seconds);
            for (const AudioSource::Voice& voice : source->voices) {
                // Voices too quiet to offer still advance below, so they come back at the right
                // place.
                if (gain * voice.volumeScale < kInaudible) continue;
                // Offered before advancing, so a new voice begins at time 0. A spatial blend of 0
                // shrinks the direction to nothing, which puts the sound in the middle.
                device->offer({.id = voice.id,
                               .sound = voice.sound.get(),
                               .time = voice.time,
                               .loop = voice.isClip && source->loop,
                               .gain = clamp01(gain * voice.volumeScale),
                               .pitch = source->pitch * shift,
                               .direction = directionFromEar(position) * clamp01(source->spatialBlend)});
            }
            source->lastPosition = position;
        }
        source->advance(seconds);
    }
    std::erase_if(soundingSources, [](const Ref<AudioSource>& source) { return !source || !source->isListed; });
    if (device) device->playOffered();
}

}  // namespace skerry::engine
