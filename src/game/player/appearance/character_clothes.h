#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class Material;
class Renderer;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

/// How much of an arm or leg a garment covers.
SKERRY_ENUM(SleeveMode, None, Short, Long);
SKERRY_ENUM(ClothType, Bad, BodyTorso, BodyLegs, BodyRest, Head, Shirt, Pants, Legs, Shoes);
enum class CharDetailLevel { Low, High };

/// One piece of a character, as a detailed and a plain object. Either may be missing.
struct CharacterHeadMesh {
    Ref<Object> highPoly;
    Ref<Object> lowPoly;

    /// Returns the object that now shows.
    Ref<Object> show(CharDetailLevel level) const;
    void hide() const;

    static void describe(Fields<CharacterHeadMesh>& fields);
};

/// The bare skin that a garment with such sleeves leaves to be seen.
struct CharacterBodyMesh : CharacterHeadMesh {
    SleeveMode sleeves = SleeveMode::None;

    static void describe(Fields<CharacterBodyMesh>& fields);
};

struct CharacterSubmesh;

/// A garment: one texture on the meshes of its `owner`.
struct CharacterClothVariation {
    std::string name;
    std::string description;
    std::shared_ptr<Material> mat;  ///< Kept for the templates; garments draw with the shared cloth material.
    std::shared_ptr<Texture> tex;
    bool supportColors = false;  ///< Otherwise it is always tinted white.
    int price = 0;
    const CharacterSubmesh* owner = nullptr;
    int varID = 0;        ///< Its index in its slot's list.
    bool active = false;  ///< Kept for the templates.
    bool bVisible = false;
    Ref<Renderer> skinnedRenderer;  ///< The one that it was last shown on.
    Color color = Color::white;

    SleeveMode getSleeveMode() const;
    void setVisible(bool vis, CharDetailLevel level);
    void SetColor(Color c);
    void SetTex(std::shared_ptr<Texture> texture);
    void UpdateMatPropertyBlock() const;

    static void describe(Fields<CharacterClothVariation>& fields);
};

/// The cut of a garment, which its variations share.
struct CharacterSubmesh : CharacterHeadMesh {
    std::string name;
    ClothType clothType = ClothType::Bad;
    SleeveMode sleeve = SleeveMode::None;
    std::vector<CharacterClothVariation> variations;

    static void describe(Fields<CharacterSubmesh>& fields);
};

/// Dresses a modular human: a shirt, legs and shoes, the skin that they leave bare, and all their colours.
/// Everything that differs between characters is a renderer override, so they all share one material.
class CharacterClothes : public Component {
public:
    /// The garments of one slot. Their order is stored in saves and sent to servers.
    using Wardrobe = std::vector<CharacterClothVariation*>;
    static constexpr int kNothing = -1;

    int curShirt = kNothing;
    int curShoe = kNothing;
    int curLegs = kNothing;
    int bodyStyle = 0;     ///< Kept for the templates; the worn pieces decide the body.
    bool bFyndle = false;  ///< The body is one material that takes the team's colour.
    Color lastColor_skin = Color::clear;
    Color lastColor_shirt = Color::clear;
    Color lastColor_shoe = Color::clear;
    Color lastColor_legs = Color::clear;
    Wardrobe shirts;
    Wardrobe shoes;
    Wardrobe legs;
    Wardrobe pants;  ///< Listed, but no slot wears from it.

    /// An index outside the list wears nothing.
    void setShirt(int idx) { setWearable(shirts, curShirt, idx); }
    void setLegs(int idx) { setWearable(legs, curLegs, idx); }
    void setShoes(int idx) { setWearable(shoes, curShoe, idx); }
    void nextShirt() { nextWearable(shirts, curShirt); }
    void nextLegs() { nextWearable(legs, curLegs); }
    void nextShoes() { nextWearable(shoes, curShoe); }
    void setShirtSupportingColors() { wearColorable(shirts, curShirt); }
    void setLegsSupportingColors() { wearColorable(legs, curLegs); }

    /// An empty slot takes no colour, so put the garment on first.
    void setShirtColor(Color color);
    void setLegsColor(Color color);
    void setShoesColor(Color color);
    void SetSkinColor(Color color);
    /// 0 is human skin, 1 a zombie's.
    void SetSkinTexture(int skinId);
    void SetEyesColor(Color color);
    void setFyndleBodyColor(Color color);

    void SetRandomClothes();
    /// The local player's stored look.
    void setFromPrefs();

    int getRandomShirtIndex() const;
    int getRandomLegsIndex() const;
    int getRandomShoesIndex() const;
    /// A random cloth colour id.
    static int getRa16();
    CharacterClothVariation* getActiveLegs() const { return worn(legs, curLegs); }
    CharacterClothVariation* getActiveTorso() const { return worn(shirts, curShirt); }
    Wardrobe getVariationsForClothType(ClothType type);
    static SleeveMode getSleeveMode(const CharacterClothVariation* variation);

    /// For debugging: logs a garment of the wrong type; lists the wardrobe and tries on some shoes.
    static void setActiveCloth(ClothType type, const CharacterClothVariation& variation);
    void example();

    static void describe(Fields<CharacterClothes>& fields);
    void onCreate() override;
    void onUpdate() override;

private:
    static CharacterClothVariation* worn(const Wardrobe& list, int slot) {
        return slot == kNothing ? nullptr : list[slot];
    }
    void setWearable(const Wardrobe& list, int& slot, int newIndex);
    void nextWearable(const Wardrobe& list, int& slot);
    void wearColorable(const Wardrobe& list, int& slot);
    void updateBodyMesh();
    std::vector<Ref<Renderer>> skinRenderers() const;
    CharDetailLevel wantedDetail() const;

    std::shared_ptr<Texture> eyesTex;
    std::vector<CharacterBodyMesh> legsmeshes;
    std::vector<CharacterBodyMesh> torsomeshes;
    std::vector<CharacterHeadMesh> headmeshes;  ///< Only the first is shown.
    std::vector<CharacterSubmesh> submeshes;
    Ref<Object> defPants;
    std::shared_ptr<Material> fyndleBodyMaterial;
    CharDetailLevel curLodMode = CharDetailLevel::High;
    float timeUntilNextLODUpdate = 0;
};

}  // namespace skerry::game
