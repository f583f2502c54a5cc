/*
 * Runs the scene core's callbacks, delayed calls, tasks and destructions from lists that stay
 * valid while the called code changes them. A newly enabled component enters `unstarted` and the
 * newcomers of its passes; a pass, debug drawing apart, first runs the starts, then merges its
 * newcomers and calls its members. Calls and tasks are cancelled by emptying their reference, and
 * the entries are erased later. Buried objects and finished tasks keep their memory until
 * `freeBuried`.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

/// Frame lengths do not add up exactly; without this a wait of whole frames would often take one more.
constexpr double kClockSlack = 1e-5;

bool isDue(double moment) {
    return moment <= Time::preciseNow() + kClockSlack;
}

}  // namespace

void sortByExecutionOrder(std::vector<Ref<Component>>& components) {
    // The gone must leave first, as the sort looks through every reference for its type.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    std::ranges::stable_sort(components, {},
                             [](const Ref<Component>& component) { return component->type().executionOrder; });
}

Scheduler& Scheduler::instance() {
    static auto& scheduler = *new Scheduler;  // Never destroyed: what it holds must not outlive other statics.
    return scheduler;
}

void Scheduler::enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(&component);
    // A component that was disabled and enabled again before `tidy` ran still has its bits set, so
    // it does not enter a pass twice.
    const int missing = component.type().callbacks & ~component.listedFor;
    for (Pass& pass : passes) {
        if (missing & pass.callback) pass.newcomers.emplace_back(&component);
    }
    component.listedFor = component.type().callbacks;
}

void Scheduler::runStarts() {
    while (!unstarted.empty()) {
        // An `onStart` may enable more components; they land in the emptied list and form the next
        // batch.
        auto batch = std::exchange(unstarted, {});
        sortByExecutionOrder(batch);
        for (Component* component : batch) {
            // A component enabled twice before its start is in the batch twice, and `started` lets
            // it through once. One that is disabled by now is dropped; `enlist` adds it again when
            // it is next enabled.
            if (!component || !component->running || component->started) continue;
            component->started = true;
            guarded(component, [&] { component->onStart(); });
        }
    }
}

void Scheduler::tidy(Pass& pass) {
    const bool grows = !pass.newcomers.empty();
    pass.members.insert(pass.members.end(), pass.newcomers.begin(), pass.newcomers.end());
    pass.newcomers.clear();
    std::erase_if(pass.members, [&](Component* component) {
        // Without clearing the bit, `enlist` would take the component for listed and never add it
        // again.
        if (component && !component->running) component->listedFor &= ~pass.callback;
        return !component || !component->running;
    });
    // Erasing keeps the order, so only newcomers call for a sort.
    if (grows) sortByExecutionOrder(pass.members);
}

void Scheduler::runPass(Callback callback) {
    // Drawing is optional, so it must not decide when anything starts.
    if (callback != kDebugDrawCallback) runStarts();
    Pass& pass = *std::ranges::find(passes, callback, &Pass::callback);
    tidy(pass);
    // Components enabled by a callback go to `newcomers`, so `enlist` does not disturb this loop.
    // Each member is checked at its turn, as an earlier callback may have disabled or destroyed
    // it.
    for (Component* component : pass.members) {
        if (component && component->running && component->started)
            guarded(component, [&] { (component->*pass.method)(); });
    }
}

void Scheduler::schedule(Component& target, Method method, float delay, float interval) {
    calls.push_back({&target, method, Time::preciseNow() + delay, interval});
}

void Scheduler::unschedule(const Component& target, Method method) {
    for (DelayedCall& call : calls) {
        // Only emptied, not erased, as `runDueCalls` may be holding indices into the list.
        if (call.target == &target && (!method || call.method == method)) call.target = nullptr;
    }
}

bool Scheduler::isScheduled(const Component& target, Method method) const {
    return std::ranges::any_of(
        calls, [&](const DelayedCall& call) { return call.target == &target && call.method == method; });
}

void Scheduler::runDueCalls() {
    std::erase_if(calls, [](const DelayedCall& call) { return !call.target; });
    // Picked before any method runs, so a call that a method adds waits for the next run, even
    // without a delay.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (isDue(calls[i].due)) due.push_back(i);
    }
    std::ranges::stable_sort(due, {}, [&](std::size_t i) { return calls[i].due; });

    for (const std::size_t i : due) {
        // A copy, as the method may schedule more and so move the vector's storage.
        const DelayedCall call = calls[i];
        if (!call.target) continue;
        if (call.interval > 0) {
            // Missed repeats are not made up in a burst. With an interval of 0.5, a call due at
            // 10.0 moves to 10.5 when run at 10.1, but to 12.0 when run at 12.0.
            calls[i].due = std::max(call.due + call.interval, Time::preciseNow());
        } else {
            // Emptied before the call, so that the method may schedule itself anew and
            // `isScheduled` no longer counts this one.
            calls[i].target = nullptr;
        }
        guarded(call.target, [&] { (call.target.get()->*call.method)(); });
    }
}

TaskId Scheduler::startTask(Component& owner, Task task) {
    const TaskId id{++lastTaskId};
    tasks.push_back({&owner, std::move(task), id});
    // The first part runs right here, so the task may be over before its id is returned. The list
    // keeps this entry in place if that part starts further tasks.
    advance(tasks.back());
    return id;
}

void Scheduler::stopTasks(const Component& owner, TaskId id) {
    for (RunningTask& running : tasks) {
        if (running.owner == &owner && (id == TaskId::None || running.id == id)) running.owner = nullptr;
    }
}

void Scheduler::advance(RunningTask& running) {
    // Starts as true, so a step that throws leaves it so and the failed task counts as over.
    bool ended = true;
    guarded(running.owner, [&] { ended = running.task.step(); });
    if (ended) {
        running.owner = nullptr;
        return;
    }
    running.due = Time::preciseNow() + running.task.waitingFor().seconds;
    running.lastFrame = Time::frame();
}

void Scheduler::resumeTasks(Wait::Kind kind) {
    for (RunningTask& running : tasks) {
        if (!running.owner || running.task.waitingFor().kind != kind) continue;
        // A task that last ran in frame 7 waits for frame 8 at least, even if its wait is 0
        // seconds.
        if (kind == Wait::Kind::EndOfFrame || (running.lastFrame < Time::frame() && isDue(running.due)))
            advance(running);
    }
}

void Scheduler::destroyLater(Ref<Referent> objectOrComponent, float delay) {
    doomed.push_back({objectOrComponent, Time::preciseNow() + delay});
}

void Scheduler::runDestructions() {
    // Destroy callbacks may doom more, so the list grows under this loop.
    for (std::size_t i = 0; i < doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!isDue(doomed[i].due)) continue;
        // A copy, as `destroyNow` may doom more and so move the storage.
        const Ref<Referent> victim = doomed[i].victim;
        if (const auto object = victim.as<Object>()) object->destroyNow();
        if (const auto component = victim.as<Component>()) component->destroyNow();
    }
    std::erase_if(doomed, [](const Doom& doom) { return !doom.victim; });
}

// Tasks go first, so that whatever their frames bury is freed in this call too. The graveyard is
// moved out before it is freed, as destructors may bury more, and the loop ends when none did.
void Scheduler::freeBuried() {
    tasks.remove_if([](const RunningTask& running) { return !running.owner; });
    while (!graveyard.empty()) std::exchange(graveyard, {});
}

}  // namespace skerry::engine
