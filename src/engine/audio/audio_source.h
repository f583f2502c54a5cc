#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace skerry::engine {

/// Plays its clip, and any number of one-shots over it, from its object. All of it keeps engine time and so behaves
/// the same with no sound device. Disabling the source silences it.
class AudioSource : public Component {
public:
    std::shared_ptr<Sound> clip;
    bool loop = false;
    bool playOnAwake = false;  ///< Play the clip whenever the source is enabled.
    float pitch = 1;           ///< A factor on the playing speed.
    float spatialBlend = 1;    ///< 0 is heard alike everywhere; 1 comes from the object.
    float minDistance = 1;     ///< Full volume up to here, in metres, fading in a line...
    float maxDistance = 150;   ///< ...to none here.
    float dopplerLevel = 0;

    /// Content may give any number; what is heard is clamped to 0..1.
    float volume() const { return clamp01(level); }
    /// Clamped to 0..1.
    void setVolume(float volume) { level = clamp01(volume); }

    /// Starts the clip from its beginning.
    void play();
    /// Silences the clip and the one-shots.
    void stop();
    /// Null is ignored.
    void playOneShot(const std::shared_ptr<Sound>& sound, float volumeScale = 1);
    /// Whether the clip or a one-shot is sounding.
    bool isPlaying() const { return !voices.empty(); }
    /// Seconds into the clip. It stays at the clip's length once that has played to its end.
    float time() const { return clipTime; }

    /// The share of its volume that reaches a listener there.
    float audibilityAt(Vec3 listener) const;

    void onEnable() override;
    void onDisable() override { stop(); }

    static void describe(Fields<AudioSource>& fields);

private:
    friend class Audio;

    struct Voice {
        int id = 0;
        std::shared_ptr<Sound> sound;
        bool isClip = false;
        float volumeScale = 1;
        float time = 0;
    };

    void start(const std::shared_ptr<Sound>& sound, bool isClip, float volumeScale);
    void advance(float seconds);

    float level = 1;
    float clipTime = 0;
    std::vector<Voice> voices;
    bool isListed = false;
    Vec3 lastPosition;
};

/// Sounds are heard from the one that was enabled last.
class AudioListener : public Component {
public:
    void onEnable() override;
};

/// The mix of all sources.
class Audio {
public:
    static inline float masterVolume = 1;

    /// Makes the mix heard, if there is a sound device. Until then the game runs silently.
    static void openDevice();
    static void closeDevice();
    /// Moves every sound on, and hands the loudest ones to the device.
    static void update(float seconds);
};

}  // namespace skerry::engine
