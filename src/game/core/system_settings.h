#pragma once

#include <string_view>

#include "game/core/event_handlers.h"
#include "game/core/system.h"

namespace skerry::game {

class UI_Settings;

/// The preference keys of the settings, which are also the names that listeners are told.
namespace setting {
inline constexpr std::string_view kDrawDistance = "draw_dist";
inline constexpr std::string_view kGuiScale = "gui_scale";
inline constexpr std::string_view kGraphicsQuality = "graphics_quality";
inline constexpr std::string_view kSensitivity = "sensivity";
inline constexpr std::string_view kClouds = "clouds";
inline constexpr std::string_view kAimAssist = "aim_assist";
inline constexpr std::string_view kControlMode = "controll_mode";
inline constexpr std::string_view kWaterQuality = "water_quality";
inline constexpr std::string_view kGrass = "enable_grass";
}  // namespace setting

class IListener_Settings {
public:
    /// The new value is already stored.
    virtual void OnSettingsChanged(std::string_view name) = 0;

protected:
    ~IListener_Settings() = default;
};

/// The player's settings. Values are stored as they are given, so a reader clamps what it needs bounded.
class System_Settings : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Settings> singleton;
    /// Emptied whenever the system loads or unloads.
    static inline EventHandlers<IListener_Settings> eventHandlers;
    /// Whether this is the game's first run on this device.
    static inline bool is1Play = false;

    Ref<UI_Settings> ui_settings;

    void Load() override;
    void OnReady() override;
    void Unload() override;

    /// These two do nothing while there is no window.
    static void ShowSettingsWindow();
    static void HideSettingsWindow();

    // Fractions from 0 to 1

    static float GetDrawDistance();
    static void SetDrawDistance(float fraction);
    static float GetGUIScale();
    static void SetGUIScale(float fraction);
    static float GetSenivity();
    static void SetSenivity(float fraction);

    // Places in the settings window's lists; for the two qualities 0 is the best

    static int GetGraphicsQuality();
    static void SetGraphicsQuality(int level);
    static int GetWaterQuality();
    static void SetWaterQuality(int level);
    static int GetControllingMode();
    static void SetControllingMode(int mode);

    // Switches: 1 is on

    static int GetCloudsState();
    static void SetClouds(int state);
    static int GetAimAssist();
    static void SetAimAssist(int state);
    static int GetGrass();
    static void SetGrass(int state);

    static int GetSettingsVersion();
    static void SetSettingsVersion(int newVersion);
    static void Trigger_OnSettingsChanged(std::string_view name);

    /// The size of the screen in the interface's units; it grows with the GUI scale.
    static Vec2 GetGUIReferenceResolution();
    /// Pixels to one such unit.
    static float GetCanvasScalerScreenScale();
};

}  // namespace skerry::game
