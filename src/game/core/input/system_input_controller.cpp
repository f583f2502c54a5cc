/*
 * Turns named actions into game commands, and binds them to keys, mouse axes and touch controls. A
 * constant table pairs action names with their inputs and with the functions to run at press, hold
 * and release. Once ready, the system listens to System_InputAction and registers and binds the
 * actions; OnInputAction then looks up each reported name and runs the matching function. Looking
 * and moving stand outside the table: their actions sit in static handles and are bound again when
 * the control mode or sensitivity changes. Each update also derives cursor lock, HUD visibility
 * and game speed from whether a window blocks input.
 */
#include "game/core/input/system_input_controller.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/building/build_system.h"
#include "game/building/constructing_system.h"
#include "game/building/screens/ui_upgrades.h"
#include "game/building/system_upgrades.h"
#include "game/characters/character.h"
#include "game/characters/character_input.h"
#include "game/core/core.h"
#include "game/core/interaction/system_interaction.h"
#include "game/core/system_main.h"
#include "game/core/windows/system_pause_menu.h"
#include "game/items/windows/ui_buy_items.h"
#include "game/modes/round/game_summary.h"
#include "game/player/localplayer_flashlight.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/system_ui_items.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

using enum CustomInputCode;

/// Calls `method` on what a static handle points at, if that exists.
template <auto& handle, auto method>
void call() {
    // std::invoke takes a member function as well as a free function with the object as its
    // parameter, so either can be `method`. With an empty handle the command does nothing.
    if (handle) std::invoke(method, *handle);
}

// Yields a plain function without parameters, which is what the table stores, so the commands
// below can count on a player being there.
template <auto command>
constexpr auto onPlayer = call<PlayerCharacter::Singleton, command>;

// Raises a flag that stopFiring lowers again at the release.
void startFiring(PlayerCharacter& player) {
    player.inp->bAttack = true;
}
void stopFiring(PlayerCharacter& player) {
    player.inp->bAttack = false;
}
void useGrapple(PlayerCharacter& player) {
    player.ch->requestGrappleUse();
}
void exitVehicle(PlayerCharacter& player) {
    player.ch->onButtonExitVehicle();
}

// Sprinting ends aiming and crouching, but just at the press: the hold command below touches
// bSprint alone.
void startSprinting(PlayerCharacter& player) {
    player.inp->bSprint = true;
    player.inp->bAim = player.inp->bAimScope = false;
    player.ch->bCrouch = false;
}
// Runs in each frame of the hold, so sprinting stops while the player backs away and resumes by
// itself afterwards. A MoveY of 0 keeps bSprint true, and -1 clears it.
void sprintUnlessBackwards(PlayerCharacter& player) {
    player.inp->bSprint = System_InputController::actionMoveY->value >= 0;
}
void stopSprinting(PlayerCharacter& player) {
    player.inp->bSprint = false;
}

// The player goes unused here and in the three commands below, but wrapping them in onPlayer keeps
// them from running while there is none.
void useConsumable(PlayerCharacter&) {
    System_Characters::singleton->useConsumable(nullptr);
}
void previousWeapon(PlayerCharacter&) {
    Core::DebugLog("ACTION - lWeapon");
    System_Characters::singleton->onPrevWeaponButton();
}
void nextWeapon(PlayerCharacter&) {
    Core::DebugLog("ACTION - rWeapon");
    System_Characters::singleton->onNextWeaponButton();
}
void reload(PlayerCharacter&) {
    Core::DebugLog("ACTION - Reload");
    System_Characters::singleton->onReloadRequestButton();
}

// Both building systems are told, and one whose handle is empty is passed over.
void selectPreviousPart() {
    call<BuildSystem::Singleton, &BuildSystem::selectedPrevBuildable>();
    call<ConstructingSystem::Singleton, &ConstructingSystem::selectedPrevBuildable>();
}

void selectNextPart() {
    call<BuildSystem::Singleton, &BuildSystem::selectedNextBuildable>();
    call<ConstructingSystem::Singleton, &ConstructingSystem::selectedNextBuildable>();
}

// The lamp is looked up by name at each press; without the object or its component nothing
// happens.
void switchFlashlight() {
    const Ref<Object> lamp = findObject("LocalPlayerFlashlight");
    if (const Ref<LocalplayerFlashlight> light = lamp ? lamp->get<LocalplayerFlashlight>() : nullptr) light->NextMode();
}

// `call` reaches the system itself, and this takes the step on to its window.
void showUpgrades(System_Upgrades& upgrades) {
    upgrades.uiUpgrades->Show();
}

void showItemShop() {
    // In multiplayer the notice is all that happens, as the return skips the shop.
    if (!System_Main::IsSinglePlayer()) return System_UINotification::SafeShow("This is not available in Multiplayer!");
    call<UI_BuyItems::singleton, &UI_BuyItems::ShowItemShop>();
}

/// A press is ignored while a window is open. Holding and releasing never are, so that nothing sticks.
struct Command {
    // Has to be unique in the table, as OnInputAction takes the first row whose name matches.
    std::string_view action;
    Key key = Key::None;
    // Empty for an action without an on-screen button. OpenAnims has neither this nor a key, so
    // SetupInputs registers it without binding it.
    std::optional<CustomInputCode> button;
    // A null function here or in the next two means that this phase is ignored.
    void (*press)() = nullptr;
    void (*hold)() = nullptr;
    void (*release)() = nullptr;
};

// Shared by the table and the check in OnInputAction. This is the one action whose press gets
// through while a window is open, so that it can toggle the menu off again.
constexpr std::string_view kPauseAction = "PauseMenu";

// R and G each serve two actions, which never apply at once.
constexpr auto kCommands = std::to_array<Command>({
    {"Fire", Key::Mouse0, Touch_buttonShoot, onPlayer<startFiring>, nullptr, onPlayer<stopFiring>},
    {"Aim", Key::Mouse1, Touch_buttonToggleAim, onPlayer<&PlayerCharacter::toggleAim>},
    {"Reload", Key::R, Touch_buttonReload, onPlayer<reload>},
    {"ToggleCrouch", Key::C, Touch_buttonToggleCrouch, onPlayer<&PlayerCharacter::toggleCrouch>},
    {"Jump", Key::Space, Touch_buttonJump, onPlayer<&PlayerCharacter::onButtonJump>},
    {"Sprint", Key::LeftShift, Touch_buttonSprint, onPlayer<startSprinting>, onPlayer<sprintUnlessBackwards>,
     onPlayer<stopSprinting>},
    {"Inventory", Key::I, Touch_buttonInventory, System_UIItems::ShowInventory},
    {"Crafting", Key::N, Touch_buttonCrafting, System_UIItems::ShowCrafting},
    {kPauseAction, Key::Escape, Touch_buttonPauseMenu, System_PauseMenu::TogglePuaseMenu},
    {"lWeapon", Key::Q, Touch_buttonLeftWeapon, onPlayer<previousWeapon>},
    {"rWeapon", Key::E, Touch_buttonRightWeapon, onPlayer<nextWeapon>},
    {"ThrowThrowable", Key::G, Touch_buttonThrow, onPlayer<&PlayerCharacter::throwWeapon>},
    {"UseConsumable", Key::F, Touch_buttonUseConsumable, onPlayer<useConsumable>},
    {"ExitVehicle", Key::G, Touch_buttonExitVehicle, onPlayer<exitVehicle>},
    {"OpenExtras", Key::H, Touch_buttonExtras, System_UIItems::ShowExtras},
    {"OpenUpgrades", Key::U, Touch_buttonUpgrades, call<System_Upgrades::singleton, showUpgrades>},
    {"Use", Key::Tab, Touch_buttonUse, call<System_Interaction::singleton, &System_Interaction::TryDoInteraction>},
    {"NextBuildable", Key::RightArrow, Touch_NextBuildable, selectNextPart},
    {"BackBuildable", Key::LeftArrow, Touch_BackBuildable, selectPreviousPart},
    {"RotateBuildable", Key::R, Touch_RotateBuildable,
     call<BuildSystem::Singleton, &BuildSystem::selectedNextRotation>},
    {"OpenAnims"},
    {"toogleCam", Key::T, Touch_toogleCamMode, onPlayer<&PlayerCharacter::toggleCam>},
    {"itemShop", Key::B, Touch_buttonItemShop, showItemShop},
    {"toggleFlashlight", Key::X, Touch_buttonToggleFlashlight, switchFlashlight},
    {"useGrapple", Key::Z, Touch_buttonUseGrapple, onPlayer<useGrapple>},
});

// One touch layout: the slots for looking and moving, and how strongly the look slots count.
struct ControlMode {
    CustomInputCode lookX, lookY;
    float lookScale;  ///< A pad gives at most 1, where a finger on the screen gives pixels.
    CustomInputCode moveX, moveY;
};

// Indexed by the number of the control mode setting, so moving a row changes what a chosen mode
// does.
constexpr auto kControlModes = std::to_array<ControlMode>({
    {Touch_rightScreen_X, Touch_rightScreen_Y, 1, Touch_leftScreen_X_fixed, Touch_leftScreen_Y_fixed},
    {Touch_fullScreen_X, Touch_fullScreen_Y, 1, Touch_joystick1_X, Touch_joystick1_Y},
    {Touch_fullScreen_X, Touch_fullScreen_Y, 1, Touch_joystick2_X, Touch_joystick2_Y},
    {Touch_joystick3_X, Touch_joystick3_Y, 5, Touch_joystick1_X, Touch_joystick1_Y},
});

// AddBind reuses a binding that already has this name, so a repeated call changes its input and
// scale instead of adding a second one.
void bindTo(InputAction* action, std::string_view bindName, Key key, float scale = 1) {
    System_InputAction::AddBind(action, bindName, nameOf(key), InputType::VeyraKey, scale);
}

void bindTo(InputAction* action, std::string_view bindName, CustomInputCode slot, float scale = 1) {
    System_InputAction::AddBind(action, bindName, nameOf(slot), InputType::CustomInput, scale);
}

/// On a mobile platform the mouse is a finger.
bool isUsable(Key key) {
    // Relies on the mouse buttons standing at Mouse0 and after it in Key. On mobile, Fire is thus
    // left with its touch button alone.
    return key != Key::None && (key < Key::Mouse0 || !Core::IsMobile());
}

// Having no screen at all counts as not shown.
bool isDeathScreenShown() {
    const Ref<UI_PlayerSummary> screen = System_GameSummary::deathScreen();
    return screen && screen->isVisible();
}

}  // namespace

// Running it again doubles nothing, since RegisterAction and AddBind reuse what already bears the
// name. System_InputAction has to be loaded first.
void System_InputController::SetupInputs() {
    System_InputAction& input = *System_InputAction::singleton;
    lookX = input.RegisterAction("LookX");
    lookY = input.RegisterAction("LookY");
    actionMoveX = input.RegisterAction("MoveX");
    actionMoveY = input.RegisterAction("MoveY");
    // Has to follow the four registrations above, because it binds through those handles.
    UpdateControllMode();
    for (const Command& command : kCommands) {
        const Ref<InputAction> action = input.RegisterAction(command.action);
        // Separate binding names let a key and a touch button serve the same action side by side.
        if (isUsable(command.key)) bindTo(action, "key", command.key);
        if (command.button) bindTo(action, "touch_button", *command.button);
    }
}

// Runs at setup and again after a change of settings. Opposite keys carry opposite signs, so D and
// A held together average to 0.
void System_InputController::UpdateControllMode() {
    bindTo(actionMoveX, "left_key", Key::D);
    bindTo(actionMoveX, "right_key", Key::A, -1);
    bindTo(actionMoveY, "forward_key", Key::W);
    bindTo(actionMoveY, "backward_key", Key::S, -1);

    const float sensitivity = System_Settings::GetSenivity();
    // A negative mode would wrap to a huge index here and fail the range check below.
    const auto modeIndex = static_cast<std::size_t>(System_Settings::GetControllingMode());
    if (!Core::IsMobile()) {
        const float scale = sensitivity * baseMouseLookSensitivity;
        System_InputAction::AddBind(lookX, "axis1", "Mouse X", InputType::VeyraAxis, scale);
        System_InputAction::AddBind(lookY, "axis1", "Mouse Y", InputType::VeyraAxis, scale);
    } else if (modeIndex < kControlModes.size()) {
        const ControlMode& mode = kControlModes[modeIndex];
        // With a sensitivity of 1.5 the first three modes scale by 1.5 * 2 * 1 = 3, and the last
        // by 1.5 * 2 * 5 = 15.
        const float scale = sensitivity * baseScreenLookSensitivity * mode.lookScale;
        bindTo(lookX, "axis2", mode.lookX, scale);
        bindTo(lookY, "axis2", mode.lookY, scale);
        // Joins the key bindings made above instead of replacing them, as its name differs from
        // theirs.
        bindTo(actionMoveX, "axis1", mode.moveX);
        bindTo(actionMoveY, "axis1", mode.moveY);
    }
}

void System_InputController::Load() {
    singleton = this;
    ISystem::Load();
}

void System_InputController::OnReady() {
    ISystem::OnReady();
    System_InputAction::singleton->RegisterListener(this);
    SetupInputs();
    // Comes last, so that no change of settings can ask for new bindings before the actions exist.
    System_Settings::eventHandlers.AddHandler(this);
}

void System_InputController::OnUpdate() {
    const bool isBlocked = isAnyGUIBlockingInput();
    const bool wantsLock = !isBlocked && !Core::IsMobile();
    if (Input::isCursorLocked() != wantsLock) Input::setCursorLocked(wantsLock);

    // Acts just when the HUD differs from the wanted state, and not at all while there is no HUD.
    if (const Ref<UI_HUD> hud = System_HUD::hud(); hud && hud->areHidablesHided != isBlocked) {
        isBlocked ? hud->HideHUDHidables() : hud->ShowHUDHidables();
    }
    // The dead player watches the round go on, and a server waits for nobody.
    const bool isFrozen = isBlocked && !isDeathScreenShown() && System_Main::IsSinglePlayer();
    // Set in every update, so a speed set elsewhere would last no longer than the next one. An
    // open window gives 0 in single player, but 1 in multiplayer or with the death screen up.
    System_Main::SetGameSpeed(isFrozen ? 0 : 1);
}

void System_InputController::OnInputAction(TypeActionInput actionInputType, std::string_view actionName,
                                           float /*value*/) {
    const auto* command = std::ranges::find(kCommands, actionName, &Command::action);
    // MoveX and the other axis actions have no row and end here; they are read through their
    // handles.
    if (command == kCommands.end()) return;
    if (actionInputType == TypeActionInput::Hold && command->hold) command->hold();
    // Runs even if an open window swallowed the press, so a release command has to work without
    // one. stopFiring, for example, just clears a flag.
    if (actionInputType == TypeActionInput::OnUp && command->release) command->release();
    if (actionInputType == TypeActionInput::OnDown && command->press) {
        if (actionName == kPauseAction || !isAnyGUIBlockingInput()) command->press();
    }
}

void System_InputController::Unload() {
    ISystem::Unload();
    // The input system may already be gone by now, hence the check.
    if (System_InputAction::singleton) System_InputAction::singleton->UnregisterListener(this);
    System_Settings::eventHandlers.RemoveHandler(this);
}

// The bindings made from the command table depend on neither setting, so looking and moving are
// all that is bound again.
void System_InputController::OnSettingsChanged(std::string_view name) {
    if (name == setting::kControlMode || name == setting::kSensitivity) UpdateControllMode();
}

}  // namespace skerry::game
