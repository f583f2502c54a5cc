/*
 * Dresses a character by switching garments and pieces of bare skin on and off and colouring what
 * shows. Creation gathers the garments into one list per slot, and each slot then holds an index
 * into its list. Every change of garment goes through setWearable, which ends in updateBodyMesh to
 * choose the skin that stays bare; a timed check of the camera distance calls the same method when
 * the level of detail changes. Colours go to the garment worn at that moment, so a garment is
 * chosen before its colour.
 */
#include "game/player/appearance/character_clothes.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/characters/characters_manager.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"
#include "game/core/util/helpers.h"
#include "game/player/appearance/look_preferences.h"

namespace skerry::game {
namespace {

constexpr float kHighDetailDistance = 10;
constexpr float kDetailCheckSeconds = 1;
constexpr float kDetailCheckSpread = 0.456f;  ///< So that a crowd is not checked in one frame.
constexpr int kPreviewLayer = 8;
constexpr std::string_view kWholeBodyMaterial = "FyndleBody";

int sizeOf(const CharacterClothes::Wardrobe& list) {
    return static_cast<int>(list.size());
}

/// Nothing is twice as likely as any one garment.
int randomIndexOrNothing(const CharacterClothes::Wardrobe& list) {
    // With 3 garments the draw is one of -2, -1, 0, 1 and 2. Both negative values end as kNothing,
    // which makes 2 chances in 5 for nothing and 1 in 5 for each garment.
    return std::max(Random::range(-2, sizeOf(list)), CharacterClothes::kNothing);
}

void tint(CharacterClothVariation* garment, Color& remembered, Color color) {
    // With an empty slot `remembered` keeps its old value too, so it holds the last colour that
    // was handed to a garment.
    if (!garment) return;
    remembered = color;
    garment->SetColor(color);
}

Color storedClothColor(const look::ChoiceKeys& keys) {
    return System_Main::ClothColorIdToColor(System_SimplyData::GetInt(keys.color));
}

/// The first piece that goes with the sleeves, if any.
const CharacterBodyMesh* bareSkinFor(const std::vector<CharacterBodyMesh>& pieces, SleeveMode sleeves) {
    const auto match = std::ranges::find(pieces, sleeves, &CharacterBodyMesh::sleeves);
    // The result points into the caller's vector, so it is good only while that vector is
    // unchanged.
    return match == pieces.end() ? nullptr : &*match;
}

}  // namespace

// The lists of garments are not named here, because onCreate builds them from `submeshes`.
void CharacterClothes::describe(Fields<CharacterClothes>& fields) {
    fields.add("bFyndle", &CharacterClothes::bFyndle)
        .add("eyesTex", &CharacterClothes::eyesTex)
        .add("legsmeshes", &CharacterClothes::legsmeshes)
        .add("torsomeshes", &CharacterClothes::torsomeshes)
        .add("headmeshes", &CharacterClothes::headmeshes)
        .add("submeshes", &CharacterClothes::submeshes);
}

// The lists have to be filled before anything is worn, since the setters look their indices up in
// them. The first updateBodyMesh runs with all slots empty, so it shows the skin that goes with no
// sleeves, and the underwear.
void CharacterClothes::onCreate() {
    shirts = getVariationsForClothType(ClothType::Shirt);
    shoes = getVariationsForClothType(ClothType::Shoes);
    legs = getVariationsForClothType(ClothType::Legs);
    pants = getVariationsForClothType(ClothType::Pants);
    defPants = object()->findChild("underwear_tighty");
    if (defPants) defPants->setActive(true);
    updateBodyMesh();

    SetSkinTexture(0);
    SetEyesColor(Color::white);
    SetSkinColor(Color::white);
    SetSkinTexture(1);
    SetEyesColor(Color::red);
    SetSkinTexture(0);
    SetEyesColor(Color::white);
    // For an empty list no index is valid, so setWearable leaves that slot at kNothing.
    setShirt(Random::range(0, sizeOf(shirts)));
    setLegs(Random::range(0, sizeOf(legs)));
    setShoes(Random::range(0, sizeOf(shoes)));
}

void CharacterClothes::onUpdate() {
    // The timer starts at 0, so the first frame only takes it below zero and the first check comes
    // in a later one. After that, checks are 1 to about 1.46 seconds apart, with a new random part
    // each time.
    if (timeUntilNextLODUpdate >= 0) {
        timeUntilNextLODUpdate -= Time::delta();
        return;
    }
    timeUntilNextLODUpdate = kDetailCheckSeconds + Random::range(0.f, kDetailCheckSpread);
    const CharDetailLevel wanted = wantedDetail();
    // The new level is stored before updateBodyMesh runs, because that method reads curLodMode. An
    // unchanged level costs no rebuild.
    if (std::exchange(curLodMode, wanted) != wanted) updateBodyMesh();
}

CharDetailLevel CharacterClothes::wantedDetail() const {
    const Ref<Camera> camera = Camera::main();
    // Without a main camera nothing counts as near, and the scene or the layer alone decides. A
    // distance of exactly 10 is already low detail.
    const bool isNear = camera && distance(camera->object()->position(), object()->position()) < kHighDetailDistance;
    const bool isOnShow = Scenes::active().name() == "MainMenu" || object()->layer() == kPreviewLayer;
    return isNear || isOnShow ? CharDetailLevel::High : CharDetailLevel::Low;
}

// Collects pointers to the variations inside `submeshes`, so that vector and the ones within it
// must not grow or shrink while the lists are in use.
CharacterClothes::Wardrobe CharacterClothes::getVariationsForClothType(ClothType type) {
    Wardrobe list;
    for (CharacterSubmesh& submesh : submeshes) {
        if (submesh.clothType != type) continue;
        for (CharacterClothVariation& variation : submesh.variations) {
            variation.owner = &submesh;
            // Numbering runs on across submeshes: if the first shirt cut has 3 variations and the
            // second has 2, they get 0 to 2 and 3 to 4. Reordering the submeshes therefore changes
            // what an index means.
            variation.varID = sizeOf(list);
            list.push_back(&variation);
        }
    }
    return list;
}

SleeveMode CharacterClothes::getSleeveMode(const CharacterClothVariation* variation) {
    // An empty slot counts as a garment without sleeves, so the matching bare skin is found in the
    // same way for both.
    return variation ? variation->getSleeveMode() : SleeveMode::None;
}

void CharacterClothes::setWearable(const Wardrobe& list, int& slot, int newIndex) {
    // The old garment has to be hidden while `slot` still points at it.
    if (auto* old = worn(list, slot)) old->setVisible(false, curLodMode);
    // This keeps each slot at kNothing or at a valid index, which is why worn() can index the list
    // without a range check. With 5 shirts, 7 becomes kNothing.
    slot = newIndex >= 0 && newIndex < sizeOf(list) ? newIndex : kNothing;
    if (auto* garment = worn(list, slot)) garment->setVisible(true, curLodMode);
    updateBodyMesh();
}

// The cycle rests on kNothing being -1, so that adding 1 gives the first garment, and on
// setWearable turning an index equal to the list's size into kNothing.
void CharacterClothes::nextWearable(const Wardrobe& list, int& slot) {
    // After the last comes nothing, and after nothing the first.
    setWearable(list, slot, slot + 1);
}

// Tries every garment once from a random start and wears the first that takes colours. With 4
// garments and a start of 703 the order is 3, 0, 1, 2. If none takes colours, the slot stays as it
// is; an empty list never reaches the modulo.
void CharacterClothes::wearColorable(const Wardrobe& list, int& slot) {
    const int start = Random::range(0, 1000);
    for (int i = 0; i < sizeOf(list); ++i) {
        const int candidate = (start + i) % sizeOf(list);
        if (!list[candidate]->supportColors) continue;
        setWearable(list, slot, candidate);
        return;
    }
}

void CharacterClothes::updateBodyMesh() {
    // Kept in a variable because it is used twice: to find the piece of leg, and to decide,
    // together with the shoes, whether that piece shows at all.
    const SleeveMode legSleeves = getSleeveMode(getActiveLegs());
    const CharacterBodyMesh* bareLegs = bareSkinFor(legsmeshes, legSleeves);
    const CharacterBodyMesh* bareTorso = bareSkinFor(torsomeshes, getSleeveMode(getActiveTorso()));
    // All pieces are hidden first, so at most one of the legs and one of the torso is left showing
    // after the steps below.
    for (const CharacterBodyMesh& piece : legsmeshes) piece.hide();
    for (const CharacterBodyMesh& piece : torsomeshes) piece.hide();
    if (!headmeshes.empty()) headmeshes.front().show(curLodMode);
    // Long trousers over shoes leave no leg bare.
    if (bareLegs && !(legSleeves == SleeveMode::Long && curShoe != kNothing)) bareLegs->show(curLodMode);
    if (bareTorso) bareTorso->show(curLodMode);
    if (defPants) defPants->setActive(curLegs == kNothing);
    // Garments already worn are shown again so that they change to the current level of detail.
    // The `pants` list is left out, as no slot wears from it.
    for (const Wardrobe* list : {&legs, &shoes, &shirts}) {
        for (CharacterClothVariation* garment : *list) {
            if (garment->bVisible) garment->setVisible(true, curLodMode);
        }
    }
}

void CharacterClothes::setShirtColor(Color color) {
    tint(getActiveTorso(), lastColor_shirt, color);
}

void CharacterClothes::setLegsColor(Color color) {
    tint(getActiveLegs(), lastColor_legs, color);
}

void CharacterClothes::setShoesColor(Color color) {
    tint(worn(shoes, curShoe), lastColor_shoe, color);
}

// Gathers the renderers of both detail levels, and of pieces that are hidden now, so that skin set
// once still holds after a change of garment or detail. Missing objects, and objects without a
// renderer, are passed over.
std::vector<Ref<Renderer>> CharacterClothes::skinRenderers() const {
    std::vector<Ref<Renderer>> renderers;
    const auto add = [&](const CharacterHeadMesh& piece) {
        for (const Object* detail : {piece.highPoly.get(), piece.lowPoly.get()}) {
            if (const auto renderer = detail ? detail->get<Renderer>() : nullptr) renderers.push_back(renderer);
        }
    };
    std::ranges::for_each(headmeshes, add);
    std::ranges::for_each(torsomeshes, add);
    std::ranges::for_each(legsmeshes, add);
    return renderers;
}

void CharacterClothes::SetSkinColor(Color color) {
    lastColor_skin = color;
    // Called for every character, whatever `bFyndle` says; it has no effect where no child uses
    // the whole-body material.
    setFyndleBodyColor(color);
    for (Renderer* renderer : skinRenderers()) renderer->overrides.setColor("_SkinColor", color);
}

void CharacterClothes::SetSkinTexture(int skinId) {
    const Ref<CharactersManager> manager = CharactersManager::instance;
    // Without a manager, or with an id outside its list, the skin keeps the texture it had.
    if (!manager || skinId < 0 || skinId >= std::ssize(manager->skinTextures)) return;
    for (Renderer* renderer : skinRenderers())
        renderer->overrides.setTexture("_SkinTex", manager->skinTextures[skinId]);
}

// The eyes use the same two shader properties as the skin, but get their own texture along with
// the colour. An eye that is not found is skipped, and the other is still coloured.
void CharacterClothes::SetEyesColor(Color color) {
    for (const char* name : {"Eye_R", "Eye_L"}) {
        const Ref<Object> eye = TransformDeepChildExtension::FindDeepChild(*object(), name);
        const Ref<Renderer> renderer = eye ? eye->get<Renderer>() : nullptr;
        if (!renderer) continue;
        renderer->overrides.setTexture("_SkinTex", eyesTex);
        renderer->overrides.setColor("_SkinColor", color);
    }
}

void CharacterClothes::setFyndleBodyColor(Color color) {
    std::vector<Ref<SkinnedMeshRenderer>> parts;
    for (const auto& child : object()->childList()) {
        if (const auto renderer = child->get<SkinnedMeshRenderer>()) parts.push_back(renderer);
    }
    const auto isBody = [](const std::shared_ptr<Material>& material) {
        return material && contains(material->name, kWholeBodyMaterial);
    };
    for (const SkinnedMeshRenderer* part : parts) {
        // Cloned once, from the first part that has the body material, and kept for later calls.
        // Colouring the original would change every other character that draws with it.
        if (!fyndleBodyMaterial && isBody(part->sharedMaterial())) fyndleBodyMaterial = part->sharedMaterial()->clone();
    }
    if (!fyndleBodyMaterial) return;
    fyndleBodyMaterial->setColor(color);
    // The search above looks at one material for each part, while this goes through all slots, so
    // all body slots of this character end up on the one clone.
    for (SkinnedMeshRenderer* part : parts) std::ranges::replace_if(part->materials, isBody, fyndleBodyMaterial);
}

int CharacterClothes::getRandomShirtIndex() const {
    return randomIndexOrNothing(shirts);
}

int CharacterClothes::getRandomLegsIndex() const {
    // Unlike shirts and shoes, legs are not given the choice of nothing.
    return Random::range(0, sizeOf(legs));
}

int CharacterClothes::getRandomShoesIndex() const {
    return randomIndexOrNothing(shoes);
}

int CharacterClothes::getRa16() {
    return Random::range(0, System_Main::clothColorNum);
}

void CharacterClothes::SetRandomClothes() {
    setShoes(getRandomShoesIndex());
    setShirt(getRandomShirtIndex());
    setLegs(getRandomLegsIndex());
    // A colour is drawn for each slot even if chance left it empty; tint then drops it.
    setShirtColor(System_Main::ClothColorIdToColor(getRa16()));
    setLegsColor(System_Main::ClothColorIdToColor(getRa16()));
    setShoesColor(System_Main::ClothColorIdToColor(getRa16()));
    SetSkinColor(System_Main::GetRandomSkinColorForNormalPeople());
}

void CharacterClothes::setFromPrefs() {
    // A stored index that is outside the list leaves the slot empty, and the stored colour for it
    // is then ignored below.
    setLegs(System_SimplyData::GetInt(look::kLegs.choice));
    setShirt(System_SimplyData::GetInt(look::kShirt.choice));
    setShoes(System_SimplyData::GetInt(look::kShoes.choice));
    SetSkinColor(System_Main::SkinColorIdToColor(System_SimplyData::GetInt(look::kSkinColor)));
    setLegsColor(storedClothColor(look::kLegs));
    setShirtColor(storedClothColor(look::kShirt));
    setShoesColor(storedClothColor(look::kShoes));
}

void CharacterClothes::setActiveCloth(ClothType type, const CharacterClothVariation& variation) {
    // `owner` is read without a check, so the variation must come from a list that
    // getVariationsForClothType has filled. Nothing is put on, whatever the outcome.
    if (variation.owner->clothType != type) Log::info("Bad type passed");
}

void CharacterClothes::example() {
    for (const auto* pair : shoes) Log::info("{} {} {}", pair->name, pair->price, pair->description);
    for (const auto* pair : legs) Log::info("{} {}", pair->name, pair->price);
    // The last value takes the shoes off again, so whatever was worn before is gone afterwards.
    for (const int index : {4, 2, kNothing}) setShoes(index);
}

}  // namespace skerry::game
