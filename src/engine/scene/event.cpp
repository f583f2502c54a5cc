/*
 * Turns call texts from content into bindings and runs them when the event fires. Reading only
 * queues a link, since a target may not exist yet; when the link runs, each text is split, its
 * target is found from the event's object, and the operation is looked up in the target's table.
 * Firing fetches that table again to get the `self` that the operation expects.
 */
#include "engine/scene/event.h"

#include "engine/base/text.h"
#include "engine/scene/frame.h"
#include "engine/scene/nearest.h"

namespace skerry::engine {
namespace {

/// The pieces of "Name:Class.operation(argument)".
struct WrittenCall {
    std::string_view objectPath;
    std::string_view className;
    std::string_view operation;
    std::optional<std::string_view> argument;
};

WrittenCall parseCall(const Node& node) {
    WrittenCall call;
    std::string_view text = node.text();
    // The argument is cut off first, so a colon or dot inside it cannot mislead the splits below.
    // "Popup:Object.setActive(false)" has 29 characters with the bracket at 22, which gives 5
    // characters from 23: "false". Empty brackets leave `argument` unset.
    if (const auto open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        if (open + 2 < text.size()) call.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        call.objectPath = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) node.fail("expected Class.operation or Name:Class.operation(argument)");
    call.className = text.substr(0, dot);
    call.operation = text.substr(dot + 1);
    return call;
}

// Built once and not changed afterwards, as bindings keep pointers to the operations inside it.
const FieldTable& objectOperations() {
    static const FieldTable table = [] {
        FieldTable built;
        Fields<Object>(built).operation("setActive", &Object::setActive);
        built.self = [](Referent& object) -> void* { return static_cast<Object*>(&object); };
        return built;
    }();
    return table;
}

/// Null for a component that describes nothing.
const FieldTable* tableOf(const Referent& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    return component ? component->type().fields() : &objectOperations();
}

Referent& findTarget(const Node& node, const WrittenCall& call, Object& from) {
    const ComponentType* type = findComponentType(call.className);
    if (!type && call.className != "Object") node.fail(format("unknown component '{}'", call.className));
    Referent* target =
        findNearest(from, call.objectPath == "self" ? "" : call.objectPath, [&](Object& object) -> Referent* {
            if (!type) return &object;
            for (const auto& component : object.components()) {
                // An exact match: a component of a subclass does not answer to its base's name.
                if (&component->type() == type) return component.get();
            }
            return nullptr;
        });
    if (!target) node.fail(format("unknown reference: nothing here to call '{}' on", node.text()));
    return *target;
}

}  // namespace

Event::Binding Event::bind(const Node& node, Object& from) {
    const WrittenCall call = parseCall(node);
    Binding binding{.target = &findTarget(node, call, from)};
    const FieldTable* table = tableOf(*binding.target);
    binding.operation = table ? table->findOperation(call.operation) : nullptr;
    if (!binding.operation) node.fail(format("unknown operation '{}' of {}", call.operation, call.className));
    if (call.argument) {
        if (!binding.operation->parse) node.fail(format("'{}' takes no argument", call.operation));
        // References in the argument are looked up from the event's object, not from the target.
        binding.argument = binding.operation->parse(node.withText(std::string(*call.argument)), from);
        binding.hasArgument = true;
    }
    return binding;
}

void Event::read(const Node& node, ReadContext& context) {
    // Captures `this`, so the event must stay at its address until the links resolve. Old bindings
    // are cleared only then, and a "none" entry adds nothing.
    context.links->add([this, node, from = context.object] {
        bindings.clear();
        for (const Node& call : node.items()) {
            if (call.text() != "none") bindings.push_back(bind(call, *from));
        }
    });
}

void Event::copyFrom(const Event& other, const Remap& remap) {
    bindings = other.bindings;
    for (Binding& binding : bindings) {
        // The operation pointer needs no remapping, since it belongs to the class's table and not
        // to an object.
        binding.target = remap(binding.target);
        binding.argument.target = remap(binding.argument.target);
    }
}

void Event::listen(Ref<Referent> owner, std::function<void()> listener) {
    // `fire` is const and merely skips entries whose owner is gone, so they are purged here. A
    // null owner counts as gone: its listener never runs.
    std::erase_if(listeners, [](const Listener& entry) { return !entry.owner; });
    listeners.push_back({owner, std::move(listener)});
}

void Event::fire(const Argument& value) const {
    // Copies, as a call may rebind this event or destroy its widget.
    const auto bound = bindings;
    const auto listening = listeners;
    for (const Binding& binding : bound) {
        // Checked just before each call, because an earlier one may have destroyed this target.
        if (!binding.target) continue;
        void* self = tableOf(*binding.target)->self(*binding.target);
        guarded(binding.target.as<Component>(),
                [&] { binding.operation->call(self, binding.hasArgument ? binding.argument : value); });
    }
    for (const Listener& listener : listening) {
        if (listener.owner) guarded(listener.owner.as<Component>(), listener.call);
    }
}

}  // namespace skerry::engine
