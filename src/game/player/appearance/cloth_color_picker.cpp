/*
 * Paints the cloth palette into a small texture and, while a finger is held, hands the colour id
 * under it to content_characters. Painting and picking both go through colorIdOf, which keeps the
 * colour seen and the colour reported the same.
 */
#include "game/player/appearance/cloth_color_picker.h"

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/core/system_main.h"
#include "game/player/appearance/content_character.h"

namespace skerry::game {
namespace {

/// Most of the palette is dark, and would be hard to tell apart as it is.
constexpr float kBrightening = 1.5f;

/// Cells count from the bottom left.
int colorIdOf(Int2 cell) {
    // Ids run backwards from the last one: cell (1, 2) lies 1 + 4 * 2 = 9 before it.
    return System_Main::clothColorNum - 1 - cell.x - ClothColorPicker::count * cell.y;
}

}  // namespace

void ClothColorPicker::describe(Fields<ClothColorPicker>& fields) {
    fields.add("content_characters", &ClothColorPicker::content_characters)
        .operation("OnTap", &ClothColorPicker::OnTap)
        .operation("OnUntap", &ClothColorPicker::OnUntap);
}

void ClothColorPicker::onCreate() {
    tex = std::make_shared<Texture>(size, size);
    tex->filter = TextureFilter::Nearest;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            tex->setPixel(x, y, System_Main::ClothColorIdToColor(colorIdOf(Int2(x, y) / dsize)) * kBrightening);
        }
    }
    get<RawImage>()->texture = tex;
}

void ClothColorPicker::onUpdate() {
    if (!Allow) return;
    const Placement grid = Placement::of(*object());
    const Vec2 share = grid.toLocal(Input::pointerPosition()) / grid.size;
    // Clamping alters a share outside 0 to 1, so sliding off the grid ends the hold until the next
    // OnTap.
    Allow = share == clamp(share, 0.f, 1.f);
    if (!Allow) return;
    // A share of exactly 1 would give cell 4, hence the cap at 3.
    const Int2 cell = min(Int2(share * static_cast<float>(count)), count - 1);
    content_characters->OnCharacterColorPickerChangedColor(colorIdOf(cell));
}

}  // namespace skerry::game
