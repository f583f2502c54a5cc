#pragma once

#include <memory>
#include <string_view>

#include "game/core/event_handlers.h"
#include "game/core/system.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

class UI_FastKillNotifications;
class UI_FastNotifcations;
class UI_HUD;

class IListener_HUD {
public:
    virtual void OnShoot(int totalAmmo, int totalClip) = 0;
    virtual void OnDied(int hp) = 0;

protected:
    ~IListener_HUD() = default;
};

/// Brings in the HUD and is the game's way to it. Without a HUD, as in the menu, the static operations do nothing.
class System_HUD : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_HUD> singleton;
    static constexpr float DefaultFastNotifDuration = 8;

    Ref<UI_HUD> uiHud;
    Ref<UI_FastNotifcations> ui_fastNotifications;
    Ref<UI_FastKillNotifications> ui_fastKillNotifications;
    EventHandlers<IListener_HUD> eventHandlers;

    /// Empty without a HUD.
    static Ref<UI_HUD> hud() { return singleton ? singleton->uiHud : nullptr; }

    /// A line of the notice feed, in capitals, for `duration` seconds.
    static void TriggerFastNotifcation(std::string_view leftTxt, std::string_view rightTxt = {},
                                       float duration = DefaultFastNotifDuration);
    /// `weaponName` may be empty.
    static void TriggerKillNotifcation(std::string_view killerName, std::string_view killedName,
                                       std::string_view weaponName);
    static void TriggerKillNotifcation_Custom(std::string_view txt);

    static void ToggleCrosshair(bool visible);
    static void SetUse(bool visible, std::shared_ptr<Sprite> icon = nullptr);
    static void setGrappleButtonVisible(bool visible);
    static void UpdateHpBar(float newFrac, float clampedFrac);
    static void UpdateStaminaBar(float newFrac, float clampedFrac);
    static void SetPlayerNum(std::string_view text);

    void Trigger_OnShoot(int totalAmmo, int totalClip) const;
    void Trigger_OnDied(int hp) const;

    void Load() override;
};

}  // namespace skerry::game
