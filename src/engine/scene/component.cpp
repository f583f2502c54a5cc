/*
 * Runs the life of a component and keeps the register of component classes by name. Changes of
 * state go through `refresh`, which compares what is wanted with what is so and calls only the
 * callbacks that are due: create once, then enable and disable in turn, and destroy last. Timers
 * and tasks are handed on to the Scheduler.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/scene/frame.h"
#include "engine/scene/scheduler.h"

namespace skerry::engine {
namespace {

std::map<std::string, const ComponentType*, std::less<>>& registeredTypes() {
    // Built at first use, so classes can register during static initialisation in any order. It
    // holds bare pointers, so each ComponentType must outlive it.
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

std::string className(const std::type_info& id) {
    // `__cxa_demangle` allocates with malloc, so the result must go back through free. On failure
    // it is null and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string_view name = full ? full.get() : id.name();
    return std::string(name.substr(name.rfind(':') + 1));
}

void registerComponent(const ComponentType& type) {
    const auto [entry, added] = registeredTypes().emplace(type.name, &type);
    // Registering the same type twice does no harm; only a different one under a taken name
    // throws.
    if (entry->second != &type) throw std::logic_error("two component classes are named " + entry->first);
}

const ComponentType* findComponentType(std::string_view name) {
    const auto entry = registeredTypes().find(name);
    return entry == registeredTypes().end() ? nullptr : entry->second;
}

std::string Component::typeName() const {
    return componentType->name;
}

void Component::setEnabled(bool on) {
    enabled = on;
    refresh();
}

// Any callback may change the object's state again, so each step looks afresh at what is wanted.
void Component::refresh() {
    if (owner->active && !created && !dying) {
        // Set before the callback, so that a refresh from inside `onCreate` does not create it
        // again.
        created = true;
        guarded(this, [this] { onCreate(); });
    }
    // Only an inactive owner stops tasks; disabling the component leaves them running.
    if (hasTasks && !owner->active) stopTasks();

    const bool wanted = enabled && owner->active && !dying;
    if (wanted == running) return;
    // Also set first: a callback that flips the state again starts a nested refresh, which must
    // see the new value.
    running = wanted;
    if (running) Scheduler::instance().enlist(*this);
    guarded(this, [this] { running ? onEnable() : onDisable(); });
}

void Component::finish() {
    // The first call marks it as dying, which makes `refresh` disable it, so `onDisable` comes
    // before `onDestroy`. Later calls do nothing.
    if (std::exchange(dying, true)) return;
    refresh();
    if (created) guarded(this, [this] { onDestroy(); });
}

void Component::destroy() {
    Scheduler::instance().destroyLater(this, 0);
}

void Component::destroyNow() {
    if (dying) return;
    finish();
    expire();
    // Looked up only after the callbacks, which may have changed the list.
    const auto slot = std::ranges::find(owner->attached, this, &std::unique_ptr<Component>::get);
    // Ownership passes on before the erase, which then removes an empty slot. The next line still
    // reads `owner`, so the Scheduler must not delete the component at once.
    Scheduler::instance().bury(std::move(*slot));
    owner->attached.erase(slot);
}

void Component::schedule(Method method, float delay, float interval) {
    Scheduler::instance().schedule(*this, method, delay, interval);
}

void Component::unschedule(Method method) {
    Scheduler::instance().unschedule(*this, method);
}

bool Component::isScheduled(Method method) const {
    return Scheduler::instance().isScheduled(*this, method);
}

TaskId Component::startTask(Task task) {
    if (!owner->active) return TaskId::None;
    hasTasks = true;
    return Scheduler::instance().startTask(*this, std::move(task));
}

void Component::stopTask(TaskId id) {
    // None would mean all tasks to the Scheduler, so it is held back here.
    if (id != TaskId::None) Scheduler::instance().stopTasks(*this, id);
}

void Component::stopTasks() {
    hasTasks = false;
    Scheduler::instance().stopTasks(*this, TaskId::None);
}

}  // namespace skerry::engine
