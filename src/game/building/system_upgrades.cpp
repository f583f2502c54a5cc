/*
 * Passes upgrade values straight through to System_SimplyData and keeps no copy here. A write
 * clamps, stores, refreshes the upgrade screen and then notifies the listeners, so the value is in
 * place before anybody is told of it.
 */
#include "game/building/system_upgrades.h"

#include <algorithm>

#include "game/building/screens/ui_upgrades.h"
#include "game/core/system_simply_data.h"

namespace skerry::game {

void System_Upgrades::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_Upgrades");
}

void System_Upgrades::Unload() {
    ISystem::Unload();
    singleton = nullptr;
}

float System_Upgrades::GetUpgradeValue(const std::string& key) {
    return System_SimplyData::GetFloat(key);
}

void System_Upgrades::SetUpgradeValue(const std::string& key, float newValue) {
    const float oldValue = GetUpgradeValue(key);
    // The clamp comes before the store, so listeners hear the value really kept: raising 95 by 10
    // stores and reports 100.
    newValue = std::clamp(newValue, 0.f, 100.f);
    System_SimplyData::SetFloat(key, newValue);
    // The value is stored by now; an unloaded system only costs the notices.
    if (!singleton) return;
    if (singleton->uiUpgrades) singleton->uiUpgrades->Refresh();
    singleton->Trigger_OnUpgradeValueChanged(key, oldValue, newValue);
}

void System_Upgrades::IncreseUpgradeValue(const std::string& key, float val) {
    SetUpgradeValue(key, GetUpgradeValue(key) + val);
}

void System_Upgrades::Trigger_OnUpgradeValueChanged(const std::string& upgradeKey, float oldValue, float newValue) {
    eventHandlers.notify(&IListener_Upgrades::OnUpgradeValueChanged, upgradeKey, oldValue, newValue);
}

}  // namespace skerry::game
