/*
 * Reads controllers from content and keeps one shared copy for each name. Layers are read from the
 * bottom up, because a state may lean by which state of the layer below is playing, and that is
 * stored as an index into the layer already read. Parameters also become indices, into one list
 * for the whole controller, so the order of states and parameters must not change after reading.
 */
#include "engine/animation/animator_controller.h"

#include "engine/base/asset_caches.h"
#include "engine/base/text.h"
#include "engine/content/content.h"

namespace skerry::engine {
namespace {

int indexOfParameter(std::vector<std::string>& parameters, const std::string& name) {
    if (std::ranges::count(parameters, name) == 0) parameters.push_back(name);
    // The list only grows, so an index given out earlier stays right, and a name used in two
    // layers drives both.
    return static_cast<int>(std::ranges::find(parameters, name) - parameters.begin());
}

Quat readLean(const Node& node, const AnimatorController::State& state) {
    if (!state.steady) node.fail("only a steady state leans");
    return euler(node.as<Vec3>());
}

void readLeans(const Node& fields, const AnimatorController::State& state, const AnimatorController::Layer* below,
               Quat& lean, std::vector<std::pair<int, Quat>>& leanOver) {
    if (const Node node = fields["lean"]) lean = readLean(node, state);
    for (const auto& [other, node] : fields["leanOver"].entries()) {
        // The lowest layer has nothing below it, so any entry here fails.
        const auto index = below ? below->find(other) : std::nullopt;
        if (!index) node.fail(format("no state '{}' below", other));
        leanOver.emplace_back(*index, readLean(node, state));
    }
}

AnimatorController::Layer readLayer(const Node& node, std::vector<std::string>& parameters,
                                    const AnimatorController::Layer* below) {
    node.allowOnly({"top", "additive", "states"});
    AnimatorController::Layer layer{.top = node.get("top", HumanBone::Hips), .additive = node.get("additive", false)};
    for (const HumanBone bone : enumValues<HumanBone>()) layer.mask[bone] = isAtOrBelow(bone, layer.top);

    const Node states = node.require("states");
    if (states.entries().empty()) states.fail("a layer needs a state");
    for (const auto& [name, fields] : states.entries()) {
        fields.allowOnly({"clip", "when", "then", "fade", "steady", "lean", "leanOver", "leanFor"});
        AnimatorController::State& state = layer.states.emplace_back();
        state.name = name;
        if (const Node clip = fields["clip"]) state.clip = Clip::fromContent(clip);
        if (const Node when = fields["when"]) state.when = indexOfParameter(parameters, when.text());
        state.fade = fields.get("fade", state.fade);
        state.steady = fields.get("steady", state.steady);
        // `steady` must be read before this, as `readLean` refuses a lean on a state that is not
        // steady.
        readLeans(fields, state, below, state.lean, state.leanOver);
        for (const auto& [kind, leans] : fields["leanFor"].entries()) {
            leans.allowOnly({"lean", "leanOver"});
            AnimatorController::State::KindLean& own = state.leanFor.emplace_back();
            own.kind = kind;
            readLeans(leans, state, below, own.lean, own.leanOver);
        }
    }
    // A second pass, since `then` may name a state that is written further down.
    for (AnimatorController::State& state : layer.states) {
        const Node then = states[state.name]["then"];
        if (!then) continue;
        state.then = layer.find(then.text());
        if (!state.then) then.fail(format("unknown state '{}'", then.text()));
    }
    return layer;
}

}  // namespace

std::optional<int> AnimatorController::Layer::find(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &State::name);
    return state == states.end() ? std::nullopt : std::optional(static_cast<int>(state - states.begin()));
}

std::shared_ptr<AnimatorController> AnimatorController::fromContent(const Node& name) {
    static const Catalogue catalogue("controller", {"animations/controllers"});
    static AssetCache<AnimatorController> loaded;
    auto& controller = loaded.entries[name.text()];
    if (!controller) {
        AnimatorController read;
        for (const Node& layer : catalogue[name].items()) {
            // The pointer is good only until the `push_back` that ends this step, by which time
            // `readLayer` has finished with it.
            const AnimatorController::Layer* below = read.layers.empty() ? nullptr : &read.layers.back();
            read.layers.push_back(readLayer(layer, read.parameters, below));
        }
        // Stored only once it is whole: if reading throws, the entry stays null and the next call
        // reads it again.
        controller = std::make_shared<AnimatorController>(std::move(read));
    }
    return controller;
}

}  // namespace skerry::engine
