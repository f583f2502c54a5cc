#pragma once

#include "game/prelude.h"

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
    void onDisable() override { OnUntap(); }

    static constexpr int size = 16;             ///< Pixels across the grid's picture.
    static constexpr int count = 4;             ///< Cells across the grid.
    static constexpr int dsize = size / count;  ///< Pixels across a cell.

private:
    Ref<Content_Character> content_characters;
    bool Allow = false;
};

}  // namespace skerry::game
