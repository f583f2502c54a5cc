#pragma once

#include <array>
#include <list>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace skerry::engine {

/// The scene core's own bookkeeping: who is called in which pass, and what is due when.
class Scheduler {
public:
    using Method = Component::Method;

    static Scheduler& instance();

    /// Puts a component that has just been enabled on the lists that it belongs on.
    void enlist(Component& component);
    void runStarts();
    /// Starts whoever is waiting, then calls one per-frame callback of every running component.
    void runPass(Callback callback);

    void schedule(Component& target, Method method, float delay, float interval);
    /// A null method stands for all of the target's.
    void unschedule(const Component& target, Method method);
    bool isScheduled(const Component& target, Method method) const;
    void runDueCalls();

    TaskId startTask(Component& owner, Task task);
    /// `TaskId::None` stands for all of the owner's.
    void stopTasks(const Component& owner, TaskId id);
    void resumeTasks(Wait::Kind kind);

    void destroyLater(Ref<Referent> objectOrComponent, float delay);
    void runDestructions();
    /// Keeps the memory of something destroyed until the frame ends, as its callbacks may still be on the stack.
    void bury(std::unique_ptr<Referent> remains) { graveyard.push_back(std::move(remains)); }
    void freeBuried();

private:
    struct Pass {
        Callback callback;
        Method method;
        std::vector<Ref<Component>> members;  ///< By execution order, then by arrival.
        std::vector<Ref<Component>> newcomers;
    };
    struct DelayedCall {
        Ref<Component> target;  ///< Emptied to cancel the call.
        Method method;
        double due;
        float interval;  ///< 0 for a single call.
    };
    struct RunningTask {
        Ref<Component> owner;  ///< Emptied to stop the task, which may be the very code that is running.
        Task task;
        TaskId id;
        double due = 0;
        int lastFrame = 0;
    };
    struct Doom {
        Ref<Referent> victim;
        double due;
    };

    static void tidy(Pass& pass);
    static void advance(RunningTask& running);

    std::array<Pass, 4> passes{{
        {kPhysicsStepCallback, &Component::onPhysicsStep},
        {kUpdateCallback, &Component::onUpdate},
        {kLateUpdateCallback, &Component::onLateUpdate},
        {kDebugDrawCallback, &Component::onDebugDraw},
    }};
    std::vector<Ref<Component>> unstarted;
    std::vector<DelayedCall> calls;
    std::list<RunningTask> tasks;
    unsigned lastTaskId = 0;
    std::vector<Doom> doomed;
    std::vector<std::unique_ptr<Referent>> graveyard;
};

/// A stable sort by `kExecutionOrder` that drops the components that are gone.
void sortByExecutionOrder(std::vector<Ref<Component>>& components);

}  // namespace skerry::engine
