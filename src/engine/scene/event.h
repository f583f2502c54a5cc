#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace skerry::engine {

class Node;
class Object;
class Remap;
struct Operation;
struct ReadContext;

/// What an operation is called with. It takes whichever member suits its parameter.
struct Argument {
    std::string text;
    float number = 0;
    Ref<Referent> target;
};

/// Something that happens to a widget. Content binds operations to it, and code adds listeners:
///
///     onClick: [Menu.DoAction(play), "Popup:Object.setActive(false)"]
///
/// A copy of the object keeps the bindings, but not the listeners.
class Event {
public:
    /// The listener is dropped once `owner` is gone.
    void listen(Ref<Referent> owner, std::function<void()> listener);
    bool isEmpty() const { return bindings.empty() && listeners.empty(); }

    /// Calls the bindings, then the listeners. A binding written without an argument gets `value`.
    void fire(const Argument& value = {}) const;

    void read(const Node& node, ReadContext& context);
    void copyFrom(const Event& other, const Remap& remap);

private:
    struct Binding {
        Ref<Referent> target;
        const Operation* operation = nullptr;
        Argument argument;
        bool hasArgument = false;
    };
    struct Listener {
        Ref<Referent> owner;
        std::function<void()> call;
    };

    static Binding bind(const Node& node, Object& from);

    std::vector<Binding> bindings;
    std::vector<Listener> listeners;
};

}  // namespace skerry::engine
