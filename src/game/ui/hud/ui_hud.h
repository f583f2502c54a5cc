#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/system_settings.h"
#include "game/player/character_listener.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

class Dialog_DialogFreeGun;
class UI_FastKillNotifications;
class UI_ItemBox;

/// Everything that is drawn over a game in play. It also eases the main camera's field of view.
class UI_HUD : public Component, public IListener_Character, public IListener_Settings {
public:
    static constexpr float DELAY_BETWEEN_SAY = 5;

    Ref<Object> window;
    Ref<Object> window_spec;
    std::vector<Ref<Object>> hidables;           ///< Hidden while a window blocks input.
    std::vector<Ref<Object>> specmode_hidables;  ///< Hidden while spectating.
    std::vector<Ref<Object>> buttonsForWeaponMode;
    std::vector<Ref<Object>> buttonsForBuildMode;

    Ref<Text> hp, stamina;
    Ref<Image> hpFracBar, staminaFracBar, bar_frac_food, bar_frac_water, bar_frac_air;
    Ref<Object> bar_food, bar_water, bar_air;
    Ref<Text> weaponName, txt_ammo, txt_playerCountTitle, leftScreenLabels;
    Ref<Object> keyValueBar;
    Ref<Text> keyValueBar_key, keyValueBar_value;

    Ref<Object> joystickPadLeft, joystickArrowsLeft, joystickPadRight;
    Ref<Object> button_use, button_grapple, exitVehButton, alterBigTouchJumpButton;
    Ref<Image> img_ico_use, img_crosshair, img_blood, img_damageIndicator;
    Ref<Object> scope_background, scope_cross, scope_zoom_slider;

    Ref<Object> buildableWindow, buildableWindowContent;
    Ref<Text> buildableWindowTitle;
    Ref<UI_ItemBox> buildableWindowTile;

    Ref<Object> el_chat;
    Ref<InputField> field;
    Ref<UI_FastKillNotifications> fastChatNotifications;
    Ref<Dialog_DialogFreeGun> dialog_freeGun;

    float tuningCross = 12;       ///< The crosshair's pulse, in radians a second.
    float crosshairScale = 0.3f;  ///< The amplitude of that pulse.
    float fovLerpSpeed = 0.2f;    ///< The part of the way to its target that the field of view goes each frame.

    bool specMode = false;
    bool areHidablesHided = false;
    bool buildingMode = false;

    bool isVisible() const { return window->isActiveSelf(); }
    void Show();
    void Hide() { window->setActive(false); }
    void SetSpecMode(bool state);
    void HideHUDHidables() { setHidablesHidden(true); }
    void ShowHUDHidables() { setHidablesHidden(false); }

    // Bars. `newFrac` is what the text shows and may pass 1 with upgrades; `clampedFrac` is the fill.

    void UpdateHpBar(float newFrac, float clampedFrac);
    void UpdateStaminaBar(float newFrac, float clampedFrac);
    void UpdateFoodBar(float newFrac, float clampedFrac);
    void UpdateWaterBar(float newFrac, float clampedFrac);
    void UpdateAirBar(float newFrac, float clampedFrac);
    void SetAirBarVisible(bool visible);
    void setLifeFunctionsVisible(bool visible);

    // Texts

    void UpdateLeftScreenLabel(std::string_view text);
    void SetKeyValueBarVisible(bool visible, std::string_view key = {}, std::string_view value = {});
    void SetPlayerNum(std::string_view title);
    void UpdatePlayerNum(int alive, int killed, int total, int specs);
    void UpdatePlayerNumTeam(int redsAlive, int redsTot, int bluesAlive, int bluesTot, int extraZombiesAlive,
                             int extraZombiesTot);
    void UpdatePlayerNumZombie(int zombiesAlive, int zombiesTot, int survivorsAlive, int survivorsTot);

    // The weapon, or the tool and what it would build

    void UpdateWeaponHUD(SlotType slotType);
    void SetBuildingMode(bool state);
    void UpdateBuildableWindow();
    static std::string GetConstructableTitle(ItemType type);
    /// "WallWithWindow" becomes "Wall With Window".
    static std::string HELPER_FormatFixEnumStringToSpaced(std::string_view text);

    // Aids and touch controls

    void ToggleCrosshair(bool visible);
    void SetUse(bool visible, std::shared_ptr<Sprite> icon);
    void setGrappleButtonVisible(bool visible);
    void UpdateExitVehTouchButtonVis();
    void SetScopeVisibility(bool visible);
    void SetScopeZoomSloderEnabled(bool visible);
    void UpdateControllMode();
    void FlashDamageIndicator(Vec3 sourcePos);

    // Chat

    /// Every line stays two minutes, whatever the duration.
    void CHAT_OUTPUT(std::string_view text, Color color, float duration);
    void CHAT_SAY();
    void CHAT_SET_STATE(bool visible);
    void OnChatTextModified();

    /// Offers the starting equipment once the load screen has gone.
    void WaitAndShowDialogFreeGunAfterWhile();

    // For developers

    static inline float testInput1 = 0, testInput2 = 0, testInput3 = 0;
    void onTestInput1(std::string_view text) { testInput1 = parseFloat(text).value_or(testInput1); }
    void onTestInput2(std::string_view text) { testInput2 = parseFloat(text).value_or(testInput2); }
    void onTestInput3(std::string_view text) { testInput3 = parseFloat(text).value_or(testInput3); }
    void UpdateFPS();

    void OnLocalPlayerDamage(Vec3 pos, DamageSource source) override;
    void OnLocalPlayerChangedActiveWeapon(SlotType slot) override { UpdateWeaponHUD(slot); }
    void OnLocalPlayerFire(SlotType slot) override { UpdateWeaponHUD(slot); }
    void OnPlayerDeath(const std::string& nicknameVictim, const std::string& nicknameAttacker,
                       ItemType weapon) override;
    void OnSettingsChanged(std::string_view name) override;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    static void describe(Fields<UI_HUD>& fields);

private:
    void setHidablesHidden(bool hidden);
    void resetBuildingMode();
    void pulseCrosshair();
    void watchHook();
    void ShowDialogFreeGunAfterWhile();
    void DoFPSTask();

    // The whole percentages on show
    int prevHpVal = -1, prevClampedFracI = -1, prevStamVal = -1, prevFoodVal = -1, prevWaterVal = -1, prevAirVal = -1;

    float timeUntilNextSay = 0;
    bool pointerFlash = false;  ///< The crosshair pulses.
    ItemType activeItemType = ItemType::None;
    std::vector<Ref<UI_ItemBox>> buildableWindowItems;

    int m_frameCounter = 0;
    float m_timeCounter = 0;
    float m_lastFramerate = 0;
    float m_refreshTime = 0.1f;  ///< Seconds over which the frame rate is sampled.
};

}  // namespace skerry::game
