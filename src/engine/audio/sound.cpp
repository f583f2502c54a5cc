/*
 * Reads sound definitions from content into recipes and caches the loaded sounds by name. The
 * small readers leave a field at its default when its node is missing and fail on a bad value, so
 * the layer and recipe readers simply go through the fields. A sound is read when it is not in the
 * cache; otherwise callers share the cached one.
 */
#include "engine/audio/sound.h"

#include <map>

#include "engine/base/asset_caches.h"
#include "engine/content/content.h"
#include "engine/platform/bytes.h"
#include "engine/platform/digest.h"

namespace skerry::engine {
namespace {

// In the order of the Wave enumerators, as a name's index is cast to one: "noise" becomes the
// value 4.
constexpr std::array<std::string_view, 7> kWaveNames{"sine", "triangle", "saw", "square", "noise", "rumble", "crackle"};

const Catalogue& catalogue() {
    static const Catalogue sounds("sound", {"sounds"});
    return sounds;
}

float positive(const Node& node) {
    const auto value = node.as<float>();
    // Written as a negation so that NaN fails too.
    if (!(value > 0)) node.fail("expected a number above 0");
    return value;
}

void read(const Node& node, float& value) {
    if (!node) return;
    value = node.as<float>();
    if (!(value >= 0)) node.fail("expected a number from 0 up");
}

void read(const Node& node, std::vector<float>& values) {
    // A given list replaces the default values instead of adding to them. Each must be above 0,
    // since gliding through a sweep divides by its points.
    if (node.items().empty()) return;
    values.clear();
    for (const Node& item : node.items()) values.push_back(positive(item));
}

void read(const Node& node, Wobble& wobble) {
    // The rate comes first, then the depth: 5 and 2 give a rate of 5 and a depth of 1.
    if (node) wobble = {.rate = node.as<Vec2>().x, .depth = clamp01(node.as<Vec2>().y)};
}

void read(const Node& node, Wave& wave) {
    if (!node) return;
    const auto found = std::ranges::find(kWaveNames, node.text());
    if (found == kWaveNames.end()) node.fail("unknown wave \"" + node.text() + "\"");
    wave = static_cast<Wave>(found - kWaveNames.begin());
}

SoundLayer readLayer(const Node& node, bool isInLoop) {
    node.allowOnly({"wave", "pitch", "partials", "gain", "start", "length", "attack", "hold", "decay", "lowpass",
                    "highpass", "bandpass", "resonance", "vibrato", "tremolo", "drive", "repeat", "every", "fade"});
    SoundLayer layer;
    read(node["wave"], layer.wave);
    read(node["pitch"], layer.pitch);
    read(node["partials"], layer.partials);
    read(node["gain"], layer.gain);
    read(node["start"], layer.start);
    read(node["attack"], layer.attack);
    read(node["hold"], layer.hold);
    read(node["decay"], layer.decay);
    read(node["lowpass"], layer.lowpass);
    read(node["highpass"], layer.highpass);
    read(node["bandpass"], layer.bandpass);
    read(node["vibrato"], layer.vibrato);
    read(node["tremolo"], layer.tremolo);
    read(node["drive"], layer.drive);
    read(node["every"], layer.every);
    read(node["fade"], layer.fade);
    layer.repeat = node.get("repeat", 1);
    if (node["resonance"]) layer.resonance = positive(node["resonance"]);
    // Only a layer of a loop may leave out its length. Rendering takes a length of 0 as a bed that
    // fills the whole loop, and a written 0 is refused.
    if (node["length"] || !isInLoop) layer.length = positive(node.require("length"));
    return layer;
}

SoundRecipe readRecipe(const Node& node, std::string_view name) {
    node.allowOnly({"layers", "peak", "loop", "drive", "echo", "echoLength"});
    SoundRecipe recipe;
    // Seeded by the name, so a sound gets the same noise each time it is synthesised; renaming it
    // changes the noise.
    recipe.seed = crc32(asBytes(name));
    read(node["peak"], recipe.peak);
    read(node["loop"], recipe.loop);
    read(node["drive"], recipe.drive);
    read(node["echo"], recipe.echo);
    if (node["echoLength"]) recipe.echoLength = positive(node["echoLength"]);
    if (recipe.peak > 1) node["peak"].fail("a peak above 1 would clip");
    // The loop must be read by now, as it decides whether layers need a length.
    for (const Node& layer : node.require("layers").items()) recipe.layers.push_back(readLayer(layer, recipe.loop > 0));
    return recipe;
}

}  // namespace

std::shared_ptr<Sound> Sound::load(std::string_view name) {
    static AssetCache<Sound> loaded;
    if (const auto found = loaded.entries.find(name); found != loaded.entries.end()) return found->second;
    const auto sound = std::make_shared<Sound>(std::string(name), readRecipe(catalogue()[name], name));
    // Stored only once the recipe has been read, so a bad one leaves no entry and fails again on
    // the next load.
    loaded.entries.emplace(name, sound);
    return sound;
}

std::shared_ptr<Sound> Sound::fromContent(const Node& name) {
    // Checked here so that the error points at the node that uses the name.
    if (!catalogue().has(name.text())) name.fail("unknown sound \"" + name.text() + "\"");
    return load(name.text());
}

std::vector<std::string> Sound::names() {
    return catalogue().names();
}

}  // namespace skerry::engine
