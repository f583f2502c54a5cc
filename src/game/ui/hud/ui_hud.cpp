/*
 * Runs the in-game HUD: it shows and hides its parts, flashes damage, steers the camera's field of
 * view and carries the chat. onCreate puts the widgets in a known state and registers the HUD with
 * System_HUD, whose static calls then reach it. onEnable subscribes to character and settings
 * events, which arrive in the On... methods until onDisable. onUpdate does the work of each frame.
 * Visibility depends on two shared flags, specMode and areHidablesHided, which have to be applied
 * together.
 */
#include "game/ui/hud/ui_hud.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/characters/character.h"
#include "game/characters/character_input.h"
#include "game/core/debug/debug_texts.h"
#include "game/core/edition.h"
#include "game/core/edition_looks.h"
#include "game/core/saves/data_system.h"
#include "game/core/windows/system_load_screen.h"
#include "game/items/system_items.h"
#include "game/items/tools/hook_logic.h"
#include "game/items/windows/ui_item_box.h"
#include "game/modes/ai/ai_manager.h"
#include "game/net/net_game.h"
#include "game/net/networked_game_settings.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/slider_sniper_zoom.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/notice_feeds.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/money/offers.h"
#include "game/ui/system_ui_notification.h"
#include "game/ui/visibility.h"

namespace skerry::game {
namespace {

constexpr float kBloodFadeSeconds = 0.25f;
constexpr float kMarkerFadeSeconds = 0.5f;
constexpr float kMarkerDistancePixels = 100;
constexpr float kChatLineSeconds = 120;
constexpr float kOfferPollSeconds = 0.5f;

// Fields of view, in degrees
constexpr float kWideView = 75;
constexpr float kFirstPersonView = 70;
constexpr float kWalkingView = 60;
constexpr float kCrampedView = 50;
constexpr float kViewSnap = 0.01f;

// Values of System_Settings::GetControllingMode. Any other value shows none of the three sticks.
enum ControlMode { kLeftPad = 1, kLeftArrows = 2, kTwoPads = 3 };

Ref<Character> playerCharacter() {
    return PlayerCharacter::Singleton ? PlayerCharacter::Singleton->ch : nullptr;
}

// The order of the checks is the priority: aiming in first person beats the scope, the scope beats
// sprinting, and a sprint stays wide even when the camera collides. A character found here also
// proves that PlayerCharacter::Singleton is set, which the next check relies on.
float wantedFieldOfView() {
    const Ref<Character> character = playerCharacter();
    if (!character) return kWideView;
    if (PlayerCharacter::Singleton->isUsingAimInFPPMode()) return kFirstPersonView;
    if (character->isUsingScope()) return static_cast<float>(SliderSniperZoom::currentFOV);
    if (character->isSprinting()) return kWideView;
    return PlayerCharacter::bCameraHasCollision ? kCrampedView : kWalkingView;
}

// The first call makes the image opaque at once, the second lets it fade away, so a new hit during
// a fade starts again at full strength.
void flash(Image& image, float fadeSeconds) {
    image.fadeTo(1, 0);
    image.fadeTo(0, fadeSeconds);
}

// The empty text makes the kill line leave out its weapon part, for deaths by the zone or by no
// item. A weapon without item info reads "Tank" if it is the tank and "Fists" otherwise.
std::string weaponText(ItemType weapon) {
    switch (weapon) {
        case ItemType::None:
        case ItemType::Zone: return "";
        default: break;
    }
    if (const ItemInfo* info = System_Items::GetItemInfo(weapon)) return info->Name;
    return weapon == ItemType::Tank ? "Tank" : "Fists";
}

}  // namespace

void UI_HUD::onCreate() {
    setVisible(joystickPadLeft, false);
    setVisible(joystickArrowsLeft, false);
    setVisible(joystickPadRight, false);
    setVisible(scope_cross, false);
    setVisible(scope_background, false);
    if (System_HUD::singleton) System_HUD::singleton->uiHud = this;
    UpdateWeaponHUD(SlotType::Fists);
    ToggleCrosshair(false);
    UpdateHpBar(1, 1);
    UpdateStaminaBar(1, 1);
    SetUse(false, nullptr);
    UpdateControllMode();
    SetKeyValueBarVisible(false);
    UpdateLeftScreenLabel("");
    resetBuildingMode();
    SetScopeZoomSloderEnabled(true);
    SetScopeZoomSloderEnabled(false);
    // Chat ends up visible online and hidden offline. Without bIsReleased its state is not touched
    // here.
    if (UI_MainMenu::bIsReleased) {
        CHAT_SET_STATE(true);
        if (!NetGame::isOnline()) CHAT_SET_STATE(false);
    }
    Show();
}

// Pairs with onDisable, so a HUD that is switched off and on again is registered once and gets no
// events while it is off.
void UI_HUD::onEnable() {
    System_Characters::eventHandlers.AddHandler(this);
    System_Settings::eventHandlers.AddHandler(this);
}

void UI_HUD::onStart() {
    if (!NetGame::isOnline()) WaitAndShowDialogFreeGunAfterWhile();
    setVisible(alterBigTouchJumpButton, true);
    resetBuildingMode();
    // A network setting decides first. Without one the bars are hidden only outside the raft
    // styles and edition 8; in those they stay as they are.
    if (NetworkedGameSettings::bLifeFunctionsOverrideSet) {
        setLifeFunctionsVisible(NetworkedGameSettings::bLifeFunctionsEnabled);
    } else if (!AIManager::IsAnyRaftGameStyle() && !isEdition(8)) {
        setLifeFunctionsVisible(false);
    }
}

void UI_HUD::onUpdate() {
    const Ref<Camera> camera = Camera::main();
    // Without a main camera the whole update waits, including the countdown to the next chat
    // message.
    if (!camera) return;

    // Reads pointerFlash before watchHook sets it, so a change there shows in the crosshair one
    // frame later.
    pulseCrosshair();
    watchHook();
    if (timeUntilNextSay >= 0) timeUntilNextSay -= Time::delta();

    const float wanted = wantedFieldOfView();
    float& view = camera->fieldOfView;
    // Each frame covers the share fovLerpSpeed of the remaining gap. At 0.1, going from 60 to 75
    // gives 61.5, then 62.85. Such steps shrink without ever arriving, so the last hundredth of a
    // degree is taken in one go.
    view = std::abs(view - wanted) > kViewSnap ? lerp(view, wanted, fovLerpSpeed) : wanted;
}

void UI_HUD::onDisable() {
    System_Characters::eventHandlers.RemoveHandler(this);
    System_Settings::eventHandlers.RemoveHandler(this);
}

void UI_HUD::pulseCrosshair() {
    // The sine is lifted to the range 0 to 2, so with a positive crosshairScale the crosshair only
    // grows. At 0.1 it swings between its normal size and 1.2 times that.
    const float swell = pointerFlash ? (std::sin(Time::now() * tuningCross) + 1) * crosshairScale : 0;
    img_crosshair->object()->setLocalScale(kOne * (1 + swell));
}

void UI_HUD::watchHook() {
    const Ref<Character> character = playerCharacter();
    if (activeItemType != ItemType::WP_Harpoon || !character || !character->curWeapon) return;
    const Ref<CharacterInput> input = PlayerCharacter::Singleton->inp;
    if (!input) return;

    const Ref<HookLogic> hook = character->curWeapon->get<HookLogic>();
    // The crosshair pulses while attack is held and the hook has not left the hand. A weapon
    // without a HookLogic stops the pulse.
    pointerFlash = hook && hook->_hookState == HookState::InHand && input->bAttack;
}

void UI_HUD::Show() {
    window->setActive(true);
    // Both images stay active but fully transparent from here on; flash then only has to change
    // their opacity.
    for (const Ref<Image>& image : {img_blood, img_damageIndicator}) {
        setVisible(image, true);
        image->fadeTo(0, 0);
    }
    SetSpecMode(specMode);
}

void UI_HUD::SetSpecMode(bool state) {
    specMode = state;
    setVisible(window_spec, state);
    // While the hidables are hidden, this group is left alone and only specMode remembers what it
    // should be.
    if (!areHidablesHided) setVisible(specmode_hidables, !state);
}

void UI_HUD::setHidablesHidden(bool hidden) {
    setVisible(hidables, !hidden);
    // Must be set before SetSpecMode, which reads it. If spec mode starts while the hidables are
    // hidden, specmode_hidables is not touched; on showing them again the flag is already false,
    // so the call below hides that group as spec mode wants.
    areHidablesHided = hidden;
    SetSpecMode(specMode);
}

void UI_HUD::ToggleCrosshair(bool visible) {
    setVisible(img_crosshair, visible);
}

void UI_HUD::SetUse(bool visible, std::shared_ptr<Sprite> icon) {
    // The icon is replaced on hiding too, so a call without one clears the old sprite rather than
    // leaving it for the next use.
    img_ico_use->sprite = std::move(icon);
    setVisible(button_use, visible);
}

void UI_HUD::setGrappleButtonVisible(bool visible) {
    setVisible(button_grapple, visible);
}

void UI_HUD::UpdateExitVehTouchButtonVis() {
    setVisible(exitVehButton, playerCharacter() && playerCharacter()->isInVehicleOrTurretOrProp());
}

void UI_HUD::SetScopeVisibility(bool visible) {
    SetScopeZoomSloderEnabled(visible);
    setVisible(scope_background, visible);
    setVisible(scope_cross, visible);
}

void UI_HUD::SetScopeZoomSloderEnabled(bool visible) {
    setVisible(scope_zoom_slider, visible);
}

void UI_HUD::UpdateControllMode() {
    const int mode = System_Settings::GetControllingMode();
    // The left pad belongs to two modes, alone in mode 1 and together with the right one in mode
    // 3.
    setVisible(joystickPadLeft, mode == kLeftPad || mode == kTwoPads);
    setVisible(joystickArrowsLeft, mode == kLeftArrows);
    setVisible(joystickPadRight, mode == kTwoPads);
}

void UI_HUD::OnSettingsChanged(std::string_view name) {
    if (name == setting::kControlMode) UpdateControllMode();
}

void UI_HUD::OnLocalPlayerDamage(Vec3 pos, DamageSource source) {
    // These wear the player down from within and have no attacker, so they show neither blood nor
    // a direction. Zone damage shows the blood but no marker, as the check below leaves it out.
    if (source == DamageSource::Thirst || source == DamageSource::Hunger || source == DamageSource::Drowned) return;
    flash(*img_blood, kBloodFadeSeconds);
    if (source != DamageSource::Zone) FlashDamageIndicator(pos);
}

void UI_HUD::FlashDamageIndicator(Vec3 sourcePos) {
    if (!Camera::main()) return;
    const Object& camera = *Camera::main()->object();
    // The angle runs from the source's bearing to the camera's. A camera at yaw 0 and a source at
    // yaw 90 give -90, and the direction below becomes (1, 0): the marker sits 100 pixels right of
    // the screen's middle. A source straight ahead gives 0 and (0, 1). The same angle rolls the
    // marker.
    const float turn = camera.angles().y - yawOf(sourcePos - camera.position());
    const Vec2 direction{-std::sin(turn * kDegToRad), std::cos(turn * kDegToRad)};

    Object& marker = *img_damageIndicator->object();
    marker.setLocalAngles({0, 0, turn});
    Widget::of(marker).setScreenPosition(Vec2(Screen::size / 2) + direction * kMarkerDistancePixels);
    flash(*img_damageIndicator, kMarkerFadeSeconds);
}

void UI_HUD::OnPlayerDeath(const std::string& nicknameVictim, const std::string& nicknameAttacker, ItemType weapon) {
    // The order changes here: this event names the victim first, the kill line takes the killer
    // first.
    System_HUD::TriggerKillNotifcation(nicknameAttacker, nicknameVictim, weaponText(weapon));
}

void UI_HUD::CHAT_OUTPUT(std::string_view text, Color color, float) {
    // The colour travels through a static that the feed reads when its last argument is true, so
    // it has to be set right before the call. The unnamed float is ignored; a chat line stays for
    // kChatLineSeconds whatever the caller passes.
    UI_FastKillNotifications::colorHack = color;
    fastChatNotifications->TriggerFastNotification(Censorship::censorTextForUsernamesAndTexts(text), "",
                                                   kChatLineSeconds, true);
}

void UI_HUD::CHAT_SAY() {
    // Returning before the field is touched keeps the typed text, so the player can send it once
    // the wait is over.
    if (timeUntilNextSay > 0) return System_UINotification::SafeShow("Please wait some time between sending messages.");
    NetGame::OnLocalPlayerChatSay(field->text());
    field->setText("");
    timeUntilNextSay = DELAY_BETWEEN_SAY;
}

void UI_HUD::CHAT_SET_STATE(bool visible) {
    setVisible(el_chat, visible);
}

void UI_HUD::OnChatTextModified() {
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->onChatTextModified();
}

void UI_HUD::WaitAndShowDialogFreeGunAfterWhile() {
    callEvery(kOfferPollSeconds, kOfferPollSeconds, &UI_HUD::ShowDialogFreeGunAfterWhile);
}

void UI_HUD::ShowDialogFreeGunAfterWhile() {
    // Called every half second until the loading screen is gone. The first call after that cancels
    // the timer before showing anything, so a dialog is offered at most once for each start of the
    // timer.
    if (System_LoadScreen::IsLoadingScreenVisible()) return;
    cancelCalls(&UI_HUD::ShowDialogFreeGunAfterWhile);
    // Raft styles never get the free gun. They get the better start instead, and only if that
    // dialog exists and this is the first time in the current base.
    if (!AIManager::IsAnyRaftGameStyle()) {
        dialog_freeGun->Show();
    } else if (Dialog_BaseBetterStart::singleton && DataSystem::Wrapper_IsFirstTimePlayingInCurBase()) {
        Dialog_BaseBetterStart::singleton->Show();
    }
}

void UI_HUD::UpdateFPS() {
    DoFPSTask();
    System_DbgTxt::AddDbgTxt("FPS: " + toText(m_lastFramerate));
}

// Averages over a stretch of time instead of a single frame. With m_refreshTime at 0.5, thirty
// calls that add up to 0.5 seconds are followed by one that stores 30 / 0.5 = 60. That call adds
// neither its time nor its frame, and the exchanges zero both counters for the next stretch.
void UI_HUD::DoFPSTask() {
    if (m_timeCounter < m_refreshTime) {
        m_timeCounter += Time::delta();
        ++m_frameCounter;
    } else {
        m_lastFramerate = static_cast<float>(std::exchange(m_frameCounter, 0)) / std::exchange(m_timeCounter, 0.f);
    }
}

// Registers widgets, tuning values and operations. Running state such as specMode, pointerFlash
// and timeUntilNextSay is not among them.
void UI_HUD::describe(Fields<UI_HUD>& fields) {
    fields.add("window", &UI_HUD::window)
        .add("window_spec", &UI_HUD::window_spec)
        .add("hidables", &UI_HUD::hidables)
        .add("specmode_hidables", &UI_HUD::specmode_hidables)
        .add("buttonsForWeaponMode", &UI_HUD::buttonsForWeaponMode)
        .add("buttonsForBuildMode", &UI_HUD::buttonsForBuildMode)
        .add("hp", &UI_HUD::hp)
        .add("stamina", &UI_HUD::stamina)
        .add("hpFracBar", &UI_HUD::hpFracBar)
        .add("staminaFracBar", &UI_HUD::staminaFracBar)
        .add("bar_frac_food", &UI_HUD::bar_frac_food)
        .add("bar_frac_water", &UI_HUD::bar_frac_water)
        .add("bar_frac_air", &UI_HUD::bar_frac_air)
        .add("bar_food", &UI_HUD::bar_food)
        .add("bar_water", &UI_HUD::bar_water)
        .add("bar_air", &UI_HUD::bar_air)
        .add("weaponName", &UI_HUD::weaponName)
        .add("txt_ammo", &UI_HUD::txt_ammo)
        .add("txt_playerCountTitle", &UI_HUD::txt_playerCountTitle)
        .add("leftScreenLabels", &UI_HUD::leftScreenLabels)
        .add("keyValueBar", &UI_HUD::keyValueBar)
        .add("keyValueBar_key", &UI_HUD::keyValueBar_key)
        .add("keyValueBar_value", &UI_HUD::keyValueBar_value)
        .add("joystickPadLeft", &UI_HUD::joystickPadLeft)
        .add("joystickArrowsLeft", &UI_HUD::joystickArrowsLeft)
        .add("joystickPadRight", &UI_HUD::joystickPadRight)
        .add("button_use", &UI_HUD::button_use)
        .add("button_grapple", &UI_HUD::button_grapple)
        .add("exitVehButton", &UI_HUD::exitVehButton)
        .add("alterBigTouchJumpButton", &UI_HUD::alterBigTouchJumpButton)
        .add("img_ico_use", &UI_HUD::img_ico_use)
        .add("img_crosshair", &UI_HUD::img_crosshair)
        .add("img_blood", &UI_HUD::img_blood)
        .add("img_damageIndicator", &UI_HUD::img_damageIndicator)
        .add("scope_background", &UI_HUD::scope_background)
        .add("scope_cross", &UI_HUD::scope_cross)
        .add("scope_zoom_slider", &UI_HUD::scope_zoom_slider)
        .add("buildableWindow", &UI_HUD::buildableWindow)
        .add("buildableWindowContent", &UI_HUD::buildableWindowContent)
        .add("buildableWindowTitle", &UI_HUD::buildableWindowTitle)
        .add("buildableWindowTile", &UI_HUD::buildableWindowTile)
        .add("el_chat", &UI_HUD::el_chat)
        .add("field", &UI_HUD::field)
        .add("fastChatNotifications", &UI_HUD::fastChatNotifications)
        .add("dialog_freeGun", &UI_HUD::dialog_freeGun)
        .add("tuningCross", &UI_HUD::tuningCross)
        .add("crosshairScale", &UI_HUD::crosshairScale)
        .add("fovLerpSpeed", &UI_HUD::fovLerpSpeed)
        .operation("CHAT_SAY", &UI_HUD::CHAT_SAY)
        .operation("OnChatTextModified", &UI_HUD::OnChatTextModified)
        .operation("onTestInput1", &UI_HUD::onTestInput1)
        .operation("onTestInput2", &UI_HUD::onTestInput2)
        .operation("onTestInput3", &UI_HUD::onTestInput3);
}

}  // namespace skerry::game
