#include "game/core/interaction/ui_interaction.h"

#include <algorithm>
#include <vector>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "game/core/interaction/system_interaction.h"
#include "game/core/system_settings.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"

namespace skerry::game {
namespace {

constexpr float kGrowthAtCamera = 0.64f;
constexpr float kWeaponBarShare = 0.13f;  // Of the screen's height.

/// What lies at the player's feet is below the picture, where its hint would be no help.
Vec2 keptInView(Vec2 point, Vec2 hintSize) {
    const Rect safe = Screen::safeArea();
    const Vec2 lowest = safe.min() + Vec2(hintSize.x / 2, safe.height * kWeaponBarShare);
    const Vec2 highest = safe.max() - Vec2(hintSize.x / 2, hintSize.y * 2);
    return max(min(point, highest), lowest);
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The touch controls on show, which a hint must leave free to be pressed. The look area behind them is no control.
std::vector<Rect> hudControls() {
    std::vector<Rect> rects;
    const Ref<UI_HUD> hud = System_HUD::hud();
    if (!hud || !hud->isVisible()) return rects;
    const Rect screen = Screen::safeArea();
    for (const Ref<Control>& control : hud->window->getAllInChildren<Control>()) {
        const Rect rect = Placement::of(*control->object()).screenRect();
        if (rect.width * rect.height < screen.width * screen.height / 4) rects.push_back(rect);
    }
    return rects;
}

}  // namespace

Rect clearOfControls(Rect hint, std::span<const Rect> controls, Rect bounds) {
    const auto isClear = [&](const Rect& rect) {
        return std::none_of(controls.begin(), controls.end(), [&](const Rect& c) { return overlaps(rect, c); });
    };
    if (isClear(hint)) return hint;

    constexpr float kGap = 4;  // Pixels between the hint and the control it sits beside.
    std::vector<float> xs{hint.x}, ys{hint.y};
    for (const Rect& c : controls) {
        xs.insert(xs.end(), {c.x - hint.width - kGap, c.x + c.width + kGap});
        ys.insert(ys.end(), {c.y - hint.height - kGap, c.y + c.height + kGap});
    }
    Rect best = hint;
    float bestDistSq = kInfinity;
    for (const float x : xs) {
        for (const float y : ys) {
            const Rect moved{x, y, hint.width, hint.height};
            const float distSq = (x - hint.x) * (x - hint.x) + (y - hint.y) * (y - hint.y);
            if (distSq >= bestDistSq || !inside(moved, bounds) || !isClear(moved)) continue;
            best = moved;
            bestDistSq = distSq;
        }
    }
    return best;
}

void UI_Interaction::ShowInteractionHint(Interactionable& target) {
    hintBox->object()->setActive(true);
    img_ico->sprite = iconFor(target.GetInteractionIcoType());
    System_HUD::SetUse(true, img_ico->sprite);

    std::string hint = "TO " + toUpper(target.GetHint());
    if (hint != txt_hint->text) isBoxSizeChanged = false;
    if (isBoxSizeChanged) return;
    txt_hint->text = std::move(hint);
    hintBox->setSize({off1 + txt_hintLft->preferredWidth() + txt_hint->preferredWidth(), off2 + txt_hint->size});
    isBoxSizeChanged = true;
}

void UI_Interaction::UpdateInteraction(Interactionable& target) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 position = target.GetInteractionablePosition();
    const float nearness = 1 - distance(camera->object()->position(), position) / fadeEndDist;
    // The scale is one of pixels, so the canvas's own is taken out again.
    const float pixelScale = minScale + nearness * kGrowthAtCamera * guiScale;
    hintBox->object()->setActive(nearness >= 0);
    hintBox->object()->setLocalScale(Vec3(pixelScale / guiScale));
    const Rect laid = hintBox->screenRect();
    const Vec2 point = keptInView(camera->worldToScreen(position), laid.size());
    hintBox->setScreenPosition(point);
    // The box hangs off the point by its pivot; that hang is kept while it steps aside from the controls.
    const Rect there = hintBox->screenRect();
    const std::vector<Rect> controls = hudControls();
    const Rect clear = clearOfControls(there, controls, Screen::safeArea());
    hintBox->setScreenPosition(point + clear.min() - there.min());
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

void UI_Interaction::onCreate() {
    if (System_Interaction::singleton) System_Interaction::singleton->ui_interaction = this;
    UpdateGUIScale();
    HideInteractionHint();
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

const std::shared_ptr<Sprite>& UI_Interaction::iconFor(InteractionIconType type) const {
    switch (type) {
        case InteractionIconType::Door: return img_ico_door;
        case InteractionIconType::Airdrop: return img_ico_airDrop;
        case InteractionIconType::Chest: return img_ico_chest;
        default: return img_ico_pickup;
    }
}

}  // namespace skerry::game
