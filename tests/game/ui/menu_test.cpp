/*
 * Plays the main menu as a scripted player would and checks what its pages leave behind: static
 * match preferences, stored settings, gold and the message on screen. Scripts given to game.play
 * tap controls and look for texts, while direct calls on a page's component set values and start
 * its action. Results are then read from statics and singletons that outlive a single step. For
 * that reason a loop whose cases start a match runs a few frames and boots again before the next
 * case, so that a menu is there to act on.
 */
#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/platform/config.h"
#include "engine/platform/links.h"
#include "engine/platform/preferences.h"
#include "engine/ui/ui.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_settings.h"
#include "game/core/windows/system_load_screen.h"
#include "game/ui/menu/content_play.h"
#include "game/ui/menu/survival_pages.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"
#include "game/ui/windows/dialog_rate.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

// Members are built before the constructor's body runs, so game is ready for the first tap
// although it is declared last. That tap answers the consent question, which would otherwise stand
// before the menu in every test.
class MenuTest : public testing::Test {
protected:
    MenuTest() { game.play("tap AGREE"); }

    // Reads the label itself and not the screen, so a test can check a message right after the
    // call that raised it, without running a frame.
    static std::string lastMessage() { return System_UINotification::singleton->ui_notifications->txt_text->text; }
    // Looks the object up afresh at every call, so the result holds after the name window was
    // closed and opened again. Callers open that window first.
    static Ref<InputField> field() { return findObject("Nickname")->get<InputField>(); }
    static int activePages() { return static_cast<int>(findComponents<IContent>().size()); }

    // Goes back to the default content first, because the CUSTOM MATCH button is tapped from there
    // whatever page the previous case left open. The mode is quoted in the script since mode names
    // contain spaces.
    Ref<Content_Play> playPageFor(std::string_view mode) {
        UI_MainMenu::singleton->ShowDefaultContent();
        game.play(format("tap \"CUSTOM MATCH\"\ntap Mode\ntap \"{}\"", mode));
        return findComponent<Content_Play>();
    }

    TestGame game;
};

TEST_F(MenuTest, EveryPageOpensAloneAndClosesToHome) {
    const Ref<UI_MainMenu> menu = UI_MainMenu::singleton;
    for (const char* route :
         {"CUSTOM MATCH", "MULTIPLAYER", "BASE BUILDING", "APPAREL", "UPGRADES", "STATISTICS", "HELP", "Settings"}) {
        game.play(format("tap \"{}\"", route));
        EXPECT_NE(menu->activeContent, menu->defaultContent) << route;
        EXPECT_EQ(activePages(), 1) << route;
        game.play("tap Close");
        EXPECT_EQ(menu->activeContent, menu->defaultContent) << route;
    }

    // These three pages lie one level deeper, so Close must lead to sandboxContent and not home.
    // That is also why the loop taps BASE BUILDING only once.
    game.play("tap \"BASE BUILDING\"");
    for (const char* route : {"NEW BASE", "LOAD BASE", "PREMADE BASES"}) {
        game.play(format("tap \"{}\"", route));
        EXPECT_NE(menu->activeContent, menu->sandboxContent) << route;
        EXPECT_EQ(activePages(), 1) << route;
        game.play("tap Close");
        EXPECT_EQ(menu->activeContent, menu->sandboxContent) << route;
    }
}

TEST_F(MenuTest, ConsentIsAskedUntilItIsGiven) {
    // The fixture has already agreed, so this boot must not ask. Setting the stored answer to 0
    // brings the question back, and declining must leave it open for the boot after that.
    game.driver.boot();
    game.play("absent \"YOUR PRIVACY\"");
    Preferences::setInt("result_gdpr_sdk", 0);
    game.driver.boot();
    game.play("tap DECLINE");
    game.driver.boot();
    game.play("expect \"YOUR PRIVACY\"");
}

TEST_F(MenuTest, ALinkButtonIsThereWithoutAnAddressAndOpensOneOnceSet) {
    struct Case {
        const char* setting;
        const char* button;
        const char* open;
    };
    constexpr std::string_view kPage = "https://example.invalid/page";
    // FOLLOW US is reached after the consent question, so its script agrees first; LEARN MORE is
    // tapped while the question is still up.
    for (const auto& [setting, button, open] : {Case{"links.social", "FOLLOW US", "tap AGREE\ntap \"FOLLOW US\""},
                                                Case{"links.privacy", "LEARN MORE", "tap \"LEARN MORE\""}}) {
        std::vector<std::string> opened;
        // The lambda refers to opened, which lives for one pass of the loop, so the previous
        // opener is kept here and put back at the end of the pass.
        const auto opener = std::exchange(Links::opener, [&](const std::string& url) { opened.push_back(url); });
        Preferences::setInt("result_gdpr_sdk", 0);
        game.driver.boot();
        game.play(open);
        EXPECT_TRUE(opened.empty()) << button;

        // The first script may have answered the consent question. It is made open again so that
        // the same script can run a second time, now with an address set.
        Preferences::setInt("result_gdpr_sdk", 0);
        Config::set(setting, kPage);
        game.driver.boot();
        game.play(open);
        EXPECT_EQ(opened, std::vector<std::string>{std::string(kPage)}) << button;
        Config::set(setting, "");
        Links::opener = opener;
    }
}

TEST_F(MenuTest, TheSurvivalNoticeComesOncePerMenu) {
    // Returns whether the notice appeared, and leaves the menu on its default content so that the
    // next call can tap SURVIVAL again. Close is tapped only if the notice is up.
    const auto noticeAfterSurvival = [&] {
        game.play("tap SURVIVAL\nwait 0.2");
        const auto texts = Ui::visibleTexts();
        const bool shown = std::ranges::count(texts, "Beta Testing!") > 0;
        EXPECT_EQ(std::ranges::count(texts, "YES") + std::ranges::count(texts, "NO"), 0);
        if (shown) game.play("tap Close");
        UI_MainMenu::singleton->ShowDefaultContent();
        return shown;
    };
    EXPECT_TRUE(noticeAfterSurvival());
    EXPECT_FALSE(noticeAfterSurvival());
    // A boot builds a new menu, and the notice must come back with it: having seen it is
    // remembered for the life of one menu, not in the stored preferences.
    game.driver.boot();
    EXPECT_TRUE(noticeAfterSurvival());
}

TEST_F(MenuTest, ARandomGameCoversTheMenuAndStartsARound) {
    UI_MainMenu::singleton->DoAction("random_game");
    // Checked before a single frame has run, so the load screen has to go up within DoAction
    // itself.
    EXPECT_TRUE(System_LoadScreen::IsLoadingScreenVisible());
    game.play("absent LOADING 30");
    EXPECT_EQ(Scenes::main().name(), "Play");
    // The mode is drawn at random, so one run can only check the upper bound, which includes 11.
    EXPECT_LE(static_cast<int>(Scene_Play::prefs_singleplayer_gamemode_id), 11);
}

TEST_F(MenuTest, AMessageStaysByItsLengthAndThenLetsTouchesThrough) {
    // The second message must replace this one at once instead of waiting for it, or the times
    // below would not fit.
    System_UINotification::SafeShow("x");
    System_UINotification::SafeShow("Not enough gold!");
    // The message has 16 characters, and 0.2 + 0.15 * 16 gives 2.6 seconds. It still takes touches
    // at 2.5 and no longer does at 2.7.
    game.run(2.5f);
    EXPECT_TRUE(Ui::findControl("Not enough gold!"));
    game.run(0.2f);
    EXPECT_FALSE(Ui::findControl("Not enough gold!"));
    // The text is still seen after findControl has stopped finding it: the card lets touches
    // through while it fades, and is gone about a second later.
    game.play("expect \"Not enough gold!\"\nabsent \"Not enough gold!\" 1");
}

// A server's reason for sending us away may be of any length: the card grows no taller than for the longest message of
// the game's own, which stays whole, and shows what it holds for as long as that takes to read.
TEST_F(MenuTest, AMessageTooLongForItsCardIsCutShort) {
    const std::string greeting =
        "Please wait for world to load. Remember that you can harvest trees and rocks by pressing attack key. Also "
        "search for items in the water.";
    const Object& card = *System_UINotification::singleton->ui_notifications->img_bg->object();
    const auto laidOut = [&] {
        for (int frame = 0; frame < 3; ++frame) {  // the card takes its size in the frames after it shows
            game.step();
            Ui::visibleTexts();  // lays the canvases out, as drawing would
        }
        return Placement::of(card).screenRect();
    };
    System_UINotification::SafeShow(greeting);
    EXPECT_EQ(lastMessage(), greeting);
    // Measured now, because the card takes a new size with the next message. This height is the
    // limit for all the reasons below.
    const Rect longest = laidOut();

    const auto repeated = [](std::string_view part, int times) {
        std::string whole;
        for (int i = 0; i < times; ++i) whole += part;
        return whole;
    };
    // Three ways to overflow: 4080 characters that wrap at spaces, one word of 4096 letters with
    // nowhere to break, and 40 short lines that are too many by their number and not by their
    // length.
    for (const std::string& reason :
         {repeated("The server is closed for repairs. ", 120), std::string(4096, 'W'), repeated("Line\n", 40)}) {
        System_UINotification::SafeShow(reason);
        const std::string shown = lastMessage();
        // Has to stop the test on failure, since the next line subtracts the size of the ellipsis,
        // three bytes in UTF-8, from the size of the text.
        ASSERT_TRUE(shown.ends_with("\u2026")) << shown;
        const std::string_view kept(shown.data(), shown.size() - std::string_view("\u2026").size());
        EXPECT_TRUE(reason.starts_with(kept)) << shown;
        EXPECT_GT(kept.size(), 0U);
        EXPECT_LE(laidOut().height, longest.height + 1) << shown;
        // The time follows the text as cut, counted in UTF-16 units, plus the fade. The 4096
        // letters uncut would hold the card for over 614 seconds.
        game.run(0.2f + 0.15f * static_cast<float>(utf16Length(shown)) + 1.1f);
        EXPECT_FALSE(Ui::findControl(shown));
    }
}

TEST_F(MenuTest, ThePlayerTakesAPlaceOfTheirOwnTeam) {
    struct Case {
        const char* mode;
        int team, botsA, botsB, requestedTeam;
    };
    // The player fills one of the places, so 12 and 11 opponents make two sides of 12. In the
    // zombie mode the same list entry takes the place from the first count instead. Against all,
    // the entry is ignored and the requested team is 0.
    for (const Case& c : {Case{"BATTLE ROYALE TDM", 1, 12, 11, 1}, Case{"ZOMBIE BATTLE ROYALE TDM", 1, 11, 12, 1},
                          Case{"BATTLE ROYALE 1 VS ALL", 1, 24, 0, 0}}) {
        const auto page = playPageFor(c.mode);
        game.play("tap Map\ntap \"SMALL TOWN ISLAND\"");
        page->dropdownTeam->setValue(c.team);
        page->Play();
        EXPECT_EQ(Scene_Play::prefs_singleplayer_opponents_team_a, c.botsA) << c.mode;
        EXPECT_EQ(Scene_Play::prefs_singleplayer_opponents_team_b, c.botsB) << c.mode;
        EXPECT_EQ(Scene_Play::prefs_singleplayer_gamemode_team_id, c.requestedTeam) << c.mode;
        // Play has asked for the match; a few frames let that begin before the boot brings back a
        // menu for the next case.
        game.run(0.1f);
        game.driver.boot();
    }
}

TEST_F(MenuTest, TheQuickDialogPlaysWithTheOpponentsItShows) {
    struct Case {
        const char* mode;
        float slider;
        int botsA, botsB;
    };
    // Half the slider gives 32 opponents, and a quarter gives 16, shared as 8 and 8. At zero one
    // opponent remains, on the first team. The last mode takes none, whatever the slider says.
    for (const Case& c : {Case{"BATTLE ROYALE DM", 0.5f, 32, 0}, Case{"BATTLE ROYALE TDM", 0.25f, 8, 8},
                          Case{"BATTLE ROYALE TDM", 0.f, 1, 0}, Case{"PARATROOPERS ATTACK", 0.5f, 0, 0}}) {
        UI_MainMenu::singleton->ShowDefaultContent();
        game.play(format("tap \"PLAY OFFLINE\"\ntap Mode\ntap \"{}\"", c.mode));
        const auto dialog = findComponent<Dialog_PlayPrefs>();
        dialog->sliderOpponents->setValue(c.slider);
        dialog->Play();
        EXPECT_EQ(Scene_Play::prefs_singleplayer_opponents_team_a, c.botsA) << c.mode;
        EXPECT_EQ(Scene_Play::prefs_singleplayer_opponents_team_b, c.botsB) << c.mode;
        game.run(0.1f);
        game.driver.boot();
    }
}

TEST_F(MenuTest, TheQuickDialogOffersTheSidesOfEachModeEntry) {
    using Sides = std::vector<std::string>;
    const Sides none, redBlue{"RED", "BLUE"}, beach{"ATTACKERS", "DEFENDERS"}, zombies{"SURVIVOR", "ZOMBIE"};
    // Covers entries 0 to 13 in order. Each starts from what the one before left, so going from 4
    // to 5 also shows that the sides are replaced and not added to.
    const std::pair<int, Sides> cases[]{{0, none},     {1, none},     {2, redBlue},  {3, zombies}, {4, zombies},
                                        {5, beach},    {6, none},     {7, none},     {8, none},    {9, zombies},
                                        {10, zombies}, {11, zombies}, {12, zombies}, {13, zombies}};
    game.play("tap \"PLAY OFFLINE\"");
    const auto dialog = findComponent<Dialog_PlayPrefs>();
    for (const auto& [entry, sides] : cases) {
        dialog->OnDropdownGameModeChanged(entry);
        EXPECT_EQ(dialog->dropdownTeam->options(), sides) << entry;
        EXPECT_EQ(dialog->dropdownTeam->object()->isActiveSelf(), !sides.empty()) << entry;
        EXPECT_EQ(dialog->txt_titleTeam->object()->isActiveSelf(), !sides.empty()) << entry;
    }
}

TEST_F(MenuTest, AHiddenTeamListStillGivesItsChoice) {
    const auto page = playPageFor("BATTLE ROYALE TDM");
    page->dropdownTeam->setValue(1);
    game.play("tap Mode\ntap \"BATTLE ROYALE DM\"");
    // The rest means something only while the list is hidden: Play must still take the entry
    // chosen under the previous mode.
    ASSERT_FALSE(page->dropdownTeam->object()->isActiveSelf());
    page->Play();
    EXPECT_EQ(Scene_Play::prefs_singleplayer_gamemode_team_id, 1);
    game.run(0.1f);
}

TEST_F(MenuTest, ThePlayPageKeepsItsChoicesConsistent) {
    const auto page = playPageFor("BATTLE ROYALE TDM");
    EXPECT_EQ(page->dropdownGamemode->options().size(), 14u);
    // The two teams share 64 places, so raising the first to 60 pushes the second down to 4.
    page->sliderTeamACount->setValue(60);
    EXPECT_EQ(page->txtTeamBCount->text, "4");

    // Flamers and bazookas share a limit of two, and the list changed last wins: one bazooka
    // lowers the flamers from 2 to 1, two lower them to 0.
    page->dropdownFlamers->setValue(2);
    page->dropdownBazookas->setValue(1);
    EXPECT_EQ(page->dropdownFlamers->value(), 1);
    page->dropdownBazookas->setValue(2);
    EXPECT_EQ(page->dropdownFlamers->value(), 0);

    game.play("tap Mode\ntap \"TANK BATTLE\"");
    EXPECT_EQ(page->sliderTeamACount->maxValue(), 31);
    page->dropdownMap->setValue(1);
    game.play("absent \"YOUR TEAM\"");
}

TEST_F(MenuTest, ANewGameNeedsAUsableNameAndSeed) {
    game.play("tap SURVIVAL\nexpect \"Beta Testing!\"\nexpect \"You have no games\"");
    // The page is reached through its singleton and called directly, so the notice above it need
    // not be closed.
    const Ref<Content_NewGame> page = Content_NewGame::singleton;
    // Each row has one thing wrong, so the message tells which check refused it. The first name is
    // a single character although it takes two bytes, and the third holds a letter outside the
    // basic plane. The fourth name passes, which lets the empty seed be reported.
    const std::array<const char*, 3> refusals[]{
        {"é", "1", "Please enter longer game name."},
        {"../a", "1", "Game name should contain only letters and numbers."},
        {"\U0001D400b", "1", "Game name should contain only letters and numbers."},
        {"Żółw 2", "", "Seed can't be empty!"},
        {"Home", "9999999999", "Seed should be a number up to 2147483647."},
    };
    for (const auto& [name, seed, message] : refusals) {
        page->gameName->setText(name);
        page->seed->setText(seed);
        page->CreateMap();
        EXPECT_EQ(lastMessage(), message);
        EXPECT_FALSE(Scenes::isLoading());
    }
}

TEST(NewGameName, TakesLettersNumbersAndSpacesOfTheBasicPlane) {
    // Numbers are not all treated alike: the fraction and the Arabic digit pass, while the Roman
    // numeral sign, which Unicode classes as a letter number, does not. An empty name is refused
    // as well.
    for (const auto& [name, allowed] :
         {std::pair{"Żółw ½", true}, {"Ⅻ", false}, {"a_b", false}, {"𝐀", false}, {"", false}, {"٣ 字", true}}) {
        EXPECT_EQ(Content_NewGame::IsAlphaNum(name), allowed) << name;
    }
}

TEST_F(MenuTest, AServersMapIsCheckedBeforeTheMenuIsLeft) {
    const auto join = [](const char* map) {
        UI_MainMenu::singleton->OnMultiplayerServerConnectionRequestResult({}, {.map = map});
        return System_LoadScreen::IsLoadingScreenVisible();
    };
    // These come before the good name, because a load screen once up would make every later join
    // look accepted. They cover an unknown map, a missing seed, a seed that is no number, and a
    // longer name that merely begins like the right one.
    for (const char* map : {"Nowhere", "RandomIsland", "RandomIsland-x", "RandomIslandia-5"})
        EXPECT_FALSE(join(map)) << map;
    EXPECT_TRUE(join("RandomIsland-1234"));
    EXPECT_EQ(Scene_Play::requestedMapName, "RandomIsland");
    // The number in the name is not used as it stands: 1234 arrives as 246.
    EXPECT_EQ(Scene_Play::pref_randomTerrainPellgrimSeed, 246);
}

TEST_F(MenuTest, ANicknameCostsGoldOrAVideoAndTheVideoTakesTheFieldAsItStands) {
    // One short of the price. The name X is also too short, yet the complaint is about gold, so
    // the gold is checked first and none is taken.
    System_Gold::GiveGold(4, 1);
    game.play("tap ChangeName\ntap Nickname\ntype \"X\"\ntap \"5 GOLD\"");
    EXPECT_EQ(lastMessage(), "Not enough gold!");
    EXPECT_EQ(System_Gold::GetGold(), 4);

    field()->setText("Y");
    game.play("tap \"WATCH VIDEO\"");
    EXPECT_EQ(lastMessage(), "Too short nickname");

    // A skipped video pays too, and what the field holds when it ends is taken unchecked.
    Config::set("ads.answer", "skipped");
    field()->setText("Ada");
    game.play("tap \"WATCH VIDEO\"");
    field()->setText(std::string(19, 'x'));
    game.play("expect \"Nickname was changed!\" 5");
    EXPECT_EQ(Preferences::getString("playername"), std::string(19, 'x'));

    game.play("tap ChangeName");
    field()->setText("Bea");
    // The video took no gold, so the 4 from the start are still there and this makes exactly 5,
    // leaving 0 after the purchase.
    System_Gold::GiveGold(1, 1);
    game.play("tap \"5 GOLD\"\nexpect Bea");
    EXPECT_EQ(System_Gold::GetGold(), 0);
}

TEST_F(MenuTest, SettingsAreStoredAsTheyChangeAndNotByOpening) {
    // The second opening fills the controls from the stored values. Quality and draw distance were
    // never touched, so they must keep their values through both openings.
    game.play("tap Settings\ntap GRASS\ntap ControlMode\ntap ARROWS\ntap Close\ntap Settings");
    EXPECT_EQ(System_Settings::GetGrass(), 0);
    EXPECT_EQ(System_Settings::GetControllingMode(), 2);
    EXPECT_EQ(System_Settings::GetGraphicsQuality(), 4);
    EXPECT_FLOAT_EQ(System_Settings::GetDrawDistance(), 0.3f);
}

TEST_F(MenuTest, AHelpTopicResetsTheOtherListAndAReopenedWindowBothOfThem) {
    // Choosing in one list clears the choice shown in the other. After reopening, both lists are
    // reset while the text of the last topic stays.
    game.play(R"(
        tap HELP
        tap GeneralTopics
        tap CRAFTING
        tap BaseTopics
        tap "GETTING FOOD"
        expect "Food is very important"
        absent CRAFTING
        tap Close
        tap HELP
        expect "Food is very important"
        absent "GETTING FOOD")");
}

TEST_F(MenuTest, EachStarTouchedOpensTheStoreAndARatedVersionIsNotOfferedAgain) {
    int opened = 0;
    Config::set("store.page", "https://store.invalid/");
    const auto opener = std::exchange(Links::opener, [&](const std::string&) { ++opened; });
    // Asks twenty times, because one call that shows nothing would not prove that the window is
    // being withheld.
    const auto isOffered = [&] {
        for (int i = 0; i < 20; ++i) Dialog_Rate::singleton->DecideToShowRaitingWindow();
        return Dialog_Rate::singleton->IsVisible();
    };

    // With 61 seconds played, 9 gold is not enough for the offer and 10 is.
    game.run(61);
    System_Gold::GiveGold(9, 1);
    EXPECT_FALSE(isOffered());
    System_Gold::GiveGold(1, 1);
    ASSERT_TRUE(isOffered());
    game.play("tap Star2\ntap Star5\nwait 0.4");
    EXPECT_EQ(opened, 0) << "only half a second after the touch";
    game.play("wait 61");
    // Both touches count, so the store opens twice, but only after the delay.
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(isOffered());
    Links::opener = opener;
}

}  // namespace
}  // namespace skerry::game
