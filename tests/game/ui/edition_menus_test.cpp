#include "engine/ui/ui.h"
#include "game/core/edition.h"
#include "game/modules.h"
#include "game/player/player_character.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/system_ui_base.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

/// The buttons that lead from an edition's home page into the game that it puts first.
std::string_view routeIntoGame() {
    if (isEdition(1, 5, 10)) return "tap SURVIVAL\ntap Close\ntap GameName\ntype Home\ntap CREATE";
    if (isEdition(6, 7)) return "tap \"NEW GAME\"\ntap PLAY";
    return "tap \"PLAY OFFLINE\"\ntap PLAY";
}

class EditionMenus : public testing::TestWithParam<int> {};

TEST_P(EditionMenus, OpenTheirPagesAndStartAGame) {
    launchEdition = GetParam();
    TestGame game;
    ASSERT_TRUE(isEdition(GetParam()));
    if (isEdition(10)) game.play("tap BUNNY");
    game.play("tap AGREE");
    EXPECT_EQ(Ui::findControl("FOLLOW US").has_value(), !isEdition(3)) << "the social button";

    for (const char* page : {"APPAREL", "UPGRADES", "STATISTICS", "HELP", "Settings"}) {
        game.play(format("tap {}\nwait 0.2\ntap Close", page));
    }
    if (Ui::findControl("BASE BUILDING")) {
        game.play("tap \"BASE BUILDING\"\ntap \"NEW BASE\"");
        if (System_UIBase::singleton) {
            game.play("tap Close");
        } else {
            // An edition whose menu has no base windows says so, and the page has no way back of its own.
            game.play("expect \"UI NewBase not supported in this release.\" 1");
            UI_MainMenu::singleton->ShowDefaultContent();
        }
    }
    if (!Ui::findControl("APPAREL")) game.play("tap Close");

    game.play(routeIntoGame());
    game.play("wait 1\nabsent LOADING 30\nwait 5");
    EXPECT_TRUE(PlayerCharacter::Singleton);
}

INSTANTIATE_TEST_SUITE_P(All, EditionMenus, testing::Range(0, 21));

}  // namespace
}  // namespace skerry::game
