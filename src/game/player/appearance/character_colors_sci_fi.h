#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

/// Tints the armour of a sci-fi model, which starts in a random colour.
class CharacterColorsSciFi : public Component {
public:
    using Parts = std::vector<Ref<SkinnedMeshRenderer>>;

    void setLegsColor(Color color) { setListColor(legs, color); }
    void setTorsoColor(Color color) { setListColor(torsos, color); }
    void setHeadColor(Color color) { setListColor(heads, color); }
    /// There is no way back: false does nothing.
    void setZombieState(bool b);
    static void setListColor(const Parts& list, Color c);
    static void setListImage(const Parts& list, const std::shared_ptr<Texture>& t);

    static void describe(Fields<CharacterColorsSciFi>& fields);
    void onStart() override;

private:
    Parts legs;
    Parts torsos;
    Parts heads;
    std::shared_ptr<Texture> texture_zombie_legs;
    std::shared_ptr<Texture> texture_zombie_torso;
    std::shared_ptr<Texture> texture_zombie_head;
};

}  // namespace skerry::game
