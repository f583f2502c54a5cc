/*
 * Installs the engine when the first world is made and keeps it for the worlds that follow, while
 * each destructor empties the scenes and turns the errors still collected into test failures. The
 * waiting methods all advance the game through step, in frames of the shortest length.
 */
#include "support/test_world.h"

#include <thread>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"

namespace skerry {

using namespace engine;

namespace {

std::optional<Installation> installation;

/// Takes the engine down after the last test, while every static object still stands.
class Uninstaller : public testing::Environment {
public:
    void TearDown() override { installation.reset(); }
};

[[maybe_unused]] const testing::Environment* const uninstaller = testing::AddGlobalTestEnvironment(new Uninstaller);

}  // namespace

TestWorld::TestWorld() {
    // Attached before the installation, so errors logged while installing count too. It captures
    // this, so the destructor has to detach it.
    logReceiver = Log::addReceiver([this](const LogLine& line) {
        if (line.kind >= LogKind::Error) errors.push_back(line.message);
    });
    if (!installation) {
        Content::addRoot(Content::root().parent_path() / "tests" / "content");
        Time::simulate();
        installation.emplace(Installation::DefaultData::Temporary);
    }
    Random::seed(1);
}

TestWorld::~TestWorld() {
    // Fingers and keys a test leaves down would otherwise still be down in the next one.
    Input::send(FocusLostEvent{});
    // Cleared while the receiver is still attached, so that errors logged as objects go away also
    // fail the test.
    Scenes::clear();
    Log::removeReceiver(logReceiver);
    for (const std::string& error : errors) ADD_FAILURE() << "logged an error: " << error;
}

Ref<Object> TestWorld::spawn(std::string_view description) {
    return buildObject(Node::parse(description, "test"));
}

void TestWorld::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Frame::run(FramePacer::kShortestFrame);
}

void TestWorld::run(float seconds) {
    // Rounds to whole frames: 0.5 s gives 30, and less than half a frame gives none.
    step(roundToInt(seconds / FramePacer::kShortestFrame));
}

bool TestWorld::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // step, even with zero seconds.
    for (const double end = Time::preciseNow() + seconds; !condition(); step()) {
        if (Time::preciseNow() >= end) return false;
    }
    return true;
}

bool TestWorld::runUntilDoneElsewhere(const std::function<bool()>& condition, std::chrono::seconds patience) {
    for (const auto end = std::chrono::steady_clock::now() + patience; !condition(); step()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace skerry
