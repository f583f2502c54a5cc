/*
 * Passes calls from the rest of the game to the HUD's widgets through one shared System_HUD. The
 * static calls go through the singleton and drop out quietly while it or the widget they need is
 * null. Trigger_OnShoot and Trigger_OnDied need an instance and go to the listeners in
 * eventHandlers instead.
 */
#include "game/ui/hud/system_hud.h"

#include "game/core/edition_looks.h"
#include "game/ui/hud/notice_feeds.h"
#include "game/ui/hud/ui_hud.h"

namespace skerry::game {
namespace {

constexpr float kKillLineSeconds = 8;

std::string shownName(std::string_view name) {
    return toUpper(Censorship::censorTextForUsernamesAndTexts(name));
}

}  // namespace

void System_HUD::TriggerFastNotifcation(std::string_view leftTxt, std::string_view rightTxt, float duration) {
    if (!singleton || !singleton->ui_fastNotifications) return;
    singleton->ui_fastNotifications->TriggerFastNotification(leftTxt, rightTxt, duration);
}

void System_HUD::TriggerKillNotifcation(std::string_view killerName, std::string_view killedName,
                                        std::string_view weaponName) {
    // The joining words belong to the optional part, so a kill without a weapon ends right after
    // the victim. With names the censor leaves alone, Ann, Bob and Rifle give "ANN killed BOB with
    // RIFLE", and an empty weapon gives "ANN killed BOB".
    const std::string means = weaponName.empty() ? "" : " with " + toUpper(weaponName);
    TriggerKillNotifcation_Custom(format("{} killed {}{}", shownName(killerName), shownName(killedName), means));
}

void System_HUD::TriggerKillNotifcation_Custom(std::string_view txt) {
    if (!singleton || !singleton->ui_fastKillNotifications) return;
    singleton->ui_fastKillNotifications->TriggerFastNotification(txt, "", kKillLineSeconds, false);
}

void System_HUD::ToggleCrosshair(bool visible) {
    if (hud()) hud()->ToggleCrosshair(visible);
}

void System_HUD::SetUse(bool visible, std::shared_ptr<Sprite> icon) {
    if (hud()) hud()->SetUse(visible, std::move(icon));
}

void System_HUD::setGrappleButtonVisible(bool visible) {
    if (hud()) hud()->setGrappleButtonVisible(visible);
}

void System_HUD::UpdateHpBar(float newFrac, float clampedFrac) {
    if (hud()) hud()->UpdateHpBar(newFrac, clampedFrac);
}

void System_HUD::UpdateStaminaBar(float newFrac, float clampedFrac) {
    if (hud()) hud()->UpdateStaminaBar(newFrac, clampedFrac);
}

void System_HUD::SetPlayerNum(std::string_view text) {
    if (hud()) hud()->SetPlayerNum(text);
}

void System_HUD::Trigger_OnShoot(int totalAmmo, int totalClip) const {
    eventHandlers.notify(&IListener_HUD::OnShoot, totalAmmo, totalClip);
}

void System_HUD::Trigger_OnDied(int hp) const {
    eventHandlers.notify(&IListener_HUD::OnDied, hp);
}

void System_HUD::Load() {
    ISystem::Load();
    // Must come before the scene is loaded: UI_HUD::onCreate stores itself in uiHud only if the
    // singleton is already set.
    singleton = this;
    loadScene("Additive_HUD");
}

}  // namespace skerry::game
