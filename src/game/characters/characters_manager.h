#pragma once

#include <memory>
#include <vector>

#include "game/characters/character_type.h"
#include "game/prelude.h"

namespace skerry::engine {
class AnimatorController;
class Material;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

/// Marks a character template with the kind of model that it is.
class CharacterTypeInfo : public Component {
public:
    CharacterType type = CharacterType::Default;

    static void describe(Fields<CharacterTypeInfo>& fields);
};

/// Holds a scene's character templates and assembles characters from them.
class CharactersManager : public Component {
public:
    static constexpr float CHARACTER_RADIUS = 0.25f;
    static constexpr float CHARACTER_HEIGHT = 1.65f;
    static inline Ref<CharactersManager> instance;

    std::vector<Ref<Object>> characters;  ///< Templates, each with a `CharacterTypeInfo`.
    Ref<Object> pfb_chute;
    std::shared_ptr<AnimatorController> animCtrl;
    std::shared_ptr<Material> baseClothMat;
    std::vector<std::shared_ptr<Texture>> skinTextures;  ///< Human, then zombie.

    /// Builds a character at `p`. A type without a template falls back on another, so there always is one.
    Ref<Object> spawnCharacter(CharacterType chType, Vec3 p, bool bLocalPlayer, bool bAddChute);
    /// Empty when the scene has no parachute.
    Ref<Object> instantiateChute() const;

    static void describe(Fields<CharactersManager>& fields);
    void onCreate() override;

private:
    int templateIndexFor(CharacterType type) const;
};

}  // namespace skerry::game
