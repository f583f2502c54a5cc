#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace skerry::engine {

class Sound;

/// The speakers. They have few channels, so each frame they are offered every audible voice and play the loudest.
class AudioDevice {
public:
    struct Voice {
        int id = 0;  ///< The same from frame to frame.
        const Sound* sound = nullptr;
        float time = 0;  ///< Where to begin, should it get a channel now.
        bool loop = false;
        float gain = 1;
        float pitch = 1;
        Vec3 direction;  ///< In the listener's space. Shorter than 1 is nearer the middle.
    };

    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioDevice> open();
    struct Library;
    explicit AudioDevice(std::unique_ptr<Library> opened);
    ~AudioDevice();

    void offer(const Voice& voice) { offered.push_back(voice); }
    void playOffered();

private:
    struct Channel {
        unsigned source = 0;
        int voiceId = 0;  ///< 0 while free.
    };

    /// By the sound's name, as a sound that nobody uses may be freed and later loaded again.
    using Recordings = std::map<std::string, std::vector<float>, std::less<>>;

    void synthesiseInBackground();
    void uploadRecordings();
    void freeUnofferedChannels();
    void play(const Voice& voice);

    std::unique_ptr<Library> library;
    std::vector<Channel> channels;
    std::vector<Voice> offered;
    std::future<Recordings> recordings;
    std::map<std::string, unsigned, std::less<>> buffers;
};

}  // namespace skerry::engine
