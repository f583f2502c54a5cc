#pragma once

#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// The picture that covers a change of scene. `System_LoadScreen` shows and hides its object.
class UI_LoadScreen : public Component {
public:
    void onCreate() override;
};

/// Covers the screen and loads the play scene, with the game that `Scene_Play` has been asked for.
void startRequestedGame();

/// Shows how far the downloads of a server's models have come, and fades once they are done.
class UIMyDownloadLoading : public Component {
public:
    static inline Ref<UIMyDownloadLoading> Singleton;

    Ref<Text> txt;
    Ref<Object> container;

    void onCreate() override { Singleton = this; }
    void onUpdate() override;
    static void describe(Fields<UIMyDownloadLoading>& fields);

private:
    float alph = 0;
    Color tmpW = Color::white;  ///< The label's colour before its opacity.
};

}  // namespace skerry::game
