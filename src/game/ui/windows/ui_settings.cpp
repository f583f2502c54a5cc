/*
 * Connects the widgets of the options window with the stored settings, in both directions. Opening
 * the window reads every setting into its widget, and each change handler writes one widget's new
 * value straight back to System_Settings. No copy is kept here, so there is no apply or cancel
 * step. The credits dialog belongs to the same window and is put away whenever the window is
 * opened or closed.
 */
#include "game/ui/windows/ui_settings.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/edition.h"
#include "game/core/system_settings.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/visibility.h"

namespace skerry::game {

// Registers with System_Settings if that exists already, then starts closed. The window and
// credits references must be set by now, because hiding uses both without a check.
void UI_Settings::onCreate() {
    if (System_Settings::singleton) System_Settings::singleton->ui_settings = this;
    HideOptionsWindow();
}

void UI_Settings::ShowOptionsWindow() {
    optionsWindow->setActive(true);
    // Refreshes on every opening, so changes made elsewhere since the last time are shown.
    UpdateGUIOptionsBasedOnUserSettings();
    dialog_credits->setActive(false);
    // This edition offers neither draw distance nor clouds. The two widgets are hidden after the
    // refresh, which still fills them in.
    if (isEdition(7)) {
        setVisible(slider_drawDistance, false);
        setVisible(toggle_clouds, false);
    }
}

void UI_Settings::HideOptionsWindow() {
    optionsWindow->setActive(false);
    dialog_credits->setActive(false);
}

// Closes the window and also brings the main menu back to its default content; HideOptionsWindow
// alone leaves the menu as it is.
void UI_Settings::ReqClose() {
    HideOptionsWindow();
    UI_MainMenu::returnToDefaultContent();
}

void UI_Settings::UpdateGUIOptionsBasedOnUserSettings() {
    dropdown_waterQuality->setValue(System_Settings::GetWaterQuality());
    dropdown_graphicsQuality->setValue(System_Settings::GetGraphicsQuality());
    dropdown_steeringMode->setValue(System_Settings::GetControllingMode());
    slider_sensivity->setValue(System_Settings::GetSenivity());
    slider_guiScale->setValue(System_Settings::GetGUIScale());
    // The slider is given a value from 0 to 1: a stored 1.7 shows as 1 and a stored -0.2 as 0.
    slider_drawDistance->setValue(std::clamp(System_Settings::GetDrawDistance(), 0.f, 1.f));
    // The switches are stored as numbers, and anything above 0 counts as on. The toggle handlers
    // below write 1 or 0, which reads back the same way.
    toggle_clouds->setOn(System_Settings::GetCloudsState() > 0);
    toggle_aimAssist->setOn(System_Settings::GetAimAssist() > 0);
    toggle_enableGrass->setOn(System_Settings::GetGrass() > 0);
}

// Like the other handlers, passes the value on unchecked, so any limits are up to System_Settings.
void UI_Settings::OnDropdownWaterQualityChanged(int value) {
    System_Settings::SetWaterQuality(value);
}

void UI_Settings::OnDropdownGraphicsQualityChanged(int value) {
    System_Settings::SetGraphicsQuality(value);
}

void UI_Settings::OnDropdownControllingModeChanged(int value) {
    System_Settings::SetControllingMode(value);
}

void UI_Settings::OnSliderSensivityChanged(float value) {
    System_Settings::SetSenivity(value);
}

void UI_Settings::OnSliderGUIScaleChanged(float value) {
    System_Settings::SetGUIScale(value);
}

void UI_Settings::OnSliderDrawDistanceChanged(float value) {
    System_Settings::SetDrawDistance(value);
}

void UI_Settings::OnToggleCloudsValueChanged(bool value) {
    System_Settings::SetClouds(value ? 1 : 0);
}

void UI_Settings::OnToggleAimAssistValueChanged(bool value) {
    System_Settings::SetAimAssist(value ? 1 : 0);
}

void UI_Settings::OnToggleGrassValueChanged(bool value) {
    System_Settings::SetGrass(value ? 1 : 0);
}

void UI_Settings::describe(Fields<UI_Settings>& fields) {
    // The window's widgets are listed as fields, and the methods its controls call as operations.
    // A new control needs its widget here and its handler as an operation.
    fields.add("optionsWindow", &UI_Settings::optionsWindow)
        .add("dropdown_waterQuality", &UI_Settings::dropdown_waterQuality)
        .add("dropdown_graphicsQuality", &UI_Settings::dropdown_graphicsQuality)
        .add("dropdown_steeringMode", &UI_Settings::dropdown_steeringMode)
        .add("slider_sensivity", &UI_Settings::slider_sensivity)
        .add("slider_guiScale", &UI_Settings::slider_guiScale)
        .add("slider_drawDistance", &UI_Settings::slider_drawDistance)
        .add("toggle_clouds", &UI_Settings::toggle_clouds)
        .add("toggle_aimAssist", &UI_Settings::toggle_aimAssist)
        .add("toggle_enableGrass", &UI_Settings::toggle_enableGrass)
        .add("dialog_credits", &UI_Settings::dialog_credits)
        .operation("ReqClose", &UI_Settings::ReqClose)
        .operation("ShowDialog_Credits", &UI_Settings::ShowDialog_Credits)
        .operation("OnDropdownWaterQualityChanged", &UI_Settings::OnDropdownWaterQualityChanged)
        .operation("OnDropdownGraphicsQualityChanged", &UI_Settings::OnDropdownGraphicsQualityChanged)
        .operation("OnDropdownControllingModeChanged", &UI_Settings::OnDropdownControllingModeChanged)
        .operation("OnSliderSensivityChanged", &UI_Settings::OnSliderSensivityChanged)
        .operation("OnSliderGUIScaleChanged", &UI_Settings::OnSliderGUIScaleChanged)
        .operation("OnSliderDrawDistanceChanged", &UI_Settings::OnSliderDrawDistanceChanged)
        .operation("OnToggleCloudsValueChanged", &UI_Settings::OnToggleCloudsValueChanged)
        .operation("OnToggleAimAssistValueChanged", &UI_Settings::OnToggleAimAssistValueChanged)
        .operation("OnToggleGrassValueChanged", &UI_Settings::OnToggleGrassValueChanged);
}

void Dialog_Credits::describe(Fields<Dialog_Credits>& fields) {
    fields.operation("Close", &Dialog_Credits::Close);
}

}  // namespace skerry::game
