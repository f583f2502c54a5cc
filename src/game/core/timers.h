#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/system.h"

namespace skerry::game {

/// Counts frame time down, whatever the game speed. It stands still while a scene loads.
struct Countdown : Referent {
    bool repeat = false;
    float intervalSecs = 0;
    float left = 0;  ///< Seconds until it fires.
};

class IFastTimerListener {
public:
    virtual void OnFastTimer(int id) = 0;

protected:
    ~IFastTimerListener() = default;
};

struct FastTimer : Countdown {
    Ref<IFastTimerListener> listener;
    int listenerId = 0;

    void fire() const;
};

/// Timers that call a listener with a number.
class Module_FastTimer : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    /// The one made last.
    // Obvious fault: kept past its unloading it would point at a system that is gone; it empties then instead.
    static inline Ref<Module_FastTimer> Singleton;

    Module_FastTimer() { Singleton = this; }
    void Load() override {}
    void OnUpdate() override;

    /// The result is empty once the timer has ended.
    Ref<FastTimer> CreateTimer(Ref<IFastTimerListener> listener, int listenerId, bool repeat, float interval);
    void DeleteTimer(const IFastTimerListener* listener, int listenerId);

private:
    std::vector<std::unique_ptr<FastTimer>> timers;
};

/// An operation that a component describes, found by its name. Calling it on a dead component does nothing.
struct GameEventHandler {
    Ref<Component> obj;
    const Operation* methodInfo = nullptr;  ///< Null when the component has no such operation.

    static GameEventHandler find(Component& obj, std::string_view name);
    void call(const Argument& args) const;
};

struct GameTimer : Countdown {
    GameEventHandler target;
    Argument args;

    void fire() const { target.call(args); }
};

/// Timers that call an operation by name.
class TimerManager : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static inline Ref<TimerManager> singleton;

    void Load() override;
    void OnUpdate() override;

    /// Empty when the component has no such operation.
    Ref<GameTimer> CreateTimer(Component& obj, std::string_view methodName, bool repeat, float interval,
                               Argument args = {});
    void DeleteTimer(const GameTimer* timer);

private:
    std::vector<std::unique_ptr<GameTimer>> timers;
};

/// Broadcasts by name: an event calls the operation of that name on whoever registered for it.
class EventManager : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    /// The one made last.
    // Obvious fault: kept past its unloading it would point at a system that is gone; it empties then instead.
    static inline Ref<EventManager> Singleton;

    EventManager() { Singleton = this; }
    void Load() override {}

    void RegisterEventHandler(Component& obj, std::string_view eventName);
    void TriggerEvent(std::string_view eventName, const Argument& args = {}) const;

private:
    std::vector<GameEventHandler> handlers;
};

}  // namespace skerry::game
