/*
 * Plays offered voices through OpenAL on a fixed set of sources. Each round uploads the recordings
 * if they are still pending, keeps the loudest voices, frees the channels of voices no longer
 * offered, and then updates or starts the rest. A voice holds on to its channel by its id.
 * Synthesis runs on another thread, which makes no OpenAL calls.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/sound.h"
#include "engine/base/log.h"

namespace skerry::engine {
namespace {

constexpr std::size_t kChannelCount = 48;
constexpr float kHeadroom = 0.7f;  // Leaves room for several shots at once before the library's limiter steps in.
constexpr float kMinPitch = 0.01f;

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it was made on.
struct AudioDevice::Library {
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{
        device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext};
};

std::unique_ptr<AudioDevice> AudioDevice::open() {
    auto library = std::make_unique<Library>();
    if (library->context && alcMakeContextCurrent(library->context.get())) {
        return std::make_unique<AudioDevice>(std::move(library));
    }
    Log::info("There is no sound device; playing silently");
    return nullptr;
}

AudioDevice::AudioDevice(std::unique_ptr<Library> opened) : library(std::move(opened)), channels(kChannelCount) {
    // Voices arrive with distance already worked into their gain, so the library must not fade
    // them again.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kHeadroom);
    for (Channel& channel : channels) alGenSources(1, &channel.source);
    synthesiseInBackground();
}

// Sources go before buffers, as OpenAL refuses to delete a buffer that a source still holds.
AudioDevice::~AudioDevice() {
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::playOffered() {
    // The future is valid until its result is taken, so this happens once. The first round with a
    // voice waits here if synthesis is still running.
    if (recordings.valid() && !offered.empty()) uploadRecordings();
    if (offered.size() > channels.size()) {
        std::ranges::sort(offered, std::greater(), &Voice::gain);
        offered.resize(channels.size());
    }
    // Must come before playing: with no more voices than channels and the stale ones freed, each
    // new voice finds a free channel.
    freeUnofferedChannels();
    for (const Voice& voice : offered) play(voice);
    offered.clear();
}

void AudioDevice::freeUnofferedChannels() {
    for (Channel& channel : channels) {
        if (channel.voiceId == 0 || std::ranges::count(offered, channel.voiceId, &Voice::id) > 0) continue;
        alSourceStop(channel.source);
        channel.voiceId = 0;
    }
}

void AudioDevice::play(const Voice& voice) {
    auto channel = std::ranges::find(channels, voice.id, &Channel::voiceId);
    const bool isNew = channel == channels.end();
    if (isNew) channel = std::ranges::find(channels, 0, &Channel::voiceId);

    const ALuint source = channel->source;
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, std::max(voice.pitch, kMinPitch));
    alSourcei(source, AL_LOOPING, voice.loop);
    // The library's space is right-handed, and it narrows a sound's direction inside the sound's radius.
    alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    // A direction of length 0.25 gets a radius of 0.75; from length 1 on the radius is 0.
    alSourcef(source, AL_SOURCE_RADIUS, 1 - std::min(length(voice.direction), 1.f));
    // A voice that already has its channel plays on; setting its buffer and offset again would
    // restart it.
    if (!isNew) return;

    channel->voiceId = voice.id;
    const auto buffer = buffers.find(voice.sound->name);
    alSourcei(source, AL_BUFFER, buffer == buffers.end() ? 0 : static_cast<ALint>(buffer->second));
    // A voice that was outranked for its first two seconds comes in two seconds into the sound.
    alSourcef(source, AL_SEC_OFFSET, voice.time);
    alSourcePlay(source);
}

// One by one as they are first heard, the longer sounds would each cost several frames.
void AudioDevice::synthesiseInBackground() {
    // The task holds the sounds, so that none is freed while it reads their recipes.
    std::vector<std::shared_ptr<const Sound>> wanted;
    for (const std::string& name : Sound::names()) wanted.push_back(Sound::load(name));
    recordings = std::async(std::launch::async, [sounds = std::move(wanted)]() mutable {
        Recordings all;
        for (const auto& sound : sounds) all[sound->name] = synthesise(sound->recipe);
        sounds.clear();
        return all;
    });
}

void AudioDevice::uploadRecordings() {
    for (const auto& [name, samples] : recordings.get()) {
        unsigned& buffer = buffers[name];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), kSampleRate);
    }
}

}  // namespace skerry::engine
