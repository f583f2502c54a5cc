#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class Material;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

/// The look of a blocky model: which of its variants shows, in what colours, and whether as a zombie.
class BlockyCharacter : public Component {
public:
    std::vector<Ref<Object>> skins;  ///< The variants; exactly one is active.
    /// Each is named after the texture that it replaces, followed by "_Zombie_Skin".
    std::vector<std::shared_ptr<Texture>> zombieTextures;

    /// An index that names no variant gives the first.
    void SetModel(int clothId);
    void SetRandomModel();
    void SetSkinColor(Color color);
    void setClothesColor(Color color);
    /// Colours the materials with "Skin" in their name, or all the others.
    void SetColor(Color color, bool bSkin);
    void setModelAndSkinColorFromPrefs();
    void setZombieState(bool bz);

    static void describe(Fields<BlockyCharacter>& fields);
    void onCreate() override { SetModel(currentModel); }

private:
    std::vector<std::shared_ptr<Material>> ownMaterials();

    int currentModel = 0;
    Color skinColor = Color::white;
    Color clothesColor = Color::white;
    /// The human textures of the materials that now show a zombie's.
    std::map<std::shared_ptr<Material>, std::shared_ptr<Texture>> originalTextures;
};

}  // namespace skerry::game
