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

    /// Calls `method` on each listener by its place in the list, to the end as it stands after each call, so that one
    /// added meanwhile is told as well.
    template <class Method, class... Args>
    void notify(Method method, Args&&... args) const {
        for (std::ptrdiff_t i = 0; i < std::ssize(handlers); ++i) {
            Listener* const listener = handlers[static_cast<std::size_t>(i)].get();
            if (!listener) continue;
            (listener->*method)(args...);
            // Obvious fault: one that leaves during its call would make the walk skip the one after it; the walk
            // goes on from the place where the listener just told now stands, or stood.
            const auto at = std::ranges::find(handlers, listener, &Ref<Listener>::get);
            i = at == handlers.end() ? i - 1 : at - handlers.begin();
        }
    }

private:
    bool has(const Listener* listener) const { return std::ranges::count(handlers, listener, &Ref<Listener>::get) > 0; }

    std::vector<Ref<Listener>> handlers;
};

}  // namespace skerry::game
