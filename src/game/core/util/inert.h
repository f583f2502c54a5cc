#pragma once

#include "game/core/system.h"

// Names that a scene may use, and behind which there is no behaviour.

namespace skerry::game {

class MainPlay : public Component {};
class RemoveInIOS : public Component {};
// Can't be built: the engine bakes no lightmaps, so a renderer has none to be turned off.
class disable_lightmaps_on_start : public Component {};
class Debug_DeathsNotifs : public Component {};
class Debug_HUD : public Component {};
class Debug_QuickNotifications : public Component {};
class TestNetGameDownload : public Component {};
class CreatePrefab : public Component {
public:
    void DoCreatePrefab() {}
};
class async_test : public Component {
public:
    static constexpr std::string_view kContentName = "async__test";
};
class testl : public Component {};

class Brenlo : public Component {
public:
    Ref<Object> br, ar;

    static void describe(Fields<Brenlo>& fields) { fields.add("br", &Brenlo::br).add("ar", &Brenlo::ar); }
};

class System_Weather : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
};

}  // namespace skerry::game
