/*
 * Keeps the player's settings in preferences and tells registered listeners when one changes. Most
 * setters go through change, which stores the value and then passes its key to
 * Trigger_OnSettingsChanged; the getters read the preference afresh. Load empties the listener
 * list and requests the settings scene, and OnReady then fills in defaults by stored version
 * before applying what one edition forces. The interface's reference size and pixel scale are
 * worked out from the GUI scale on demand.
 */
#include "game/core/system_settings.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "game/core/core.h"
#include "game/core/edition.h"
#include "game/core/system_simply_data.h"
#include "game/ui/windows/ui_settings.h"

namespace skerry::game {
namespace {

using Data = System_SimplyData;

constexpr std::string_view kVersionKey = "ver_settings";
constexpr std::string_view kHasPlayedKey = "1play";
constexpr std::string_view kInvertedDrawDistanceKey = "draw_distance";

constexpr Vec2 kMobileResolution{800, 600};
constexpr Vec2 kDesktopResolution{900, 700};
constexpr Vec2 kLargestResolution{1000, 800};
constexpr float kFoggyDrawDistance = 0.05058624f;

bool storesDrawDistanceInverted() {
    return isEdition(5);
}
bool isAlwaysFoggy() {
    return isEdition(7);
}

void change(std::string_view key, int value) {
    // Storing comes first because a listener is told only the key and reads the value back through
    // the getter.
    Data::SetInt(key, value);
    System_Settings::Trigger_OnSettingsChanged(key);
}

void change(std::string_view key, float value) {
    Data::SetFloat(key, value);
    System_Settings::Trigger_OnSettingsChanged(key);
}

/// Gives their defaults to the settings that came after the stored version.
void fillInDefaults() {
    using S = System_Settings;
    // The version is read once, so a new player at 0 passes through both blocks and ends at 2,
    // while a player at 1 gets only the grass default and keeps the rest. A new setting needs a
    // further block with a higher number, as a changed old block won't run again for existing
    // players.
    const int version = S::GetSettingsVersion();
    if (version < 1) {
        S::SetDrawDistance(0.3f);
        S::SetGUIScale(contains(Device::current().model, "iPad") ? 0.6f : 0);
        S::SetGraphicsQuality(4);
        S::SetSenivity(0.25f);
        S::SetClouds(1);
        S::SetAimAssist(1);
        S::SetControllingMode(1);
        S::SetWaterQuality(0);
        S::SetClouds(1);
        S::SetSettingsVersion(1);
    }
    if (version < 2) {
        S::SetGrass(1);
        S::SetSettingsVersion(2);
    }
}

}  // namespace

void System_Settings::Load() {
    ISystem::Load();
    singleton = this;
    // Listeners registered before this point are dropped, so they have to register after Load.
    eventHandlers.Clear();
    loadScene("Additive_Settings");
}

void System_Settings::OnReady() {
    ISystem::OnReady();
    // The key reads 0 until it is written, so this branch runs once per set of preferences;
    // is1Play then stays true for the rest of the run.
    if (Data::GetInt(kHasPlayedKey) == 0) {
        is1Play = true;
        Data::SetInt(kHasPlayedKey, 1);
    }
    fillInDefaults();
    // This has to follow the defaults, which would otherwise overwrite it for a new player. It
    // runs at each OnReady, so in this edition a stored choice of distance or clouds is replaced
    // every time.
    if (isAlwaysFoggy()) {
        SetDrawDistance(kFoggyDrawDistance);
        SetClouds(0);
    }
}

void System_Settings::Unload() {
    ISystem::Unload();
    eventHandlers.Clear();
}

void System_Settings::ShowSettingsWindow() {
    if (singleton && singleton->ui_settings) singleton->ui_settings->ShowOptionsWindow();
}

void System_Settings::HideSettingsWindow() {
    if (singleton && singleton->ui_settings) singleton->ui_settings->HideOptionsWindow();
}

float System_Settings::GetDrawDistance() {
    // A distance of 0.3 is stored as 0.7 under the other key and comes back as 1 - 0.7. A key
    // never written reads 0 and so means full distance. Only this branch clamps.
    if (storesDrawDistanceInverted()) return clamp01(1 - Data::GetFloat(kInvertedDrawDistanceKey));
    return Data::GetFloat(setting::kDrawDistance);
}

void System_Settings::SetDrawDistance(float fraction) {
    if (storesDrawDistanceInverted()) {
        Data::SetFloat(kInvertedDrawDistanceKey, 1 - fraction);
    } else {
        Data::SetFloat(setting::kDrawDistance, fraction);
    }
    // Listeners hear the same name in either case, even when the value lies under the inverted
    // key; that is why change isn't used here.
    Trigger_OnSettingsChanged(setting::kDrawDistance);
}

float System_Settings::GetGUIScale() {
    return Data::GetFloat(setting::kGuiScale);
}
void System_Settings::SetGUIScale(float fraction) {
    change(setting::kGuiScale, fraction);
}
float System_Settings::GetSenivity() {
    return Data::GetFloat(setting::kSensitivity);
}
void System_Settings::SetSenivity(float fraction) {
    change(setting::kSensitivity, fraction);
}
int System_Settings::GetGraphicsQuality() {
    return Data::GetInt(setting::kGraphicsQuality);
}
void System_Settings::SetGraphicsQuality(int level) {
    change(setting::kGraphicsQuality, level);
}
int System_Settings::GetWaterQuality() {
    return Data::GetInt(setting::kWaterQuality);
}
void System_Settings::SetWaterQuality(int level) {
    change(setting::kWaterQuality, level);
}
int System_Settings::GetControllingMode() {
    return Data::GetInt(setting::kControlMode);
}
void System_Settings::SetControllingMode(int mode) {
    change(setting::kControlMode, mode);
}
int System_Settings::GetCloudsState() {
    return Data::GetInt(setting::kClouds);
}
void System_Settings::SetClouds(int state) {
    change(setting::kClouds, state);
}
int System_Settings::GetAimAssist() {
    return Data::GetInt(setting::kAimAssist);
}
void System_Settings::SetAimAssist(int state) {
    change(setting::kAimAssist, state);
}
int System_Settings::GetGrass() {
    return Data::GetInt(setting::kGrass);
}
void System_Settings::SetGrass(int state) {
    change(setting::kGrass, state);
}
int System_Settings::GetSettingsVersion() {
    return Data::GetInt(kVersionKey);
}
void System_Settings::SetSettingsVersion(int newVersion) {
    // No listener is told, as the version is bookkeeping and has no name in the setting namespace.
    Data::SetInt(kVersionKey, newVersion);
}

void System_Settings::Trigger_OnSettingsChanged(std::string_view name) {
    eventHandlers.notify(&IListener_Settings::OnSettingsChanged, name);
}

Vec2 System_Settings::GetGUIReferenceResolution() {
    // On mobile a scale of 0 gives 800 by 600 and 0.6 gives 920 by 720; on desktop 0.5 gives 950
    // by 750.
    return lerp(Core::IsMobile() ? kMobileResolution : kDesktopResolution, kLargestResolution, GetGUIScale());
}

float System_Settings::GetCanvasScalerScreenScale() {
    // Only height counts: a desktop screen 1050 pixels high at scale 0 gives 1050 / 700 = 1.5.
    return static_cast<float>(Screen::height()) / GetGUIReferenceResolution().y;
}

}  // namespace skerry::game
