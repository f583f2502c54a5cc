/*
 * Holds small components around the display of items: a box that gives random places, a spin for
 * items in the air, a pickup message that fades out, and a table of icons. The message is driven
 * through its `Singleton`, which `ShowText` wakes and `onUpdate` puts back to sleep.
 */
#include "game/items/item_displays.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"

namespace skerry::game {

void ItemsSpawnBox::onCreate() {
    Singleton = this;
    // Has to come before `WorldBounds`, which reads `bounds`. The world box is taken once, so it
    // does not follow a later move.
    RecalculateBounds();
    worldBounds = WorldBounds();
}

void ItemsSpawnBox::RecalculateBounds() {
    bounds = {};
    // A marker without a mesh renderer of its own still counts its origin as part of the box.
    if (!get<MeshRenderer>()) bounds.include(kZero);
    for (const Ref<MeshRenderer>& renderer : object()->getAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Bounds own = renderer->mesh->bounds();
        // Obvious fault: moved by the marker's own local position, its own mesh would be counted away from where it
        // lies, and the world bounds, which add the position again, would scatter items beside the box.
        const Vec3 offset = renderer->object() == object() ? kZero : renderer->object()->localPosition();
        bounds.include(Bounds::around(own.center() + offset, own.size()));
    }
}

Bounds ItemsSpawnBox::WorldBounds() const {
    return Bounds::around(bounds.center() + object()->position(), bounds.size() * object()->worldScale());
}

Vec3 ItemsSpawnBox::getRandomPos() {
    // Each axis gets its own draw of -0.4 to 0.4 of the extents, which keeps places away from the
    // faces.
    const auto share = [] { return 0.8f * Random::range(-0.5f, 0.5f); };
    return worldBounds.center() + Vec3{share(), share(), share()} * worldBounds.extents();
}

void ItemRotateInAir::onStart() {
    rb = get<Rigidbody>();
    if (rb) {
        // Kinematic first, so that physics lets go of the item even if the removal takes effect
        // later.
        rb->setKinematic(true);
        rb->destroy();
    }
}

void ItemRotateInAir::onUpdate() {
    constexpr float kDegreesPerSecond = 90;
    object()->rotateLocal({0, 0, kDegreesPerSecond * Time::delta()});
}

void ItemPickupText::describe(Fields<ItemPickupText>& fields) {
    fields.add("totalTime", &ItemPickupText::totalTime);
}

void ItemPickupText::onStart() {
    Singleton = this;
    txt = get<Text>();
    object()->setActive(false);
}

void ItemPickupText::onUpdate() {
    if (timeLeft <= 0) return;
    timeLeft -= Time::delta();
    if (timeLeft <= 0) {
        object()->setActive(false);
    } else {
        // Fades evenly: with 0.5 of 2 seconds left the alpha is 0.25.
        txt->color.a = timeLeft / totalTime;
    }
}

void ItemPickupText::ShowText(const std::string& s) {
    if (!Singleton) return;
    Singleton->txt->text = s;
    // A new message replaces the one on show and starts the full time again.
    Singleton->timeLeft = Singleton->totalTime;
    Singleton->object()->setActive(true);
}

void ItemsIconData::describe(Fields<ItemsIconData>& fields) {
    fields.add("defaultico", &ItemsIconData::defaultico)
        .add("axe", &ItemsIconData::axe)
        .add("free_slot", &ItemsIconData::free_slot)
        .add("barrel", &ItemsIconData::barrel)
        .add("fish", &ItemsIconData::fish)
        .add("fishing_rod", &ItemsIconData::fishing_rod)
        .add("hammer", &ItemsIconData::hammer)
        .add("hand", &ItemsIconData::hand)
        .add("hook", &ItemsIconData::hook)
        .add("leaves", &ItemsIconData::leaves)
        .add("mug", &ItemsIconData::mug)
        .add("plank", &ItemsIconData::plank)
        .add("potato", &ItemsIconData::potato)
        .add("rope", &ItemsIconData::rope)
        .add("scrap", &ItemsIconData::scrap)
        .add("spear", &ItemsIconData::spear)
        .add("seeds", &ItemsIconData::seeds)
        .add("torch", &ItemsIconData::torch)
        .add("crowbar", &ItemsIconData::crowbar);
}

}  // namespace skerry::game
