#pragma once

#include <algorithm>
#include <vector>

#include "game/prelude.h"

namespace skerry::game {

/// A list of listeners, each at most once. One that has been destroyed is never called.
template <class Listener>
class EventHandlers {
public:
    void AddHandler(Ref<Listener> listener) {
        RemoveHandler(nullptr);
        if (listener && !has(listener)) handlers.push_back(listener);
    }
    void RemoveHandler(const Listener* listener) {
        std::erase_if(handlers, [listener](const Ref<Listener>& held) { return held.get() == listener; });
    }
    void Clear() { handlers.clear(); }

    int Count() const { return static_cast<int>(handlers.size()); }
    Ref<Listener>& operator[](int index) { return handlers.at(static_cast<std::size_t>(index)); }

    /// Calls `method` on each listener in the order of adding. Listeners may come and go meanwhile.
    // Obvious fault: walking by index would skip the listener after one that leaves during its call; a copy is walked.
    template <class Method, class... Args>
    void notify(Method method, Args&&... args) const {
        for (const Ref<Listener>& listener : std::vector(handlers)) {
            if (listener && has(listener)) (listener.get()->*method)(args...);
        }
    }

private:
    bool has(const Listener* listener) const { return std::ranges::count(handlers, listener, &Ref<Listener>::get) > 0; }

    std::vector<Ref<Listener>> handlers;
};

}  // namespace skerry::game
