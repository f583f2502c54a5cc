/*
 * Declares the options window, with a change handler for each of its setting widgets, and the
 * credits dialog that opens from it.
 */
#pragma once

#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// The options window. It holds nothing itself: each change goes straight to `System_Settings`.
class UI_Settings : public Component {
public:
    Ref<Object> optionsWindow;
    Ref<Dropdown> dropdown_waterQuality, dropdown_graphicsQuality, dropdown_steeringMode;
    Ref<Slider> slider_sensivity, slider_guiScale, slider_drawDistance;
    Ref<Toggle> toggle_clouds, toggle_aimAssist, toggle_enableGrass;
    // Opened by ShowDialog_Credits, and hidden again when the options window opens or closes.
    Ref<Object> dialog_credits;

    bool isVisible() const { return optionsWindow->isActiveSelf(); }
    void ShowOptionsWindow();
    void HideOptionsWindow();
    void ReqClose();
    // Goes from settings to widgets; the On... handlers below go the other way.
    void UpdateGUIOptionsBasedOnUserSettings();
    void ShowDialog_Credits() { dialog_credits->setActive(true); }

    void OnDropdownWaterQualityChanged(int value);
    void OnDropdownGraphicsQualityChanged(int value);
    void OnDropdownControllingModeChanged(int value);
    void OnSliderSensivityChanged(float value);
    void OnSliderGUIScaleChanged(float value);
    void OnSliderDrawDistanceChanged(float value);
    // The toggle handlers store the bool as 1 or 0.
    void OnToggleCloudsValueChanged(bool value);
    void OnToggleAimAssistValueChanged(bool value);
    void OnToggleGrassValueChanged(bool value);

    void onCreate() override;
    static void describe(Fields<UI_Settings>& fields);
};

// Closes itself by deactivating its own object, so it needs no reference to UI_Settings.
class Dialog_Credits : public Component {
public:
    void Close() { object()->setActive(false); }

    static void describe(Fields<Dialog_Credits>& fields);
};

}  // namespace skerry::game
