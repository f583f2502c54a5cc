#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::engine {
class Material;
class SkinnedMeshRenderer;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

/// The look of a model that wears no garments: one texture over the whole body, chosen by a skin id.
class CharacterFullBodySkins : public Component {
public:
    /// The ids are stored in the preferences and sent to servers.
    enum SkinId {
        kRed,
        kBlue,
        kZombie,
        kYellow,
        kBlack,
        kOrange,
        kGreen,
        kViolet,
        kBrown,
        kGray,
        kSkinCount,
        kDefault = 100
    };

    std::shared_ptr<Texture> texDefault, texZombie, texRed, texBlue, texYellow, texBlack, texOrange, texGreen,
        texViolet, texBrown, texGray;
    std::shared_ptr<Material> bodyMat;
    bool canChoose = true;  ///< Kept for the templates; every skin may be chosen.

    /// For an unknown id: the default in the editions whose models have many parts, else null.
    std::shared_ptr<Texture> PickTextureById(int id) const;
    std::shared_ptr<Texture> pickTextureForTeam(AITeam team) const;
    void SetSkin(int id);
    void SetRandomSkin() { SetSkin(Random::range(0, kSkinCount)); }
    /// Read back from the body; -1 for the default skin.
    int GetSkinId() const;
    /// Copies the material only when the texture differs. Null stands for the default.
    void changeTextureIfNeeded(SkinnedMeshRenderer& renderer, std::shared_ptr<Texture> tex) const;
    static bool IsStringNameNotReskinnable(std::string_view name);

    static void describe(Fields<CharacterFullBodySkins>& fields);

private:
    Ref<SkinnedMeshRenderer> part(std::string_view name) const;
    std::vector<Ref<SkinnedMeshRenderer>> reskinnableParts() const;
    void skinEveryPart(const std::shared_ptr<Texture>& tex) const;
    int skinIdOf(const SkinnedMeshRenderer& renderer) const;
};

}  // namespace skerry::game
