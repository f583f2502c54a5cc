/*
 * Runs timers that call a listener or a named operation, and broadcasts events to operations by
 * name. Both timer systems own their timers through unique pointers and share the templates below
 * for adding, removing and ticking. GameEventHandler looks an operation up once, when a timer is
 * created or a handler registered, and the stored result is used for each later call.
 */
#include "game/core/timers.h"

#include "engine/scene/frame.h"
#include "game/core/core.h"

namespace skerry::game {
namespace {

template <class Timer>
using Timers = std::vector<std::unique_ptr<Timer>>;

template <class Timer>
Timer& addTimer(Timers<Timer>& timers, bool repeat, float interval) {
    // Each timer is allocated separately, so this reference stays good when the vector grows.
    Timer& timer = *timers.emplace_back(std::make_unique<Timer>());
    timer.repeat = repeat;
    timer.intervalSecs = timer.left = interval;
    return timer;
}

template <class Timer>
void removeTimer(Timers<Timer>& timers, const Timer* timer) {
    std::erase_if(timers, [timer](const auto& held) { return held.get() == timer; });
}

/// Newest first, each timer counted down and fired in its turn. Timers that a call creates begin in the next frame;
/// one that a call deletes is passed over.
template <class Timer>
void tick(Timers<Timer>& timers) {
    for (std::size_t i = timers.size(); i-- > 0;) {
        // A call may have shortened the list. If the timer at 2 deletes itself and the one at 1,
        // index 1 is skipped and 0 still runs.
        if (i >= timers.size()) continue;
        // This reference empties if the call deletes the timer, which is what the checks after the
        // call rely on.
        const Ref<Timer> timer = timers[i].get();
        timer->left -= Time::delta();
        if (timer->left > 0) continue;
        guarded(nullptr, [&] { timer->fire(); });
        if (timer && timer->repeat) {
            // Time overrun is dropped: a one-second timer that fires at -0.25 starts again from 1,
            // not 0.75, and fires at most once a frame.
            timer->left = timer->intervalSecs;
        } else if (timer) {
            // Removal goes by address, since the call may have shifted positions and made the
            // index stale.
            removeTimer(timers, timer.get());
        }
    }
}

}  // namespace

void FastTimer::fire() const {
    // Obvious fault: a listener that has been destroyed can't be called; its timer ends all the same.
    if (listener) listener->OnFastTimer(listenerId);
}

void Module_FastTimer::OnUpdate() {
    tick(timers);
}

Ref<FastTimer> Module_FastTimer::CreateTimer(Ref<IFastTimerListener> listener, int listenerId, bool repeat,
                                             float interval) {
    FastTimer& timer = addTimer(timers, repeat, interval);
    timer.listener = listener;
    timer.listenerId = listenerId;
    return &timer;
}

void Module_FastTimer::DeleteTimer(const IFastTimerListener* listener, int listenerId) {
    // Only the earliest match goes; others with the same listener and number keep running.
    const auto found = std::ranges::find_if(timers, [&](const auto& timer) {
        return timer->listener.get() == listener && timer->listenerId == listenerId;
    });
    if (found != timers.end()) timers.erase(found);
}

GameEventHandler GameEventHandler::find(Component& obj, std::string_view name) {
    const FieldTable* fields = obj.type().fields();
    return {&obj, fields ? fields->findOperation(name) : nullptr};
}

void GameEventHandler::call(const Argument& args) const {
    // Only the component is checked here, so a handler must have a found operation before it is
    // kept, as CreateTimer and RegisterEventHandler ensure.
    if (obj) methodInfo->call(obj->type().fields()->self(*obj), args);
}

void TimerManager::Load() {
    ISystem::Load();
    singleton = this;
}

void TimerManager::OnUpdate() {
    tick(timers);
}

Ref<GameTimer> TimerManager::CreateTimer(Component& obj, std::string_view methodName, bool repeat, float interval,
                                         Argument args) {
    const GameEventHandler target = GameEventHandler::find(obj, methodName);
    if (!target.methodInfo) {
        Core::DebugLog("TimerManager: CreateTimer(): methodInfo error");
        return nullptr;
    }
    GameTimer& timer = addTimer(timers, repeat, interval);
    timer.target = target;
    timer.args = std::move(args);
    return &timer;
}

void TimerManager::DeleteTimer(const GameTimer* timer) {
    removeTimer(timers, timer);
}

void EventManager::RegisterEventHandler(Component& obj, std::string_view eventName) {
    const GameEventHandler handler = GameEventHandler::find(obj, eventName);
    // Repeats aren't filtered out: a component registered twice for an event is called twice.
    if (handler.methodInfo) handlers.push_back(handler);
}

void EventManager::TriggerEvent(std::string_view eventName, const Argument& args) const {
    // Looping over a copy lets a called operation register more handlers without upsetting the
    // loop; those first hear the next event.
    for (const GameEventHandler& handler : std::vector(handlers)) {
        if (handler.methodInfo->name == eventName) handler.call(args);
    }
}

}  // namespace skerry::game
