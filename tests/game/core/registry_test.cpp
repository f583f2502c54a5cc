/*
 * Checks how Core readies, updates and unloads systems along with the scenes and assets tied to
 * them, and how entry scenes, random play, dialogs, the map catalogue and timers behave on top of
 * that. The Core tests load small systems that write their calls into one shared diary, and
 * compare its order. The others run a TestGame or a bare TestWorld, often setting the static
 * preferences of Scene_Play first. Scene loads and asset clean-up take effect in a later frame, so
 * a step stands between such a request and its check.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/base/asset_caches.h"
#include "engine/platform/application.h"
#include "engine/render/texture.h"
#include "engine/ui/layouts.h"
#include "engine/ui/ui.h"
#include "game/core/edition.h"
#include "game/core/scenes/all_systems.h"
#include "game/core/scenes/developer_scenes.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_main.h"
#include "game/modes/yard.h"
#include "game/net/net_game.h"
#include "game/ui/menu/ui_main_menu.h"
#include "support/scripted_draws.h"

namespace skerry::game {
namespace {

using Diary = std::vector<std::string>;
// Core makes the systems from their types alone, so they report here and not to an object that a
// test could hand them.
Diary diary;

// Each letter makes a type of its own. Core tells systems apart by type, so one template gives a
// test as many different systems as it needs.
template <char letter>
struct Recorder : ISystem {
    void OnReady() override { diary.push_back(format("ready {}", letter)); }
    void OnUpdate() override { diary.push_back(format("update {}", letter)); }
};

// Its executeOrder brings it to the front of the update, whatever its place in the load list.
struct First : Recorder<'F'> {
    static constexpr int executeOrder = 0;
};

template <char letter>
struct Staged : Recorder<letter> {
    // The base depends on the template parameter, so loadScene is found only through this->. The
    // letter X asks for a scene that does not exist and so leaves the system waiting.
    void Load() override { this->loadScene(letter == 'X' ? "NoSuchScene" : "Additive_BaseSceneSetup"); }
};

// Loads another system from inside its own OnReady. It makes its own entry after that, which is
// why N stands before R in the diary.
struct Recruiter : Recorder<'R'> {
    void OnReady() override {
        Core::LoadSystem<Recorder<'N'>>();
        Recorder::OnReady();
    }
};

TEST(Core, HoldsSystemsBackUntilTheirScenesHaveArrived) {
    TestWorld world;
    Core::Start(*Object::create("Entry"));
    // B asks for a scene, so it and the systems behind it are held back, also those that need no
    // scene themselves. The second A is there to show that a system already loaded is not loaded
    // twice.
    Core::LoadSystem<Recorder<'A'>, Staged<'B'>, Recorder<'G'>, Recruiter, First, Recorder<'A'>>();
    Core::UnloadSystem<Recorder<'G'>>();
    // A stands before B in the list and has nothing to wait for, so it is ready within the call.
    EXPECT_EQ(std::exchange(diary, {}), Diary{"ready A"});
    world.step();
    // The scene has arrived and the queue moves on. G was unloaded while it waited and leaves no
    // entry. F comes ahead of R although it was listed after it.
    EXPECT_EQ(std::exchange(diary, {}), (Diary{"ready B", "ready F", "ready N", "ready R"}));
    world.step();
    // Updates begin in the frame after the systems became ready. F leads because of its
    // executeOrder and the others keep their load order, with N at the end because R brought it in
    // later.
    EXPECT_EQ(diary, (Diary{"update F", "update A", "update B", "update R", "update N"}));
}

TEST(Core, WaitsForGoodForASceneThatDoesNotExist) {
    TestWorld world;
    Core::Start(*Object::create("Entry"));
    Core::LoadSystem<Staged<'X'>, Recorder<'A'>>();
    world.step(3);
    // A needs no scene but stands behind X, so it never gets ready either.
    EXPECT_EQ(diary, Diary{});
    // One error after three frames: the failed load is reported once and not again on each frame.
    EXPECT_EQ(world.takeErrors().size(), 1U);
    Core::UnloadAllSystems();
}

TEST(Core, KeepsTheEntrysEventSystemAlone) {
    TestWorld world;
    const Ref<Object> kept = Object::create("MainEventSystem");
    const Ref<Object> stray = Object::create("EventSystem");
    Core::Start(*Object::create("Entry"));
    Core::LoadScene("Additive_ProbeWindow", LoadMode::Additive);
    world.step();
    // Without this check the next two could pass merely because the scene had not arrived yet.
    ASSERT_TRUE(findObject("ProbeWindow"));
    // A Ref turns false when its object is destroyed. The two objects differ only in their names,
    // so the name decides which of them stays.
    EXPECT_FALSE(stray);
    EXPECT_TRUE(findObjects("EventSystem", true).empty());
    EXPECT_TRUE(kept);
}

TEST(Core, FreesUnusedAssetsWhenASystemOrASceneGoesAndOnStarting) {
    // Each case pairs a label with one act that should free unused assets. The first does nothing
    // and is the control: there the texture has to survive the same two frames.
    const std::vector<std::pair<const char*, std::function<void(TestWorld&)>>> cases{
        {"nothing", [](TestWorld&) {}},
        {"start", [](TestWorld&) { Core::Start(*Object::create("Entry")); }},
        {"system unload",
         [](TestWorld&) {
             Core::LoadSystem<Recorder<'U'>>();
             Core::UnloadSystem<Recorder<'U'>>();
         }},
        {"scene unload",
         [](TestWorld& world) {
             Core::LoadScene("Additive_BaseSceneSetup", LoadMode::Additive);
             world.step();
             Core::UnloadScene("Additive_BaseSceneSetup");
         }},
        {"cleanup", [](TestWorld&) { Core::Cleanup(); }},
    };
    for (const auto& [trigger, act] : cases) {
        TestWorld world;
        Core::Start(*Object::create("Entry"));
        // Starting Core is itself one of the triggers. Its clean-up has to be over before the
        // texture is loaded, or the texture would go in the control case too.
        world.step();
        // The test keeps just a weak pointer, so from the next statement on it does not hold the
        // texture alive itself.
        const std::weak_ptr<Texture> unused = Texture::find("ground/earth");
        act(world);
        EXPECT_FALSE(unused.expired()) << trigger << ": not before the frame ends";
        world.step();
        // Made a string_view so that the text is compared; two const char pointers would be
        // compared by address.
        EXPECT_EQ(unused.expired(), std::string_view(trigger) != "nothing") << trigger;
        Core::UnloadAllSystems();
    }
}

TEST(MainSystem, RestoresTheClockAndLeavesTheFrameRateToThePlatform) {
    TestWorld world;
    // Both values differ from the ones expected below, so the test passes only if loading the
    // system writes them.
    Time::timeScale = 0.25f;
    Application::targetFrameRate = 20;
    Core::LoadSystem<System_Main>();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Application::targetFrameRate, -1);
    Core::UnloadAllSystems();
}

TEST(SceneEntries, GoFromMenuToGameAndBackWithNothingLeftOver) {
    TestGame game;
    // Counted before the first round, so a scene left behind by either round would show in the
    // comparison after leaving.
    const auto menuScenes = Scenes::loaded().size();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Core::GetLoadedSystemsCount(), 24);
        EXPECT_FLOAT_EQ(System_Water::getWaterLevel(), -1.9f);
        // The system has to be the same one after the change into play and gone after the way
        // back. A Ref tells the two apart, where a count of systems could not.
        const auto survivor = Core::GetLoadedSystem<System_Multiplayer>();

        game.play("play map=Yard mode=0 bots=1,0 difficulty=3");
        EXPECT_EQ(Core::GetLoadedSystemsCount(), 42);
        EXPECT_EQ(Scenes::active().name(), "Additive_Yard");
        EXPECT_TRUE(survivor);

        findComponent<Scene_Play>()->autoleave();
        game.step(3);
        EXPECT_FALSE(survivor);
        EXPECT_EQ(Scenes::loaded().size(), menuScenes);
        // The play command had set Yard and difficulty 3, so these are defaults put back on
        // leaving. Without that, the next round would begin with the choices of this one.
        EXPECT_EQ(Scene_Play::requestedMapName, "FirstIsland");
        EXPECT_EQ(Scene_Play::prefs_singleplayer_difficulity, 1);
    }
}

TEST(SceneEntries, LoadWaterAndZoneOnlyWhereTheModeHasThem) {
    using enum AIGameMode;
    TestGame game;
    // Runs from the mode that has both systems to the one that has neither. Each false therefore
    // follows a round in which that system was loaded or already absent, and one left over from
    // the mode before would be noticed.
    for (const auto& [mode, hasWater, hasZone] :
         {std::tuple{Deathmatch, true, true}, {ParachutesAttack, true, false}, {BaseBuilding, false, false}}) {
        Scene_Play::prefs_singleplayer_gamemode_id = mode;
        Scene_Play::requestedMapName = "Yard";
        Core::LoadScene("Play");
        game.step();
        EXPECT_EQ(Core::IsSystemLoaded<System_Water>(), hasWater) << nameOf(mode);
        EXPECT_EQ(Core::IsSystemLoaded<System_GameZone>(), hasZone) << nameOf(mode);
    }
}

TEST(SceneEntries, AMissingMapHoldsThePlaySceneBackForGood) {
    TestGame game;
    Scene_Play::requestedMapName = "Atlantis";
    Core::LoadScene("Play");
    game.step(3);
    EXPECT_EQ(Scenes::main().name(), "Play");
    // The name is taken when the load is asked for, so loadedMap does not tell whether a map has
    // arrived. isSettled does, and it stays false here.
    EXPECT_EQ(System_Maps::loadedMap, "Atlantis");
    EXPECT_FALSE(Core::singleton->isSettled());
    // Map names are given without the prefix that their scene names carry, so the error speaks of
    // 'Additive_Atlantis'.
    EXPECT_EQ(game.takeErrors(), std::vector<std::string>{"There is no scene named 'Additive_Atlantis'"});
}

TEST(SceneEntries, TheDevelopersScenesRun) {
    TestGame game;
    for (const char* scene : {"BeachTest", "MiniGamesTest", "TestVeh"}) game.play(format("scene {}\nwait 1", scene));
    // The button is tapped in the scene the loop opened last, so TestVeh has to stay at the end of
    // the list.
    game.play("tap \"MEMORY TEST\"\nwait 0.1");
    EXPECT_EQ(Scenes::main().name(), "MemoryTest");
}

TEST(SceneEntries, AMapOpenedByItselfStartsARoundOnItOnce) {
    TestWorld world;
    // Puts a starter into the current scene, lets one frame pass and tells whether that made Play
    // the main scene.
    const auto startsARound = [&world] {
        world.spawn(
            "{island_scene_starter_to_delete: {wantedSceneName: Yard, wantedMode: DefendBeach, wantedTeam: Reds, "
            "wantedOponentsCount: 7, saveName: Keep, wantedSeed: 3}}");
        world.step();
        return Scenes::main().name() == "Play";
    };
    const auto reopen = [&world] {
        Scenes::load("Additive_ProbeWindow");
        world.step();
    };
    // The starter acts only in a scene that was opened a moment ago. After these 2.5 seconds it
    // stays idle.
    world.run(2.5f);
    EXPECT_FALSE(startsARound()) << "too late";
    // Opening a scene afresh takes away the lateness of the first attempt, so the running Core is
    // what refuses the second one. Once Core is stopped, the third goes through.
    reopen();
    Core::Start(*Object::create("Entry"));
    EXPECT_FALSE(startsARound()) << "opened from the game";
    Core::Stop();
    ASSERT_TRUE(startsARound());
    EXPECT_EQ(Scene_Play::requestedMapName, "Yard");
    EXPECT_EQ(Scene_Play::prefs_singleplayer_gamemode_id, AIGameMode::DefendBeach);
    EXPECT_EQ(Scene_Play::prefs_singleplayer_gamemode_team_id, 2);
    // Seven opponents are halved in whole numbers, 7 / 2 = 3 for each side, and the odd one is
    // dropped.
    EXPECT_EQ(Scene_Play::prefs_singleplayer_opponents_team_a, 3);
    EXPECT_EQ(Scene_Play::prefs_singleplayer_opponents_team_b, 3);
    EXPECT_EQ(Scene_Play::requestedSaveNameToLoad, "Keep");
    EXPECT_EQ(Scene_Play::pref_randomTerrainPellgrimLevel, 3);
    reopen();
    EXPECT_FALSE(startsARound()) << "a second time";
}

TEST(RandomPlay, StaysWithinWhatItsModeOffers) {
    TestWorld world;
    for (const auto& [edition, modeCount] : {std::pair{0, 12U}, {6, 7U}, {7, 2U}, {13, 3U}}) {
        CurrentProjectType::type = edition;
        std::set<AIGameMode> modes;
        // Enough draws to meet every mode. If 12 modes are equally likely, the chance that one is
        // missed in 300 draws is about 12 * (11/12)^300, far less than one in a billion.
        for (int draw = 0; draw < 300; ++draw) {
            Scene_Play::SetupRandomPlay();
            const AIGameMode mode = Scene_Play::prefs_singleplayer_gamemode_id;
            modes.insert(mode);
            // A signed size, compared with a signed id below. A mode without teams has no last
            // index, so its id has to be 0.
            const auto teams = std::ssize(System_Maps::getPlayerTeamsForGameMode(mode));
            ASSERT_LE(Scene_Play::prefs_singleplayer_gamemode_team_id, teams > 0 ? teams - 1 : 0);
            // Exactly one match means both that the mode offers the map and that its list does not
            // name it twice.
            ASSERT_EQ(std::ranges::count(System_Maps::getMapSceneNamesForGameMode(mode), Scene_Play::requestedMapName),
                      1);
            // The lookup by scene name has to work in lower case too.
            ASSERT_NE(System_Maps::getLabelNameForSceneName(toLower(Scene_Play::requestedMapName)), "");
        }
        EXPECT_EQ(modes.size(), modeCount) << "edition " << edition;
        EXPECT_FALSE(modes.contains(AIGameMode::BaseBuilding));
    }
}

TEST(RandomPlay, DrawsEveryStepEvenWhereAnEditionReplacesIt) {
    TestWorld world;
    // Builds the text under which ScriptedDraws records a request. The upper bound is not
    // included.
    const auto range = [](std::size_t count) { return format("int [0, {})", count); };
    const std::size_t maps = System_Maps::getMapSceneNamesForGameMode(AIGameMode::DefendBeach).size();
    const std::size_t teams = System_Maps::getPlayerTeamsForGameMode(AIGameMode::DefendBeach).size();
    // The scripts below draw 1 for the team, which is a valid index only with two teams or more.
    ASSERT_GT(teams, 1U);
    UI_MainMenu::bIsReleased = false;
    struct Case {
        int edition;
        std::vector<std::string> asked;
        const char* map;
    };
    // Lists the requests in the order they must be made. Edition 11 asks exactly what edition 0
    // asks, the map included, although it then puts a map of its own in place of the drawn one.
    // Edition 13 has two requests more: one right after the mode and one at the very end.
    for (const auto& [edition, asked, map] : std::initializer_list<Case>{
             {0,
              {"int [0, 12)", "int [4, 15)", "int [1, 4)", "int [0, 3)", "int [0, 3)", range(maps), range(teams)},
              nullptr},
             {11,
              {"int [0, 12)", "int [4, 15)", "int [1, 4)", "int [0, 3)", "int [0, 3)", range(maps), range(teams)},
              "Pallidors"},
             {13,
              {"int [0, 12)", "int [0, 10)", "int [4, 15)", "int [1, 4)", "int [0, 3)", "int [0, 3)", range(maps),
               range(teams), "int [0, 10)"},
              "MagicCastle3"},
         }) {
        CurrentProjectType::type = edition;
        const bool replaced = edition == 13;
        using Script = std::initializer_list<ScriptedDraws::Value>;
        std::optional<ScriptedDraws> draws;
        // The short script gives mode 5, then 10, 2, 1, 2 for the preferences, map 0 and team 1.
        // The long one first draws mode 11, which the 4 after it replaces, and its final 3
        // replaces the map. Both end in DefendBeach with the same preferences, so one set of
        // checks serves all editions.
        draws.emplace(replaced ? Script{11, 4, 10, 2, 1, 2, 0, 1, 3} : Script{5, 10, 2, 1, 2, 0, 1});
        Scene_Play::SetupRandomPlay();
        EXPECT_EQ(draws->asked(), asked) << "edition " << edition;
        EXPECT_EQ(Scene_Play::prefs_singleplayer_gamemode_id, AIGameMode::DefendBeach) << edition;
        EXPECT_EQ(Scene_Play::prefs_singleplayer_opponents_team_a, 10);
        // No draw gives 21, so the second team's size is worked out from the other draws.
        EXPECT_EQ(Scene_Play::prefs_singleplayer_opponents_team_b, 21);
        EXPECT_EQ(Scene_Play::prefs_singleplayer_difficulity, 2);
        EXPECT_EQ(Scene_Play::prefs_singleplayer_gamemode_allow_bazookas, 1);
        EXPECT_EQ(Scene_Play::prefs_singleplayer_gamemode_allow_flamers, 2);
        EXPECT_EQ(Scene_Play::prefs_singleplayer_gamemode_team_id, 1);
        // The map draw was 0, so without a replacement the first map of the mode is expected.
        EXPECT_EQ(Scene_Play::requestedMapName,
                  map ? map : System_Maps::getMapSceneNamesForGameMode(AIGameMode::DefendBeach)[0]);
    }
    // The edition is a global setting, so it is put back for whatever runs next in this process.
    CurrentProjectType::type = 0;
}

TEST(SimplyDialog, ShowsTheButtonsOfItsTypeAndAnyOfThemCloses) {
    TestGame game;
    const auto messageBox = &System_SimplyDialog::SHOW_MESSAGEBOX_DIALOG;
    const auto question = &System_SimplyDialog::SHOW_YESNO_DIALOG;
    // "Close" is tried with both kinds of dialog, since a question can also be left without an
    // answer.
    for (const auto& [show, hasAnswers, button] : {std::tuple{messageBox, false, "Close"},
                                                   {question, true, "Yes"},
                                                   {question, true, "No"},
                                                   {question, true, "Close"}}) {
        // Opened as if by a server that has gone since.
        show("Ahoy", "Is anyone there?", true);
        game.step();
        const Ref<Dialog_SimplyDialog> dialog = Dialog_SimplyDialog::singleton;
        ASSERT_TRUE(dialog->IsVisibile());
        EXPECT_EQ(dialog->txt_content->text, "Is anyone there?");
        EXPECT_EQ(dialog->bt_yes->object()->isActive(), hasAnswers);
        EXPECT_EQ(dialog->bt_no->object()->isActive(), hasAnswers);
        game.play(format("tap \"{}\"", button));
        EXPECT_FALSE(dialog->IsVisibile()) << button;
    }
}

TEST(SimplyDialog, AMessageWithoutAnswersLeavesNoEmptyBandUnderItsText) {
    TestGame game;
    // Returns the height of the frame and the gap between its lower edge and that of the text. The
    // frame and the layout pass have to come first, or the rectangles could be those of the dialog
    // before.
    const auto measure = [&](auto show) {
        show("Ahoy", "Is anyone there?", false);
        game.step();
        const Dialog_SimplyDialog& dialog = *Dialog_SimplyDialog::singleton;
        layOut(*dialog.object());
        const Rect frame = Placement::of(*dialog.object()->findDescendant("Frame")).screenRect();
        const Rect message = Placement::of(*dialog.txt_content->object()).screenRect();
        return std::pair{frame.height, message.y - frame.y};
    };
    // Shown twice each way round, so that neither kind keeps the other's size.
    const auto [questionHeight, questionBelow] = measure(&System_SimplyDialog::SHOW_YESNO_DIALOG);
    const auto [messageHeight, messageBelow] = measure(&System_SimplyDialog::SHOW_MESSAGEBOX_DIALOG);
    // The height has to shrink and so does the gap in the next check. A frame that shrank above
    // the text alone would still leave the empty band.
    EXPECT_LT(messageHeight, questionHeight - 40);
    EXPECT_LT(messageBelow, questionBelow - 40) << "the space under the text is where the answers were";
    // Each kind is measured again straight after the other, and compared exactly: a size carried
    // over would show even if it were off by little.
    EXPECT_EQ(measure(&System_SimplyDialog::SHOW_YESNO_DIALOG).first, questionHeight);
    EXPECT_EQ(measure(&System_SimplyDialog::SHOW_MESSAGEBOX_DIALOG).first, messageHeight);
    Dialog_SimplyDialog::singleton->HIDE_WINDOW();
}

TEST(MapCatalogue, OfferWhatEachModeHas) {
    using enum AIGameMode;
    using Names = System_Maps::Names;
    const Names none;
    const Names redAndBlue{"Red", "Blue"};
    struct Offer {
        AIGameMode mode;
        std::string label;
        Names playerTeams, botGroups;
        std::string firstMap;
    };
    for (const Offer& offer : {
             // An empty playerTeams means that the player is offered no choice of side. It does
             // not follow the bot groups: Deathmatch and TankAttack have groups but no sides,
             // while Arena has neither.
             Offer{Deathmatch, "Battle Royale DM", none, {"Enemies"}, "Pizzeria"},
             Offer{TeamDeathMatch, "Battle Royale TDM", redAndBlue, redAndBlue, "Pizzeria"},
             Offer{ZombieTDM, "Zombie Battle Royale TDM", {"Survivor", "Zombie"}, {"Zombies", "Survivors"}, "Pizzeria"},
             Offer{DefendBeach, "Attack vs Defend", {"Attackers", "Defenders"}, {"Attackers", "Defenders"}, "NewMap"},
             Offer{TankAttack, "Tank Battle", none, {"Red (You)", "Blue (Enemies)"}, "MP_SkyWorld"},
             Offer{Arena, "Battle Arena", none, none, "TurretArena"},
             Offer{SnipersAllVsPlayer, "Sniper Only 1 vs All", none, {"Enemies"}, "Pizzeria"},
             Offer{BaseBuilding, "Base Building", none, none, "BuildingFlat"},
             Offer{OceanSurvival, "TODO", redAndBlue, redAndBlue, "Pizzeria"},
             Offer{CoopZombies, "Coop", none, redAndBlue, "Pizzeria"},
             Offer{CoopZombiesSurvival, "Survival", redAndBlue, redAndBlue, "Pizzeria"},
             Offer{SinglePlayerModeStub4, "TODO", redAndBlue, redAndBlue, "Pizzeria"},
         }) {
        EXPECT_EQ(System_Maps::getGameModeLabel(offer.mode), offer.label);
        EXPECT_EQ(System_Maps::getPlayerTeamsForGameMode(offer.mode), offer.playerTeams) << offer.label;
        EXPECT_EQ(System_Maps::getCountTeamsForGameMode(offer.mode), offer.botGroups) << offer.label;
        EXPECT_EQ(System_Maps::getMapSceneNameForGameModeByIndex(offer.mode, 0), offer.firstMap) << offer.label;
    }
    // An index past the end or below zero gives an empty name and does not throw, so callers have
    // to check for it.
    EXPECT_EQ(System_Maps::getMapSceneNameForGameModeByIndex(MazeGame, 1), "");
    EXPECT_EQ(System_Maps::getMapSceneNameForGameModeByIndex(MazeGame, -1), "");
    // The map list of a mode depends on the edition as well, so the setting is changed for one
    // check and put back at once.
    CurrentProjectType::type = 9;
    EXPECT_EQ(System_Maps::getMapSceneNamesForGameMode(MazeGame), (Names{"FirstIsland", "WorldTest"}));
    CurrentProjectType::type = 0;

    // Labels are found whatever the case of the scene name, but isMapKnown below wants the exact
    // case. It does accept the name with or without the Additive_ prefix.
    EXPECT_EQ(System_Maps::getLabelNameForSceneName("firstisland"), "Small Town Island");
    EXPECT_EQ(System_Maps::getSceneNameForLabel("campagain - ISLANDS"), "RandomIsland_Zembra");
    EXPECT_EQ(System_Maps::getLabelNameForSceneName("Atlantis"), "");
    EXPECT_TRUE(System_Maps::isMapKnown("FirstIsland"));
    EXPECT_TRUE(System_Maps::isMapKnown("Additive_FirstIsland"));
    EXPECT_FALSE(System_Maps::isMapKnown("firstisland"));
    EXPECT_EQ(System_Maps::maps().size(), 36U);
    for (const MapDef& map : System_Maps::maps()) EXPECT_TRUE(System_Maps::isMapKnown(map.sceneName)) << map.label;
}

TEST(MapCatalogue, HoldOneMapAtATime) {
    TestWorld world;
    Core::Start(*Object::create("Entry"));
    Core::LoadSystem<System_Maps>();
    System_Maps::singleton->LoadMap("Yard");
    // Asked for while Yard is still on its way. The first request wins and this one is dropped,
    // not queued.
    System_Maps::singleton->LoadMap("FirstIsland");
    world.step();
    EXPECT_EQ(System_Maps::loadedMap, "Yard");
    EXPECT_FALSE(Scenes::find("Additive_FirstIsland"));

    const Ref<Scene> first = Scenes::find("Additive_Yard");
    // ChangeMap replaces the map even by one of the same name. The old scene goes and a new one
    // arrives, which the Ref to the first shows.
    System_Maps::singleton->ChangeMap("Yard");
    world.step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Scenes::find("Additive_Yard"));

    // The map goes with the system that loaded it, and the name is cleared, so a later system does
    // not take the map for loaded.
    Core::UnloadSystem<System_Maps>();
    world.step();
    EXPECT_EQ(System_Maps::loadedMap, "");
    EXPECT_FALSE(Scenes::find("Additive_Yard"));
}

TEST(Core, SavesTheRaftOnQuittingBeforeItUnloadsEverything) {
    TestGame game;
    Application::announceQuit();
    EXPECT_EQ(Core::GetLoadedSystemsCount(), 0);
    // Quitting from the menu, where no base is being played, must not write one.
    EXPECT_TRUE(DataSystem::getSavesAll().empty());

    game.play("scene MainMenu\nbase name=\"Driftwood\" map=Ocean");
    // A new base is saved as soon as it starts, so that file is removed first. If it exists after
    // quitting, the quit wrote it.
    std::filesystem::remove(DataSystem::getFullSavePath("Driftwood"));
    ASSERT_FALSE(DataSystem::isMapExisting("Driftwood"));
    Application::announceQuit();
    // Saving needs the systems that hold the world, such as the player and the inventory. Had they
    // been unloaded first, there would be nothing left to save and no file here.
    EXPECT_TRUE(DataSystem::isMapExisting("Driftwood"));
    EXPECT_EQ(Core::GetLoadedSystemsCount(), 0);
}

TEST(MainMenuSystem, RejoinsTheServerThatAskedForItOnlyOnce) {
    TestGame game;
    Scene_MainMenu::onStartConnectTo = ServerInfo{.name = "Harbour", .map = "Yard", .port = 40999};
    Scene_MainMenu::bOnStartConnectTo = true;
    // The menu is loaded twice with the request made once. The first load connects and lowers the
    // flag, and the second finds it down and stays offline although the server's details were
    // never cleared by the test.
    for (const auto expected : {NetGameState::Connecting, NetGameState::Offline}) {
        Core::LoadScene("MainMenu");
        game.step(3);
        EXPECT_FALSE(Scene_MainMenu::bOnStartConnectTo);
        EXPECT_EQ(NetGame::state, expected);
        EXPECT_EQ(UI_MainMenu::singleton->screen_multiplayerConnectingWindow->isActive(),
                  expected == NetGameState::Connecting);
        // Ends the attempt of this round. Otherwise the second one would still find the state at
        // Connecting and could not tell a new attempt from the old.
        NetGame::onGoToMenu();
    }
}

// Notes the ids in the order they ring. It is a Referent, as a timer has to be able to notice that
// its listener is gone.
struct Alarm : Referent, IFastTimerListener {
    std::vector<int> rung;
    void OnFastTimer(int id) override { rung.push_back(id); }
};

TEST(Timers, FireWhileTheGameIsFrozenButNeverOnTheDead) {
    TestWorld world;
    Core::Start(*Object::create("Entry"));
    Core::LoadSystem<Module_FastTimer, TimerManager>();
    System_Main::SetGameSpeed(0);
    Alarm alarm;
    const auto once = Module_FastTimer::Singleton->CreateTimer(&alarm, 1, false, 1.5f);
    Module_FastTimer::Singleton->CreateTimer(&alarm, 2, true, 1);
    {
        // Dies at the closing brace with its timer still pending. That timer is due after 1 second
        // and would call into a destroyed object if it fired.
        Alarm gone;
        Module_FastTimer::Singleton->CreateTimer(&gone, 3, false, 1);
    }
    const auto siren = world.spawn<AudioSource>("{AudioSource: {clip: wind}}");
    // An audio source has nothing to call by this name, so no timer is made. The next line shows
    // the same call accepted with a name that exists.
    EXPECT_FALSE(TimerManager::singleton->CreateTimer(*siren, "sing", false, 1));
    TimerManager::singleton->CreateTimer(*siren, "play", false, 1);

    world.run(2.5f);
    // The repeating timer rings at 1 and 2 seconds and the single one at 1.5, which gives 2, 1, 2.
    // The run stops at 2.5, half a second away from the nearest ring on either side.
    EXPECT_EQ(alarm.rung, (std::vector{2, 1, 2}));
    // A timer that does not repeat is gone once it has fired, and its Ref turns false.
    EXPECT_FALSE(once);
    EXPECT_TRUE(siren->isPlaying());
}

}  // namespace
}  // namespace skerry::game
