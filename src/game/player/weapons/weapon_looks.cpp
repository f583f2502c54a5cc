#include "game/player/weapons/weapon_looks.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_editions.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon_poses.h"

namespace skerry::game {

void dressViewHands(const Object& weapon, const CharacterClothes& holder) {
    const Color skin = holder.lastColor_skin;
    if (skin == Color::clear) return;
    const CharacterClothVariation* shirt = holder.getActiveTorso();
    const bool bareArms = CharacterClothes::getSleeveMode(shirt) != SleeveMode::Long;
    for (const Ref<MeshRenderer>& part : weapon.getAllInChildren<MeshRenderer>(true)) {
        for (std::size_t slot = 0; slot < part->materials.size(); ++slot) {
            const std::string_view name = part->sharedMaterial(slot)->name;
            const bool isSleeve = name.starts_with("ViewSleeve");
            if (name.starts_with("ViewSkin") || (isSleeve && bareArms)) {
                part->ownMaterial(slot)->setColor(skin);
            } else if (isSleeve && shirt->supportColors) {
                part->ownMaterial(slot)->setColor(shirt->color);
            }
        }
    }
}

bool HelmetsConfig::areHelmetsEnabled() {
    return !isEdition(11, 13);
}

void MagicWeaponChanger::describe(Fields<MagicWeaponChanger>& fields) {
    fields.add("fakeRozdzka", &MagicWeaponChanger::fakeRozdzka).add("wandHand", &MagicWeaponChanger::wandHand);
}

void MagicWeaponChanger::onStart() {
    if (!usesWands()) return;
    if (fakeRozdzka) {
        for (const Ref<Object>& part : object()->children()) part->setActive(false);
        if (const Ref<DetailGroup> detail = get<DetailGroup>()) detail->setEnabled(false);
        if (const Ref<MeshRenderer> mesh = get<MeshRenderer>()) mesh->setEnabled(false);
    }
    // In first person the weapon hangs from the camera.
    const bool inView = getInParent<Camera>() && PlayerCharacter::Singleton;
    if (fakeRozdzka && wandHand) {
        get<WeaponModel>()->hands = wandHand;
        wandHand->setActive(inView);
    }
    const Ref<Character> holder = inView ? PlayerCharacter::Singleton->ch : getInParent<Character>();
    const Ref<Object> wandTip = holder ? holder->object()->findDescendant("Muzzle3") : nullptr;
    if (wandTip) wandTip->parent()->setActive(fakeRozdzka);
}

void MagicPickupItemChanger::describe(Fields<MagicPickupItemChanger>& fields) {
    fields.add("rozdzkaModel", &MagicPickupItemChanger::rozdzkaModel)
        .add("rozdzkaMat", &MagicPickupItemChanger::rozdzkaMat);
}

void MagicPickupItemChanger::onStart() {
    if (!usesWands()) return;
    for (const Ref<MeshRenderer>& part : object()->getAllInChildren<MeshRenderer>()) {
        part->mesh = rozdzkaModel;
        part->farMesh = nullptr;
        part->object()->setLocalScale(Vec3(1.1f));
        if (rozdzkaMat) part->setMaterial(rozdzkaMat);
    }
}

}  // namespace skerry::game
