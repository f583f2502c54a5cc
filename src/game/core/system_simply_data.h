#pragma once

#include <string>
#include <string_view>

#include "engine/platform/preferences.h"
#include "game/core/system.h"

namespace skerry::game {

/// The game's access to the preferences. A key that was never written reads as 0 or the empty text.
class System_SimplyData : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static constexpr bool isSupportingSceneChanging = true;

    static int GetInt(std::string_view key) { return Preferences::getInt(key); }
    static float GetFloat(std::string_view key) { return Preferences::getFloat(key); }
    static std::string GetString(std::string_view key) { return Preferences::getString(key); }
    static void SetInt(std::string_view key, int value) { Preferences::setInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Preferences::setFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Preferences::setString(key, value); }
};

}  // namespace skerry::game
