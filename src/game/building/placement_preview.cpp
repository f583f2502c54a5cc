/*
 * Makes, tints and discards the copies of templates that show where something would be placed, and
 * gives the ray that aims them. `makePreview` returns the copy inactive and far away; the caller
 * moves it to a hit point, activates it and has it tinted, and `discardPreview` ends its life.
 */
#include "game/building/placement_preview.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/core/interaction/interactionable.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"

namespace skerry::game {
namespace {

constexpr Vec3 kOutOfSight{9999, -9999, 99999};

template <class Kind>
void disableAll(Object& object) {
    for (const Ref<Kind>& found : object.getAllInChildren<Kind>(true))
        found.template as<Component>()->setEnabled(false);
}

}  // namespace

Ref<Object> makePreview(const Ref<Object>& pfb) {
    const Ref<Object> preview = instantiate(pfb);
    preview->setActive(false);
    preview->setPosition(kOutOfSight);
    // The ray that places a wrench preview asks for the `Default` and `Buildable` layers, so this
    // layer keeps the copy out of its way.
    preview->setLayer(Layers::named("BuildableDisabled"));
    // Obvious fault: with the root's colliders alone off, a child's collider would catch the very ray that places the
    // preview, and a child's body, obstacle or station would fall, carve or act; the children's are off as well.
    disableAll<Collider>(*preview);
    disableAll<Rigidbody>(*preview);
    disableAll<NavObstacle>(*preview);
    disableAll<Interactionable>(*preview);
    BuildSystem::convertMaterialsToSelected(*preview);

    // A template may have no `Buildable`. A `Floor_Catcher` needs a first child, which is hidden
    // in the preview.
    const Ref<Buildable> part = preview->get<Buildable>();
    if (part && part->type == BuildableType::Floor_Catcher) preview->child(0)->setActive(false);
    return preview;
}

// The caller's own reference is emptied, so its test for a preview fails in the same frame.
void discardPreview(Ref<Object>& preview) {
    if (!preview) return;
    preview->setActive(false);
    preview->destroy();
    preview = nullptr;
}

void tintPreview(Object& preview, bool placeable) {
    for (const Ref<MeshRenderer>& renderer : preview.getAllInChildren<MeshRenderer>(true)) {
        for (const std::shared_ptr<Material>& material : renderer->materials) {
            if (material) material->setColor(placeable ? Color::green : Color::red);
        }
    }
}

Ray aimThroughScreenMiddle(const Camera& camera) {
    // Whole-number halves: a width of 1365 gives 682, and 682 / 1365 is just under 0.5.
    const Int2 middle = Screen::size / 2;
    return camera.viewportRay(Vec2(middle) / Vec2(Screen::size));
}

void refreshBuildWindow() {
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->UpdateBuildableWindow();
}

}  // namespace skerry::game
