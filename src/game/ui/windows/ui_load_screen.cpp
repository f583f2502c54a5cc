/*
 * Starts a requested game behind the loading picture, and runs the label that reports download
 * progress and then fades away.
 */
#include "game/ui/windows/ui_load_screen.h"

#include "engine/ui/graphics.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/windows/system_load_screen.h"
#include "game/net/net_game.h"

namespace skerry::game {
namespace {

constexpr float kDownloadsDone = 0.99999f;
// From full opacity the label takes 1 / 0.25 = 4 seconds to vanish.
constexpr float kLabelFadePerSecond = 0.25f;

}  // namespace

void UI_LoadScreen::onCreate() {
    if (System_LoadScreen::singleton) System_LoadScreen::singleton->loadScreen = this;
    // Starts hidden, after registering with System_LoadScreen, which shows it later.
    object()->setActive(false);
}

void startRequestedGame() {
    System_LoadScreen::ShowLoadScreen();
    if (!Scene_Play::bLoadMapAsMainScene) return Scenes::load("Play");

    // The map goes first because this load is not additive; loading it after "Play" would replace
    // that scene.
    Scenes::load(System_Maps::sceneOf(Scene_Play::requestedMapName));
    System_Maps::loadedMap = Scene_Play::requestedMapName;
    Scenes::load("Play", LoadMode::Additive);
}

void UIMyDownloadLoading::onUpdate() {
    // Without a NetGame there is nothing to wait for, so the progress counts as complete.
    const float progress = NetGame::Singleton ? NetGame::Singleton->estimateDownloadProgress() : 1;
    if (progress < kDownloadsDone) {
        // Restores full opacity, so a download that starts during a fade shows at once.
        alph = 1;
        txt->color = tmpW;
        container->setActive(true);
        txt->text = format("DOWNLOADING: {}%", static_cast<int>(progress * 1000) / 10);
    } else if (alph < 0) {
        container->setActive(false);
    } else {
        alph -= kLabelFadePerSecond * Time::delta();
        txt->color = tmpW.withAlpha(alph);
    }
}

void UIMyDownloadLoading::describe(Fields<UIMyDownloadLoading>& fields) {
    fields.add("txt", &UIMyDownloadLoading::txt).add("container", &UIMyDownloadLoading::container);
}

}  // namespace skerry::game
