#pragma once

#include "game/core/system_settings.h"

namespace skerry::game {

/// Steps the graphics quality down for as long as frames come too slowly.
class AutoQualityChooser : public Component {
public:
    void onUpdate() override;

private:
    float seconds = 0;
    int frames = 0;
};

/// Puts the player's own choice of quality in that chooser's place, in every scene that has settings.
class AutoQualityChooserGuard : public Component, public IListener_Settings {
public:
    Ref<Object> autoQualityChsr;

    void UpdateQuality();

    void onEnable() override;
    void onStart() override { UpdateQuality(); }
    void onDisable() override { System_Settings::eventHandlers.RemoveHandler(this); }
    void OnSettingsChanged(std::string_view name) override;
    static void describe(Fields<AutoQualityChooserGuard>& fields);
};

class System_AutoQualityChooser : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;

    void Load() override;
};

}  // namespace skerry::game
