/*
 * Runs the game: `main` declares the options, and `runProgram` parses them before it calls `play`,
 * which runs frames until a quit is requested.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "app/launch.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "game/modules.h"

using namespace skerry;
using namespace skerry::engine;

namespace {

int play() {
    // It needs a name, as an unnamed one would be destroyed before the next line ran.
    const Installation installation(Installation::DefaultData::UserFolder);
    Random::seed(std::random_device()());
    Window::open();
    Audio::openDevice();
    Scenes::load(game::kFirstScene);
    for (FramePacer pacer; !Application::isQuitRequested();) Frame::run(pacer.awaitFrame(), true);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Skerry: fight, build and survive by the sea.", "skerry");
    addLaunchOptions(commandLine);
    return runProgram(commandLine, argc, argv, play);
}
