#pragma once

#include <memory>

#include "game/prelude.h"

namespace skerry::engine {
class AudioSource;
class Sound;
}  // namespace skerry::engine

namespace skerry::game {

/// The engine of a plane or a boat: a loop that starts silent and eases towards the volume wanted.
class EngineDrone {
public:
    float targetVolume = 1;

    /// `range` is in metres.
    void start(Object& craft, const std::shared_ptr<Sound>& sound, float range);
    /// Once a frame.
    void ease();
    void setPitch(float pitch);

private:
    Ref<AudioSource> audioSrc;
};

}  // namespace skerry::game
