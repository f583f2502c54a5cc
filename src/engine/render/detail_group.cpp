/*
 * Shows one level of each enabled group's renderers at most, chosen by size on the screen or by
 * `forcedLevel`. `DrawQueue::gather` runs `selectAll` before it reads `hiddenByDetail`, the flag
 * that carries the choice. The groups stand in one shared list, which `onEnable` and `onDisable`
 * keep.
 */
#include <algorithm>

#include "engine/render/draw_queue.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace skerry::engine {
namespace {

std::vector<DetailGroup*> groups;

}  // namespace

void DetailGroup::cullBelow(float screenHeight) {
    // Renderers that drop out of the old levels would otherwise keep their hidden flag.
    hideAll(false);
    levels = {{screenHeight, object()->getAllInChildren<Renderer>(true)}};
}

std::size_t DetailGroup::levelFor(float screenHeightOfAMetre) const {
    if (levels.empty()) return 0;
    if (forcedLevel >= 0) return std::min<std::size_t>(forcedLevel, levels.size() - 1);
    Bounds box;
    for (const Ref<Renderer>& renderer : levels.front().renderers)
        if (renderer) box.include(renderer->bounds());
    const Vec3 size = box.size();
    const float share = std::max({size.x, size.y, size.z}) * screenHeightOfAMetre;
    // The first threshold met wins: with 0.5 and 0.1, a share of 0.3 gives level 1, and 0.05 gives
    // 2, the level count, which shows nothing.
    return std::ranges::find_if(levels, [&](const Level& level) { return share >= level.screenHeight; }) -
           levels.begin();
}

void DetailGroup::selectAll(const DrawQueue& queue) {
    const View& view = queue.view();
    for (DetailGroup* group : groups) {
        const float metre = view.screenHeightOfAMetre(distance(group->object()->position(), view.eye));
        const std::size_t level = group->levelFor(metre * Quality::current().detailBias);
        // Hiding all first lets a renderer listed in several levels show if the chosen one holds
        // it.
        group->hideAll(true);
        if (level == group->levels.size()) continue;
        for (const Ref<Renderer>& renderer : group->levels[level].renderers)
            if (renderer) renderer->hiddenByDetail = false;
    }
}

void DetailGroup::hideAll(bool hidden) {
    for (const Level& level : levels)
        for (const Ref<Renderer>& renderer : level.renderers)
            if (renderer) renderer->hiddenByDetail = hidden;
}

void DetailGroup::Level::describe(Fields<Level>& fields) {
    fields.add("screenHeight", &Level::screenHeight).add("renderers", &Level::renderers);
}

void DetailGroup::describe(Fields<DetailGroup>& fields) {
    fields.add("levels", &DetailGroup::levels).add("forcedLevel", &DetailGroup::forcedLevel);
}

void DetailGroup::onEnable() {
    groups.push_back(this);
}

void DetailGroup::onDisable() {
    std::erase(groups, this);
    // Outside the list, no later `selectAll` would clear the flags.
    hideAll(false);
}

}  // namespace skerry::engine
