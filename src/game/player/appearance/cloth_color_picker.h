#pragma once

#include <memory>

#include "game/prelude.h"

namespace skerry::engine {
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

class Content_Character;

/// The cloth palette as a grid on a raw image. It reports the cell under a held finger every frame.
class ClothColorPicker : public Component {
public:
    void OnTap() { Allow = true; }
    void OnUntap() { Allow = false; }

    static void describe(Fields<ClothColorPicker>& fields);
    void onCreate() override;
    void onUpdate() override;
    /// A finger held when the grid went away is not held on it when it comes back.
    void onDisable() override { OnUntap(); }

    static constexpr int scale = 1;
    static constexpr int size = scale * 16;     ///< Pixels across the grid's picture.
    static constexpr int count = 4;             ///< Cells across the grid.
    static constexpr int dsize = size / count;  ///< Pixels across a cell.

private:
    std::shared_ptr<Texture> tex;
    Ref<Content_Character> content_characters;
    bool Allow = false;
};

}  // namespace skerry::game
