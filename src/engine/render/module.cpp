/*
 * Registers the rendering components and hooks the window and the particles into the phases of a
 * frame, from following the window's size to closing it at shutdown.
 */
#include "engine/modules.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/terrain.h"
#include "engine/render/window.h"
#include "engine/render/world_text.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace skerry::engine {

void installRender() {
    registerComponents<Atmosphere, Camera, DetailGroup, GrassCover, Light, LineRenderer, MeshRenderer, ParticleSystem,
                       SkinnedMeshRenderer, Terrain, TrailRenderer, WorldText>();
    Frame::add(Phase::Input, Window::followSize);
    // The lambda reads the time step anew on each call; passing it here would freeze its value at
    // installation.
    Frame::add(Phase::Effects, [] { ParticleSystem::advanceAll(Time::delta()); });
    Frame::add(Phase::Draw, Window::draw);
    Frame::add(Phase::Loaded, Window::prepare);
    Frame::add(Phase::Shutdown, Window::close);
}

}  // namespace skerry::engine
