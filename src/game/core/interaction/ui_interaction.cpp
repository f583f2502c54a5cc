/*
 * Shows the hint for the thing that System_Interaction has picked, and mirrors its icon on the
 * HUD's use button. While there is a target, that system calls ShowInteractionHint and then
 * UpdateInteraction in each frame, and HideInteractionHint once the target is lost. New text only
 * marks the box as unfitted; onDebugDraw fits it later.
 */
#include "game/core/interaction/ui_interaction.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/core/interaction/system_interaction.h"
#include "game/core/system_settings.h"
#include "game/ui/hud/system_hud.h"

namespace skerry::game {
namespace {

// How much the scale grows from the fade distance up to the camera, before guiScale. At half the
// distance with a guiScale of 1 it adds 0.5 * 0.64 = 0.32 to minScale.
constexpr float kGrowthAtCamera = 0.64f;

}  // namespace

void UI_Interaction::ShowInteractionHint(Interactionable& target) {
    // Turned on even for a target too far to show; UpdateInteraction has to follow, as it turns
    // the box off again.
    hintBox->object()->setActive(true);
    txt_hint->text = "TO " + toUpper(target.GetHint());
    img_ico->sprite = iconFor(target.GetInteractionIcoType());
    // Makes the next onDebugDraw fit the box to the new text.
    isBoxSizeChanged = false;
    System_HUD::SetUse(true, img_ico->sprite);
}

void UI_Interaction::UpdateInteraction(Interactionable& target) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 position = target.GetInteractionablePosition();
    const Vec2 point = camera->worldToScreen(position);
    // 1 at the camera, 0 at fadeEndDist and negative beyond: with a fadeEndDist of 4, a target 5
    // away gives -0.25 and is hidden. The distance runs from the camera, while the reach for
    // picking runs from the player.
    const float nearness = 1 - distance(camera->object()->position(), position) / fadeEndDist;
    if (nearness < 0) {
        hintBox->object()->setActive(false);
    } else if (!hintBox->object()->isActiveSelf()) {
        hintBox->object()->setActive(true);
    }
    hintBox->object()->setLocalScale(Vec3(minScale + nearness * kGrowthAtCamera * guiScale));
    hintBox->setScreenPosition(point);
}

// In the interface's drawing pass after the hint was last given its text, so that the box fits that text as laid out.
void UI_Interaction::onDebugDraw() {
    if (isBoxSizeChanged || !hintBox->object()->isActiveSelf()) return;
    hintBox->setWidth(off1 + txt_hintLft->preferredWidth() + txt_hint->preferredWidth());
    // Measured once the box has that width: in the narrower box of a shorter hint the text is drawn smaller.
    hintBox->setHeight(txt_hint->preferredHeight() + off2);
    isBoxSizeChanged = true;
}

void UI_Interaction::HideInteractionHint() {
    hintBox->object()->setActive(false);
    img_ico->sprite = nullptr;
    System_HUD::SetUse(false, nullptr);
}

void UI_Interaction::UpdateGUIScale() {
    guiScale = System_Settings::GetCanvasScalerScreenScale();
}

void UI_Interaction::OnSettingsChanged(std::string_view name) {
    if (name == setting::kGuiScale) UpdateGUIScale();
}

// System_Interaction shows no hints until this link is made. The box then starts hidden, whatever
// state it was created in.
void UI_Interaction::onCreate() {
    if (System_Interaction::singleton) System_Interaction::singleton->ui_interaction = this;
    HideInteractionHint();
    UpdateGUIScale();
}

void UI_Interaction::describe(Fields<UI_Interaction>& fields) {
    fields.add("hintBox", &UI_Interaction::hintBox)
        .add("txt_hintLft", &UI_Interaction::txt_hintLft)
        .add("txt_hint", &UI_Interaction::txt_hint)
        .add("img_ico", &UI_Interaction::img_ico)
        .add("img_ico_pickup", &UI_Interaction::img_ico_pickup)
        .add("img_ico_door", &UI_Interaction::img_ico_door)
        .add("img_ico_airDrop", &UI_Interaction::img_ico_airDrop)
        .add("img_ico_chest", &UI_Interaction::img_ico_chest)
        .add("fadeEndDist", &UI_Interaction::fadeEndDist)
        .add("minScale", &UI_Interaction::minScale)
        .add("off1", &UI_Interaction::off1)
        .add("off2", &UI_Interaction::off2);
}

// The reference is to a member, so it holds only as long as this component does.
const std::shared_ptr<Sprite>& UI_Interaction::iconFor(InteractionIconType type) const {
    switch (type) {
        case InteractionIconType::Door: return img_ico_door;
        case InteractionIconType::Airdrop: return img_ico_airDrop;
        case InteractionIconType::Chest: return img_ico_chest;
        // Covers Pickup, and also any type added without a case of its own.
        default: return img_ico_pickup;
    }
}

}  // namespace skerry::game
