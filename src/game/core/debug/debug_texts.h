#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/system.h"

namespace skerry::engine {
class Text;
}

namespace skerry::game {

/// A panel of diagnostic lines that their writers repeat every frame.
class UI_DbgTxt : public Component {
public:
    Ref<Text> txt_dbg;

    /// Only the lines of a frame in which the panel refreshes are kept.
    void AddDbgTxt(std::string_view text);

    void onCreate() override;
    void onLateUpdate() override;
    static void describe(Fields<UI_DbgTxt>& fields);

private:
    bool isRefreshDue() const;

    std::vector<std::string> lines;
    float timeSinceLastDbgTxt = 0;  ///< Engine time of the last refresh.
};

/// Brings in that panel. Only the vehicle test scene loads it.
class System_DbgTxt : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_DbgTxt> singleton;

    Ref<UI_DbgTxt> ui_dbgTxt;

    /// Does nothing while the system is not loaded.
    static void AddDbgTxt(std::string_view text);

    void Load() override;
};

/// The label, if a scene has one, into which the player's character writes its state.
class DebugText : public Component {
public:
    static inline Ref<DebugText> Singleton;

    Ref<Text> txt;

    void onStart() override;
};

}  // namespace skerry::game
