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

private:
    Ref<Content_Character> content_characters;
    bool Allow = false;
};

}  // namespace skerry::game
