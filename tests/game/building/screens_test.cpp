/*
 * Plays the base-building menus the way a user would, running scripts of taps, typing and expected
 * texts against a booted game, and then checks the save files, static game state and live screen
 * objects that result. Planted save files set up the name clashes, and a local web server stands
 * behind the pictures of the premade bases. Moments that a script can't easily reach, such as the
 * result of an ad, are made by calling the component directly. Where a game is needed it is made
 * first, before files are stored or settings changed.
 */
#include "engine/platform/config.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/ui/graphics.h"
#include "game/building/screens/base_screens.h"
#include "game/building/screens/content_stats.h"
#include "game/building/screens/premade_bases.h"
#include "game/building/system_upgrades.h"
#include "game/core/saves/saved_base.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_main.h"
#include "game/ui/menu/ui_main_menu.h"
#include "support/test_base.h"
#include "test-host/host/web_server.h"

namespace skerry::game {
namespace {

// A false result from writeFile means success, hence the negated check. A failed ASSERT in a
// helper leaves just the helper, so the calling test would go on without its file.
void storeEmptyBase(std::string_view file) {
    ASSERT_FALSE(writeFile(Application::options.dataDir / file, encodeBase({})));
}

TEST(BaseScreens, ANewBaseNeedsAGoodName) {
    TestGame game;
    game.play("tap AGREE\ntap \"BASE BUILDING\"\ntap \"LOAD BASE\"\nexpect \"You have no maps, create a new map!\"");
    storeEmptyBase("Taken_1.sav");
    // "Taken 1" clashes with the file Taken_1.sav because a space in a base's name becomes an
    // underscore in its file name.
    for (const auto& [name, answer] : {std::pair{"a", "Please enter longer base name."},
                                       {"a-b", "only letters and numbers."},
                                       {"Taken 1", "Base with such name already exists."}}) {
        // The three backspaces clear what the round before left in the field, at most the three
        // characters of "a-b".
        game.play(format("tap BaseName\ntype \"\\b\\b\\b{}\\n\"\ntap CREATE\nexpect \"{}\" 10", name, answer));
    }
    // There are no backspaces here, so the 0 joins the refused "Taken 1" to make "Taken 10", which
    // is free and is stored as Taken_10.
    game.play("tap BaseName\ntype \"0\\n\"\ntap CREATE");
    EXPECT_TRUE(game.runUntil([] { return DataSystem::isMapExisting("Taken_10"); }, 10));
    EXPECT_EQ(Scene_Play::pref_wantedRaftGameStyle, RaftGameStyle::Survival);
}

TEST(BaseScreens, ABaseNameTakesLettersNumbersAndSpaces) {
    // The check has to read whole Unicode characters, not bytes: ½ and Ⅻ count as numbers, and 𝐀
    // takes four bytes in UTF-8. An underscore is refused although file names use it for a space,
    // and so is an empty name.
    for (const auto& [name, allowed] :
         {std::pair{"Żółw ½", true}, {"Ⅻ 2", true}, {"𝐀", true}, {"a-b", false}, {"a_b", false}, {"", false}}) {
        EXPECT_EQ(UI_NewBase::IsAlphaNum(name), allowed) << name;
    }
}

TEST(BaseScreens, RenamingMovesTheBaseFileAlone) {
    TestGame game;
    for (const char* file : {"Cove.sav", "Cove.sv2"}) storeEmptyBase(file);
    const auto pictureOf = [](std::string_view base) {
        return Application::options.dataDir / "mapimgs" / format("{}.jpg", base);
    };
    ASSERT_FALSE(writeFile(pictureOf("Cove"), Bitmap(8, 8).encodeJpeg()));
    game.play(R"(
        tap AGREE
        tap "BASE BUILDING"
        tap "RENAME BASE"
        tap NewName
        type "Home 2\n"
        tap RENAME
        expect "Base was renamed!" 10)");
    // The file found first moves under the new name; the older copy and the picture stay where they were.
    EXPECT_TRUE(fileExists(Application::options.dataDir / "Home_2.sv2"));
    EXPECT_FALSE(fileExists(Application::options.dataDir / "Cove.sv2"));
    EXPECT_TRUE(fileExists(Application::options.dataDir / "Cove.sav"));
    EXPECT_TRUE(fileExists(pictureOf("Cove")));
    EXPECT_FALSE(fileExists(pictureOf("Home_2")));
    game.play("tap \"LOAD BASE\"\ntap \"HOME 2\"");
    EXPECT_FALSE(UI_LoadBase::singleton->mapPreviewTex->object()->isActiveSelf());
    game.play(R"(
        tap Style
        tap SANDBOX
        tap PLAY)");
    EXPECT_TRUE(game.runUntil([] { return DataSystem::curMapName == "Home_2"; }, 10));
    EXPECT_EQ(Scene_Play::pref_wantedRaftGameStyle, RaftGameStyle::Sandbox);
}

TEST(BaseScreens, RenamingOverwritesNoBase) {
    TestGame game;
    for (const char* file : {"Cove.sv2", "Reef.sv2"}) storeEmptyBase(file);
    game.play("tap AGREE\ntap \"BASE BUILDING\"\ntap \"RENAME BASE\"");
    // Another base takes the accepted name while the video plays.
    const Ref<BaseRenamingManager> renamer = findObject("BaseRenamer")->get<BaseRenamingManager>();
    // Writing the field directly skips the input and the button, so the clash has to be caught by
    // FinishRenaming itself, just before the file would move. Without a check there, Cove could
    // overwrite Reef.
    renamer->acceptedName = "Reef";
    renamer->FinishRenaming();
    game.play("expect \"Base with such name already exists.\" 10");
    EXPECT_TRUE(fileExists(Application::options.dataDir / "Cove.sv2"));
    EXPECT_TRUE(fileExists(Application::options.dataDir / "Reef.sv2"));
}

TEST(PremadeBases, AreGivenForTheirVideosOnce) {
    TestGame game;
    game.play("tap AGREE\ntap \"BASE BUILDING\"\ntap \"PREMADE BASES\"\nexpect \"WATCH 8 VIDEOS\" 1");
    const Ref<UIBaseShowcase> small = findComponents<UIBaseShowcase>().back();
    // Feeds the results in directly, so no ad has to play. Just the finished videos count: 7
    // finished and 1 failed leave the count at 7, and one more finished video reaches the 8 asked
    // for.
    const auto watch = [&](int videos, AdsFrameworkRewardVideoResult result) {
        for (int i = 0; i < videos; ++i) small->OnRewardAdResult("", result);
    };
    watch(7, AdsFrameworkRewardVideoResult::Finished);
    watch(1, AdsFrameworkRewardVideoResult::Failed);
    EXPECT_FALSE(small->CanReceiveBase());
    watch(1, AdsFrameworkRewardVideoResult::Finished);
    game.play("wait 0.1\ntap \"RECEIVE BASE\"\nexpect \"YOUR BASES\"");
    EXPECT_FALSE(small->CanReceiveBase());

    // A base that is not given, as one of its name is there already, still costs its videos.
    watch(8, AdsFrameworkRewardVideoResult::Finished);
    storeEmptyBase("Small_Base_3.sav");  // The name that the next gift would get.
    small->WatchVideoForBase();
    EXPECT_FALSE(small->CanReceiveBase());
}

TEST(PremadeBases, ShowThePicturesThatDecodeAndCacheThem) {
    host::WebServer server;
    server.serve("/Mid_Base_1.jpg", Bitmap(8, 8).encodeJpeg());
    server.serve("/Mid_Base_2.jpg", asBytes("not a picture"));
    server.serve("/Mid_Base_3.jpg", Bitmap(8, 8).encodeJpeg());
    TestGame game;
    Config::set("links.base_pictures", server.addressOf("/"));
    const auto cacheOf = [&](std::string_view file) {
        std::uint32_t hash = 0;
        // Rebuilds the cache's file name from the full address, character by character: "ab" would
        // give 97 * 31 + 98 = 3105. Unsigned arithmetic wraps on overflow by definition, and the
        // cast afterwards yields the signed, possibly negative number that stands in the name.
        for (const char unit : server.addressOf("/") + std::string(file)) hash = hash * 31 + unit;
        return Application::options.dataDir / format("BaseImage_{}.png", static_cast<std::int32_t>(hash));
    };
    const Path damaged = cacheOf("Mid_Base_3.jpg");
    ASSERT_FALSE(writeFile(damaged, asBytes("garbled")));
    int downloadsSaid = 0;
    // The receiver writes to a local by reference, so it has to be removed before that local goes
    // out of scope.
    const int receiver = Log::addReceiver([&](const LogLine& line) {
        if (contains(line.message, "Base picture downloaded to")) ++downloadsSaid;
    });

    // A cache file, damaged or not, is all there is of its picture: it is never downloaded again.
    // Cached pictures show at once; the others wait for the web server's thread, on the real clock.
    for (const bool cached : {false, true}) {
        game.driver.boot();
        UI_MainMenu::singleton->ChangeActiveContent(findComponent<GetBasesManager>(true));
        // Of the three pictures just the first can appear: the second does not decode, and the
        // third has a garbled cache file.
        const auto isShown = [&] { return std::ssize(findComponents<UIBasePreviewImage>()) == 1; };
        EXPECT_TRUE(cached ? game.runUntil(isShown, 0.1f) : game.runUntilDoneElsewhere(isShown)) << cached;
        game.run(1);
        EXPECT_EQ(std::ssize(findComponents<UIBasePreviewImage>()), 1) << cached;
    }
    Log::removeReceiver(receiver);
    // One for both boots: the second boot takes Mid_Base_1 from its cache, and Mid_Base_2 is not
    // reported because it does not decode.
    EXPECT_EQ(downloadsSaid, 1);
    EXPECT_TRUE(fileExists(cacheOf("Mid_Base_1.jpg")));
    EXPECT_EQ(readFile(damaged).value_or(Bytes{}).size(), std::string_view("garbled").size());
    const auto isCache = [](const Path& file) { return file.filename().string().starts_with("BaseImage_"); };
    EXPECT_EQ(std::ranges::count_if(listFiles(Application::options.dataDir), isCache), 2);
}

TEST(PremadeBases, LoadWithAllTheirParts) {
    TestGame game;
    std::size_t partsOfTheSmaller = 0;
    for (const char* name : {"Small_Base", "Mid_Base", "Big_Base"}) {
        const std::vector<std::string> before = DataSystem::getSavesAll();
        ASSERT_TRUE(System_Main::GiveHiddenMap(name, 0, true));
        for (const std::string& save : DataSystem::getSavesAll()) {
            if (std::ranges::count(before, save) == 0) game.play(format("base name=\"{}\" style=sandbox", save));
        }
        // The sizes have to rise through the loop, so the names must stay in this order. The first
        // is compared with 0, so an empty base fails too.
        EXPECT_GT(TestBase::building().build.size(), partsOfTheSmaller) << name;
        partsOfTheSmaller = TestBase::building().build.size();
    }
}

TEST(Statistics, ShowTheCountsOfTheMomentAndResetFromTheirRow) {
    TestGame game;
    game.play("tap AGREE\ntap STATISTICS");
    Content_Stats& page = *findComponent<Content_Stats>();
    ASSERT_EQ(page.uiStatsList.size(), 12U);
    const UIStatItem& kills = *page.uiStatsList[0];
    EXPECT_EQ(kills.value->text, "0");
    EXPECT_FALSE(kills.resetBtn->isActiveSelf());
    EXPECT_EQ(page.uiStatsList[11]->key->text, PlayerCharacter::getQueenName() + " Called");

    System_Main::SetStat(StatCode::Kills, 7);
    // The page is left and opened again so that it takes up the new number. The reference to the
    // row stays in use across this, so the rows must be kept rather than rebuilt.
    UI_MainMenu::singleton->ChangeActiveContent(findComponent<GetBasesManager>(true));
    UI_MainMenu::singleton->ChangeActiveContent(&page);
    EXPECT_EQ(kills.value->text, "7");
    page.uiStatsList[0]->ClickedReset();
    EXPECT_EQ(System_Main::GetStat(StatCode::Kills), 0);
    EXPECT_EQ(kills.value->text, "0");
}

TEST(Upgrades, RiseOnlyForAFinishedVideoAndNotTooOften) {
    const auto upgrades = [] { return System_Upgrades::GetUpgradeValue("extrarunspeed"); };
    {
        // A failed video is no result: the window waits on, and asks for no other.
        TestGame game;
        Config::set("ads.answer", "failed");
        game.play("tap AGREE\ntap UPGRADES\ntap Raise\nwait 4");
        // This answer would finish a video, but the window is still waiting for the first one, so
        // the second tap starts nothing and the value stays 0.
        Config::set("ads.answer", "finished");
        game.play("tap Raise\nwait 4");
        EXPECT_EQ(upgrades(), 0);
    }
    TestGame game;
    Config::set("ads.answer", "finished");
    game.play("tap UPGRADES\ntap Raise\nwait 4\ntap Raise\nexpect \"can be displayed in 11\"");
    EXPECT_EQ(upgrades(), 1);

    System_Upgrades::SetUpgradeValue("extrarunspeed", 250);
    // The stored value may go beyond the scale, but the window shows no more than 100%.
    game.play("expect 100%");
}

}  // namespace
}  // namespace skerry::game
