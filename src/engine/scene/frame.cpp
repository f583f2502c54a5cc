/*
 * Runs the frame: the hooks that modules added for a phase and the scheduler's passes take their
 * turns in one fixed order. `run` advances the clocks first, then goes from input through starts,
 * physics and updates to drawing, and leaves destruction and scene requests to the end, when the
 * frame's callbacks are through with the objects. Hooks run under `guarded`, so one that throws is
 * logged and the next still runs.
 */
#include "engine/scene/frame.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/base/asset_caches.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

// `Phase::Shutdown` sizes the array and must stay the last phase. A deque keeps its elements in
// place while a running hook adds another, which a vector would not.
std::deque<std::function<void()>>& hooksOf(Phase phase) {
    static std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Shutdown) + 1> hooks;
    return hooks[static_cast<int>(phase)];
}

void runHooks(Phase phase) {
    const auto& hooks = hooksOf(phase);
    // By index, as a hook may add another behind it.
    for (std::size_t i = 0; i < hooks.size(); ++i) guarded(nullptr, hooks[i]);  // NOLINT(modernize-loop-convert)
}

}  // namespace

void Frame::add(Phase phase, std::function<void()> hook) {
    hooksOf(phase).push_back(std::move(hook));
}

void Frame::run(float realSeconds, bool draw) {
    Scheduler& scheduler = Scheduler::instance();
    // A negative scale counts as 0: engine time stands still while `realElapsed` goes on.
    const float seconds = realSeconds * std::max(Time::timeScale, 0.f);
    Time::realElapsed += realSeconds;
    ++Time::frameNumber;
    Time::elapsed += seconds;
    Time::currentDelta = seconds;

    runHooks(Phase::Input);
    runHooks(Phase::Interface);
    scheduler.runStarts();

    Time::currentDelta = Time::kPhysicsStep;
    // The remainder carries over to the next frame. With a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01; a short frame may run none.
    for (Time::unstepped += seconds; Time::unstepped >= Time::kPhysicsStep; Time::unstepped -= Time::kPhysicsStep) {
        runHooks(Phase::BeforePhysicsStep);
        scheduler.runPass(kPhysicsStepCallback);
        runHooks(Phase::PhysicsStep);
    }
    Time::currentDelta = seconds;
    runHooks(Phase::AfterPhysics);

    scheduler.runPass(kUpdateCallback);
    scheduler.runDueCalls();
    scheduler.resumeTasks(Wait::Kind::Time);
    runHooks(Phase::Agents);
    runHooks(Phase::Animation);
    scheduler.runPass(kLateUpdateCallback);
    runHooks(Phase::Effects);
    runHooks(Phase::Layout);
    if (draw) runHooks(Phase::Draw);

    scheduler.resumeTasks(Wait::Kind::EndOfFrame);
    scheduler.runDestructions();
    if (Scenes::carryOutRequests()) runHooks(Phase::Loaded);
    scheduler.freeBuried();
    AssetCaches::carryOutRequest();
}

void Frame::drawDebugOverlays() {
    Scheduler::instance().runPass(kDebugDrawCallback);
}

void Frame::shutDown() {
    Scenes::clear();
    for (auto& hooks = hooksOf(Phase::Shutdown); !hooks.empty(); hooks.pop_back()) guarded(nullptr, hooks.back());
}

void reportException(const Component* culprit) {
    LogLine line{LogKind::Exception, "unknown exception", {}};
    try {
        // Rethrows the exception being handled to learn its type, so this may be called only from
        // within a catch block.
        throw;
    } catch (const std::exception& error) {
        line.message = error.what();
    } catch (...) {
        line.message = "unknown exception";  // Nothing more can be said of it.
    }
    if (culprit) line.stack = format("{} on {}", culprit->typeName(), culprit->object()->path());
    Log::write(line);
}

}  // namespace skerry::engine
