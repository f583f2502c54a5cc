#include "game/player/weapons/weapon_looks.h"

#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_editions.h"
#include "game/player/weapons/weapon_poses.h"

namespace skerry::game {

bool HelmetsConfig::areHelmetsEnabled() {
    return !isEdition(11, 13);
}

void MagicWeaponChanger::describe(Fields<MagicWeaponChanger>& fields) {
    fields.add("fakeRozdzka", &MagicWeaponChanger::fakeRozdzka);
}

void MagicWeaponChanger::onStart() {
    if (!usesWands()) return;
    if (fakeRozdzka) {
        for (const Ref<Object>& part : object()->children()) part->setActive(false);
        if (const Ref<DetailGroup> detail = get<DetailGroup>()) detail->setEnabled(false);
        if (const Ref<MeshRenderer> mesh = get<MeshRenderer>()) mesh->setEnabled(false);
    }
    // The holder's own wand stands in for a weapon that is not one, and makes way for one that is.
    const Ref<Object> root = object()->root();
    if (!root->get<Character>()) return;
    if (const Ref<Object> wandTip = root->findDescendant("Muzzle3")) wandTip->parent()->setActive(fakeRozdzka);
}

void MagicPickupItemChanger::describe(Fields<MagicPickupItemChanger>& fields) {
    fields.add("rozdzkaModel", &MagicPickupItemChanger::rozdzkaModel)
        .add("rozdzkaMat", &MagicPickupItemChanger::rozdzkaMat);
}

void MagicPickupItemChanger::onStart() {
    if (!usesWands()) return;
    for (const Ref<MeshRenderer>& part : object()->getAllInChildren<MeshRenderer>()) {
        part->mesh = rozdzkaModel;
        // Or the gun would come back in the distance.
        part->farMesh = nullptr;
        part->object()->setLocalScale(Vec3(1.1f));
        if (rozdzkaMat) part->setMaterial(rozdzkaMat);
    }
}

}  // namespace skerry::game
