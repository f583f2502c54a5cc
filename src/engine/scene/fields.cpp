/*
 * Looks up the references that content names, and reads and copies objects through tables of
 * type-erased fields. While a tree is read, references become links in `PendingLinks`, and
 * `resolve` runs them once the objects stand. Until then the links are grouped by field, so that
 * reading a field again can drop those aimed at its old value.
 */
#include "engine/scene/fields.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/content/objects.h"
#include "engine/scene/nearest.h"

namespace skerry::engine {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

// The object itself comes before its components, and the first match wins.
Referent* objectOrComponent(Object& object, ClassTest isWanted) {
    if (isWanted(object)) return &object;
    for (const auto& component : object.components()) {
        if (isWanted(*component)) return component.get();
    }
    return nullptr;
}

std::string namesOf(const std::vector<FieldTable::Field>& fields) {
    std::string names;
    for (const auto& field : fields) {
        if (field.read) names.append(names.empty() ? "" : ", ").append(field.name);
    }
    return names;
}

}  // namespace

Referent* resolveReference(const Node& name, Object& from, ClassTest isWanted) {
    const std::string_view text = name.text();
    if (text == "none") return nullptr;

    Referent* found = nullptr;
    if (text == "self") {
        found = objectOrComponent(from, isWanted);
    } else if (text.starts_with(kTemplatePrefix)) {
        const auto templateName = text.substr(kTemplatePrefix.size());
        if (!Templates::has(templateName)) name.fail(format("unknown template '{}'", templateName));
        found = objectOrComponent(*Templates::get(templateName), isWanted);
    } else if (!text.empty()) {
        found = findNearest(from, text, [&](Object& object) { return objectOrComponent(object, isWanted); });
    }
    // Only "none" may yield null; an empty name skips the look-ups above and fails here.
    if (!found) name.fail(format("unknown reference '{}': no such object, or it lacks the component wanted", text));
    return found;
}

void readReference(const Node& name, ReadContext& context, ClassTest isWanted, std::function<void(Referent*)> store) {
    context.links->add([name, from = context.object, isWanted, store = std::move(store)] {
        store(resolveReference(name, *from, isWanted));
    });
}

void PendingLinks::readField(const void* self, const void* field, bool replaces, const std::function<void()>& read) {
    for (const Run& run : runs) {
        // Dropped links are emptied, not erased, because the other runs hold indices into the same
        // list. A run from 2 to 4 empties links 2 and 3.
        if (replaces && run.self == self && run.field == field)
            std::fill(&links[run.begin], links.data() + run.end, nullptr);
    }
    const std::size_t begin = links.size();
    // May come back to `readField` for nested structs, so an outer run can span inner ones.
    read();
    if (links.size() > begin) runs.push_back({self, field, begin, links.size()});
}

void PendingLinks::resolve() {
    runs.clear();
    // The list is swapped out first, so a link that adds another cannot disturb this loop; the new
    // one waits for the next `resolve`.
    for (const auto& link : std::exchange(links, {})) {
        if (link) link();
    }
}

void FieldTable::read(void* self, const Node& values, ReadContext& context) const {
    for (const auto& [key, value] : values.entries()) {
        // From the back, so that a class can redefine a field that it inherits.
        const auto field = std::ranges::find(fields.rbegin(), fields.rend(), key, &Field::name);
        if (field == fields.rend() || !field->read)
            value.fail(format("unknown field '{}' (known: {})", key, namesOf(fields)));
        const auto readValue = [&] { field->read(self, value, context); };
        // The entry's address serves as the field's identity. A map is merged into the value
        // already there, so earlier links still have a place to write.
        context.links ? context.links->readField(self, &*field, !value.isMap(), readValue) : readValue();
    }
}

void FieldTable::copy(void* self, const void* original, const Remap& remap) const {
    for (const Field& field : fields) {
        if (field.copy) field.copy(self, original, remap);
    }
}

const Operation* FieldTable::findOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations.rbegin(), operations.rend(), name, &Operation::name);
    return found == operations.rend() ? nullptr : &*found;
}

// The wrappers refer to the entries of `base`, so it must outlive `table` and not grow. `toBase`
// adjusts the pointer: if the base part starts 16 bytes into the object, a `self` of 1000 becomes
// 1016.
void inheritTable(FieldTable& table, const FieldTable& base, void* (*toBase)(const void*)) {
    for (const FieldTable::Field& field : base.fields) {
        FieldTable::Field& inherited = table.fields.emplace_back();
        inherited.name = field.name;
        // An empty function stays empty; a wrapper around it would make the field look settable.
        if (field.read) {
            inherited.read = [&field, toBase](void* self, const Node& node, ReadContext& context) {
                field.read(toBase(self), node, context);
            };
        }
        if (field.copy) {
            inherited.copy = [&field, toBase](void* self, const void* original, const Remap& remap) {
                field.copy(toBase(self), toBase(original), remap);
            };
        }
    }
    for (const Operation& operation : base.operations) {
        const auto call = [&operation, toBase](void* self, const Argument& argument) {
            operation.call(toBase(self), argument);
        };
        // `parse` takes no `self`, so it is passed on unwrapped.
        table.operations.push_back({operation.name, call, operation.parse});
    }
}

}  // namespace skerry::engine
