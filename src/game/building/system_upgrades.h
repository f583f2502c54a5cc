#pragma once

#include <string>

#include "game/core/event_handlers.h"
#include "game/core/system.h"

namespace skerry::game {

class UIUpgrades;

class IListener_Upgrades {
public:
    virtual ~IListener_Upgrades() = default;

    virtual void OnUpgradeValueChanged(const std::string& upgradeKey, float oldValue, float newValue) = 0;
};

/// The character's lasting upgrades: numbers from 0 to 100 in the preferences, such as "extrahealth".
class System_Upgrades : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Upgrades> singleton;

    Ref<UIUpgrades> uiUpgrades;
    EventHandlers<IListener_Upgrades> eventHandlers;

    void Load() override;
    void Unload() override;

    // These also work while the system is not loaded.
    static float GetUpgradeValue(const std::string& key);
    static void SetUpgradeValue(const std::string& key, float newValue);
    static void IncreseUpgradeValue(const std::string& key, float val);

    void Trigger_OnUpgradeValueChanged(const std::string& upgradeKey, float oldValue, float newValue);
};

}  // namespace skerry::game
