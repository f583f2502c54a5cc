/*
 * Keeps the live blocking areas in one shared list and finds the first that contains a point. The
 * box collider is switched off on creation but still supplies the centre and size for that test.
 */
#include "game/building/buildables_blocking_area.h"

#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"

namespace skerry::game {

void BuildablesBlockingArea::describe(Fields<BuildablesBlockingArea>& fields) {
    fields.add("hintType", &BuildablesBlockingArea::hintType);
}

void BuildablesBlockingArea::onCreate() {
    allBlockers.emplace_back(this);
    bc = get<BoxCollider>();
    if (bc) bc->setEnabled(false);
    if (const Ref<MeshRenderer> renderer = get<MeshRenderer>()) renderer->setEnabled(false);
}

void BuildablesBlockingArea::onDestroy() {
    std::erase(allBlockers, this);
}

Ref<BuildablesBlockingArea> BuildablesBlockingArea::findAreaForPoint(Vec3 p) {
    for (const Ref<BuildablesBlockingArea>& area : allBlockers) {
        if (area->hasPoint(p)) return area;
    }
    return nullptr;
}

bool BuildablesBlockingArea::PointInOABB(Vec3 point, Ref<BoxCollider> box) {
    if (!box) return false;
    // In the object's local space a turned box can be tested axis by axis: a size of 4 leaves
    // offsets between -2 and 2.
    const Vec3 offset = box->object()->toLocalPoint(point) - box->center();
    return all(lessThan(abs(offset), box->size() / 2.f));
}

}  // namespace skerry::game
