#pragma once

namespace skerry::engine {

/// Readies every engine module for `Application::options`. Call it once; `Frame::shutDown` undoes it.
void installEngine();

// Each folder registers its components, content keys and frame hooks in its module.cpp. None opens a window or a
// device.

void installPlatform();
void installInput();
void installAudio();
void installRender();
void installModels();
void installMaps();
void installPhysics();
void installNavigation();
void installAnimation();
void installUi();

}  // namespace skerry::engine
