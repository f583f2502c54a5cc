#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/fields.h"
#include "engine/scene/task.h"

namespace skerry::engine {

class Collider;
class Component;
class Object;
struct Contact;
struct ControllerHit;

/// The callbacks whose absence the engine takes advantage of.
enum Callback : std::uint8_t {
    kPhysicsStepCallback = 1,
    kUpdateCallback = 2,
    kLateUpdateCallback = 4,
    kDebugDrawCallback = 8,
    kTriggerCallback = 16,  ///< Any of the three.
    kContactCallback = 32,  ///< Any of the three.
};

/// What the engine knows of one component class.
struct ComponentType {
    const std::type_info& id;
    std::string name;  ///< What content calls the class.
    std::unique_ptr<Component> (*create)();
    const FieldTable* (*fields)();  ///< Null when the class describes none.
    std::uint8_t callbacks;
    int executionOrder;
};

/// A behaviour attached to an object. A subclass overrides the callbacks that it needs, and may declare
///
///     static void describe(Fields<Subclass>& fields);   // what content may set and bind; what a copy keeps
///     static constexpr int kExecutionOrder = -10;       // lower runs earlier in each pass
///     static constexpr std::string_view kContentName = "old__name";  // when content knows it by another name
class Component : public Referent {
public:
    static constexpr int kExecutionOrder = 0;

    /// Never null, but not yet set in the constructor.
    Object* object() const { return owner; }
    const ComponentType& type() const { return *componentType; }
    /// The name content knows the class by: as a rule the class name without its namespace.
    std::string typeName() const;

    bool isEnabled() const { return enabled; }
    /// Calls `onEnable` or `onDisable` at once when the object is active.
    void setEnabled(bool on);
    /// Enabled, on an active object.
    bool isRunning() const { return running; }

    /// Removes this component at the frame's end.
    void destroy();
    void destroyNow();

    /// Shorthands for the same look-ups on the object.
    template <class T>
    Ref<T> get() const;
    template <class T>
    Ref<T> getInChildren(bool inactiveToo = false) const;
    template <class T>
    Ref<T> getInParent() const;

    /// Delayed calls stack, run on while the object is inactive, and end with the component.
    template <class T>
    void callAfter(float seconds, void (T::*method)()) {
        schedule(static_cast<Method>(method), seconds, 0);
    }
    template <class T>
    void callEvery(float firstAfter, float interval, void (T::*method)()) {
        schedule(static_cast<Method>(method), firstAfter, interval);
    }
    template <class T>
    void cancelCalls(void (T::*method)()) {
        unschedule(static_cast<Method>(method));
    }
    void cancelCalls() { unschedule(nullptr); }
    template <class T>
    bool isCallPending(void (T::*method)()) const {
        return isScheduled(static_cast<Method>(method));
    }

    /// Runs the task's first step at once. Tasks stop when the object is deactivated, and do not start on an
    /// inactive one.
    TaskId startTask(Task task);
    void stopTask(TaskId id);
    void stopTasks();

    /// Once, when the object is first active, even if this component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update, never while disabled.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    /// After agents and animation have moved.
    virtual void onLateUpdate() {}
    /// The place for debug overlays; called only in frames that are drawn.
    virtual void onDebugDraw() {}
    virtual void onDisable() {}
    /// Only after an `onCreate`. References to the object and its components still hold.
    virtual void onDestroy() {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onContactEnter(const Contact& /*contact*/) {}
    virtual void onContactStay(const Contact& /*contact*/) {}
    virtual void onContactExit(const Contact& /*contact*/) {}
    virtual void onControllerHit(const ControllerHit& /*hit*/) {}
    virtual void onJointBreak(float /*force*/) {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    /// When `Object::add` attaches this from code, before `onCreate`: the place to fit defaults to the object.
    virtual void onAdded() {}
    /// While content is built, after this component's fields are read (references come later) and before its children
    /// and later siblings exist. Copies do not get it.
    virtual void onLoaded() {}

private:
    friend class Object;
    friend class Scheduler;
    using Method = void (Component::*)();

    void schedule(Method method, float delay, float interval);
    void unschedule(Method method);
    bool isScheduled(Method method) const;
    void refresh();
    void finish();

    Object* owner = nullptr;
    const ComponentType* componentType = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool hasTasks = false;
    std::uint8_t listedFor = 0;  ///< The `Callback` passes whose lists hold this component.
};

/// Without its namespace.
std::string className(const std::type_info& id);

namespace detail {

// A callback that the class leaves alone still has the type of a member of `Component`.
template <class Result, class... Args>
void inherited(Result (Component::*)(Args...));
#define SKERRY_OVERRIDES(method) (!requires { inherited(&T::method); })

template <class T>
constexpr std::uint8_t callbacksOf() {
    const bool trigger =
        SKERRY_OVERRIDES(onTriggerEnter) || SKERRY_OVERRIDES(onTriggerStay) || SKERRY_OVERRIDES(onTriggerExit);
    const bool contact =
        SKERRY_OVERRIDES(onContactEnter) || SKERRY_OVERRIDES(onContactStay) || SKERRY_OVERRIDES(onContactExit);
    return (SKERRY_OVERRIDES(onPhysicsStep) ? kPhysicsStepCallback : 0) |
           (SKERRY_OVERRIDES(onUpdate) ? kUpdateCallback : 0) |
           (SKERRY_OVERRIDES(onLateUpdate) ? kLateUpdateCallback : 0) |
           (SKERRY_OVERRIDES(onDebugDraw) ? kDebugDrawCallback : 0) | (trigger ? kTriggerCallback : 0) |
           (contact ? kContactCallback : 0);
}

#undef SKERRY_OVERRIDES

/// The class whose `describe` serves a type: the type itself, or the base that it inherits the function from.
template <class Described>
Described* describedBy(void (*)(Fields<Described>&));

template <class T>
const FieldTable* componentFields() {
    if constexpr (requires { describedBy(&T::describe); }) {
        return &fieldTableOf<std::remove_pointer_t<decltype(describedBy(&T::describe))>>();
    } else {
        return nullptr;
    }
}

template <class T>
std::string contentName() {
    if constexpr (requires { T::kContentName; }) {
        return std::string(T::kContentName);
    } else {
        return className(typeid(T));
    }
}

}  // namespace detail

template <std::derived_from<Component> T>
const ComponentType& componentTypeOf() {
    static const ComponentType type{typeid(T),
                                    detail::contentName<T>(),
                                    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                    &detail::componentFields<T>,
                                    detail::callbacksOf<T>(),
                                    T::kExecutionOrder};
    return type;
}

/// Lets content name the classes, each by its own name (or its `kContentName`).
void registerComponent(const ComponentType& type);
template <class... Types>
void registerComponents() {
    (registerComponent(componentTypeOf<Types>()), ...);
}
/// Null for a name that was not registered.
const ComponentType* findComponentType(std::string_view name);

}  // namespace skerry::engine
