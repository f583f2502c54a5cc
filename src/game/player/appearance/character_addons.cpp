/*
 * Shows one addon per category on a character, tints it, and can shift the addon meshes to fit a
 * face of another depth. Choices from storage, from chance or from a caller all go through
 * setAddon, which hides the whole category, shows one entry and then colours it. That order
 * matters, because colouring skips an addon that is not active. Moving works on the meshes
 * instead, and keeps its results in a map that all characters share.
 */
#include "game/player/appearance/character_addons.h"

#include <map>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"
#include "game/player/appearance/look_preferences.h"

namespace skerry::game {
namespace {

/// Mouths, beards and glasses sit on the face, so they move further than hats.
constexpr std::array kExtraDepthByCategory{std::pair{"mou", 0.3f}, std::pair{"bea", 0.3f}, std::pair{"gla", 0.1f}};

bool isRecolorable(const std::shared_ptr<Material>& material) {
    // The name only has to begin with this, so anything after it still counts. An empty material
    // slot is ruled out first.
    return material && material->name.starts_with("ChangableClearColor");
}

std::vector<Ref<Renderer>> shownRenderers(const Object* addon) {
    // A missing or inactive addon gives an empty list, so the callers loop over nothing and need
    // no test of their own.
    return addon && addon->isActiveSelf() ? addon->getAllInChildren<Renderer>() : std::vector<Ref<Renderer>>();
}

// Converts a random hue, saturation and brightness to RGB. With hue 0 and the other two at 1, the
// offsets 0, 4 and 2 give the channels 1, 0 and 0, which is red; a hue of 1/3 gives 0, 1 and 0,
// which is green.
Color randomColor() {
    const float hue = Random::value();
    const float saturation = Random::value();
    const float brightness = Random::value();
    const auto channel = [&](float offset) {
        return brightness * lerp(1, clamp01(std::abs(repeat(hue * 6 + offset, 6) - 3) - 1), saturation);
    };
    return {channel(0), channel(4), channel(2)};
}

std::shared_ptr<Mesh> movedCopy(const Mesh& source, Vec3 offset) {
    Log::info("TRanslating {}", source.name);
    // `offset` is this function's own copy, so the extra shift stays with this one mesh and does
    // not reach the rest of the category.
    if (contains(source.name, "Hat4")) offset += kUp + kBack;
    // The copy carries what the addon is drawn and bent with, and not its vertex colours: it takes its tint in full.
    auto copy = std::make_shared<Mesh>();
    copy->positions = source.positions;
    copy->uvs = source.uvs;
    copy->normals = source.normals;
    copy->skin = source.skin;
    copy->name = source.name;
    copy->submeshes = source.submeshes;
    copy->bindPoses = source.bindPoses;
    // The shift is made in the mesh's own space, before skin and bind poses apply, so the moved
    // addon still follows the same bones.
    for (Vec3& position : copy->positions) position += offset;
    return copy;
}

}  // namespace

void Addon::describe(Fields<Addon>& fields) {
    fields.add("name", &Addon::name).add("go", &Addon::go);
}

void Addon::showAddon() const {
    if (go) go->setActive(true);
}

void Addon::hideAddon() const {
    if (go) go->setActive(false);
}

void AddonCategory::describe(Fields<AddonCategory>& fields) {
    fields.add("name", &AddonCategory::name).add("list", &AddonCategory::list);
}

void CharacterAddons::describe(Fields<CharacterAddons>& fields) {
    fields.add("cats", &CharacterAddons::cats).add("bPlombHack", &CharacterAddons::bPlombHack);
}

void CharacterAddons::onStart() {
    if (bPlombHack) translateAddons(kForward);
}

// The category is checked first, because `cats[cat]` must not be read for an index outside the
// list.
bool CharacterAddons::hasAddon(int cat, int which) const {
    return hasCategory(cat) && which >= 0 && which < std::ssize(cats[cat].list);
}

void CharacterAddons::setAddon(int category, int which, Color c) {
    // Obvious fault: a category without entries has no entry 0 to fall back on; it is left as it is.
    if (!hasAddon(category, 0)) return;
    disableAddonsFromCategory(category);
    AddonCategory& chosen = cats[category];
    // In a category of 4 entries, a `which` of 9 or -1 becomes 0, so `current` is a valid index
    // afterwards.
    chosen.current = hasAddon(category, which) ? which : 0;
    chosen.list[chosen.current].showAddon();
    // This has to follow showAddon, since the renderers of a hidden addon are not found. Entry 0
    // normally has no object, and then the colour goes nowhere.
    tryChangeColor(chosen.list[chosen.current].go, c);
}

int CharacterAddons::getCurrentAd(int cat) const {
    return hasCategory(cat) ? cats[cat].current : -1;
}

std::string CharacterAddons::getAddonName(int cat, int which) const {
    // Entry 0 is answered before any look-up, so it is "None" even for a category that does not
    // exist.
    if (which == 0) return "None";
    // Obvious fault: an addon that is not there has no name to read; it is called unnamed.
    return hasAddon(cat, which) && !cats[cat].list[which].name.empty() ? cats[cat].list[which].name : "Unnamed";
}

void CharacterAddons::setupPlayerAddons() {
    for (int cat = 0; cat < categoryCount(); ++cat) {
        const look::ChoiceKeys keys = look::addonKeys(cat);
        // The stored number needs no check here: one that no longer fits the list falls back to
        // entry 0 in setAddon.
        setAddon(cat, System_SimplyData::GetInt(keys.choice),
                 System_Main::ClothColorIdToColor(System_SimplyData::GetInt(keys.color)));
    }
}

void CharacterAddons::clearHelmetAddon() {
    setAddon(kHeadWear, 0, System_Main::ClothColorIdToColor(0));
}

void CharacterAddons::setupRandomAddons() {
    for (int cat = 0; cat < categoryCount(); ++cat) setupRandomAddonInCategory(cat);
}

bool CharacterAddons::setupRandomAddonInCategory(int cat) {
    // Entry 0 means nothing worn, so at least one more is needed to choose from. False tells the
    // caller that the category was left as it was.
    if (!hasAddon(cat, 1)) return false;
    const int which = Random::range(1, static_cast<int>(cats[cat].list.size()));
    setAddon(cat, which, randomColor());
    return true;
}

void CharacterAddons::disableAllAddons() {
    for (int cat = 0; cat < categoryCount(); ++cat) disableAddonsFromCategory(cat);
}

// `current` is not reset, so getCurrentAd goes on naming the last choice while nothing of the
// category shows.
void CharacterAddons::disableAddonsFromCategory(int category) {
    if (hasCategory(category)) std::ranges::for_each(cats[category].list, &Addon::hideAddon);
}

// Only the objects go; the categories and their entries stay in `cats`.
void CharacterAddons::destroyAllAddonsObject() {
    for (const AddonCategory& category : cats) {
        for (const Addon& addon : category.list) {
            if (addon.go) addon.go->destroy();
        }
    }
}

bool CharacterAddons::isAddonSupportingColors(int cat, int ad) const {
    return ad != 0 && hasAddon(cat, ad) && canChangeColor(cats[cat].list[ad].go);
}

bool CharacterAddons::canChangeColor(const Object* addon) {
    return std::ranges::any_of(shownRenderers(addon), [](const Renderer* renderer) {
        return std::ranges::any_of(renderer->materials, isRecolorable);
    });
}

void CharacterAddons::tryChangeColor(const Object* addon, Color c) {
    for (Renderer* renderer : shownRenderers(addon)) {
        for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            if (!isRecolorable(renderer->materials[slot])) continue;
            // The colour is written into the material itself, not into an override, so the
            // renderer's own material is asked for instead of the one in the slot.
            Material& material = *renderer->ownMaterial(slot);
            // Glass keeps its see-through, and so does whatever is coloured after it.
            if (contains(material.name, "Glass")) c.a = material.color().a;
            material.setColor(c);
        }
    }
}

void CharacterAddons::translateAddons(Vec3 v) {
    Log::info("translateAddons ({:.1f}, {:.1f}, {:.1f}) (there are {} cats)", v.x, v.y, v.z, cats.size());
    for (int cat = 0; cat < categoryCount(); ++cat) translateAddonsCategory(cat, v);
}

void CharacterAddons::translateAddonsCategory(int cat, Vec3 v) {
    if (!hasCategory(cat)) return;
    // `v` is a copy, so the added depth holds for this category alone. A category called "Glasses"
    // contains "gla" and moves 0.1 further along z than one that matches no word.
    for (const auto& [word, depth] : kExtraDepthByCategory) {
        if (contains(toLower(cats[cat].name), word)) v.z += depth;
    }
    Log::info("translateAddonsCategory {}", cats[cat].name);
    for (const Addon& addon : cats[cat].list) {
        // Unlike colouring, this looks only at the addon's own object, not at its children, and it
        // reaches hidden addons too.
        const auto renderer = addon.go ? addon.go->get<SkinnedMeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh) continue;
        // The key is the mesh that the renderer has now, and it keeps that mesh alive. The offset
        // is no part of the key: once a mesh has a copy, a later call with another `v` gets that
        // same copy.
        auto& moved = processedMeshes[renderer->mesh];
        if (!moved) moved = movedCopy(*renderer->mesh, v);
        renderer->mesh = moved;
    }
}

}  // namespace skerry::game
