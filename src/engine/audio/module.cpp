/*
 * Registers the sound components, updates the mix by the frame's time step, and closes the device
 * at shutdown.
 */
#include "engine/audio/audio_source.h"
#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace skerry::engine {

void installAudio() {
    registerComponents<AudioSource, AudioListener>();
    Frame::add(Phase::Effects, [] { Audio::update(Time::delta()); });
    Frame::add(Phase::Shutdown, Audio::closeDevice);
}

}  // namespace skerry::engine
