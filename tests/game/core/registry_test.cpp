#include <set>

#include "engine/audio/audio_source.h"
#include "game/core/edition.h"
#include "game/core/scenes/all_systems.h"
#include "game/core/scenes/scene_play.h"
#include "game/modes/yard.h"

namespace skerry::game {
namespace {

using Diary = std::vector<std::string>;
Diary diary;

template <char letter>
struct Recorder : ISystem {
    void OnReady() override { diary.push_back(format("ready {}", letter)); }
    void OnUpdate() override { diary.push_back(format("update {}", letter)); }
};

struct First : Recorder<'F'> {
    static constexpr int executeOrder = 0;
};

template <char letter>
struct Staged : Recorder<letter> {
    void Load() override { this->loadScene(letter == 'X' ? "NoSuchScene" : "Additive_BaseSceneSetup"); }
};

struct Recruiter : Recorder<'R'> {
    void OnReady() override {
        Core::LoadSystem<Recorder<'N'>>();
        Recorder::OnReady();
    }
};

TEST(Core, HoldsSystemsBackUntilTheirScenesHaveArrived) {
    TestWorld world;
    Core::Start(*Object::create("Entry"));
    Core::LoadSystem<Recorder<'A'>, Staged<'B'>, Recorder<'G'>, Recruiter, First, Recorder<'A'>>();
    Core::UnloadSystem<Recorder<'G'>>();
    EXPECT_EQ(std::exchange(diary, {}), Diary{"ready A"});
    world.step();
    EXPECT_EQ(std::exchange(diary, {}), (Diary{"ready B", "ready F", "ready N", "ready R"}));
    world.step();
    EXPECT_EQ(diary, (Diary{"update F", "update A", "update B", "update R", "update N"}));
}

TEST(Core, DoesNotWaitForASceneThatDoesNotExist) {
    TestWorld world;
    Core::Start(*Object::create("Entry"));
    Core::LoadSystem<Staged<'X'>>();
    world.step();
    EXPECT_EQ(diary, (Diary{"ready X", "update X"}));
    EXPECT_EQ(world.takeErrors().size(), 1U);
}

TEST(SceneEntries, GoFromMenuToGameAndBackWithNothingLeftOver) {
    TestGame game;
    const auto menuScenes = Scenes::loaded().size();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Core::GetLoadedSystemsCount(), 24);
        EXPECT_FLOAT_EQ(System_Water::getWaterLevel(), -1.9f);
        const auto survivor = Core::GetLoadedSystem<System_Multiplayer>();

        game.play("play map=Yard mode=0 bots=1,0 difficulty=3");
        EXPECT_EQ(Core::GetLoadedSystemsCount(), 42);
        EXPECT_EQ(Scenes::active().name(), "Additive_Yard");
        EXPECT_TRUE(survivor);

        findComponent<Scene_Play>()->autoleave();
        game.step(3);
        EXPECT_FALSE(survivor);
        EXPECT_EQ(Scenes::loaded().size(), menuScenes);
        EXPECT_EQ(Scene_Play::requestedMapName, "FirstIsland");
        EXPECT_EQ(Scene_Play::prefs_singleplayer_difficulity, 1);
    }
}

TEST(SceneEntries, LoadWaterAndZoneOnlyWhereTheModeHasThem) {
    using enum AIGameMode;
    TestGame game;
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

TEST(SceneEntries, ReturnToTheMenuForAMissingMap) {
    TestGame game;
    Scene_Play::requestedMapName = "Atlantis";
    Core::LoadScene("Play");
    game.step(3);
    EXPECT_EQ(Scenes::main().name(), "MainMenu");
    EXPECT_EQ(Core::GetLoadedSystemsCount(), 24);
    EXPECT_EQ(game.takeErrors(), std::vector<std::string>{"There is no map \"Atlantis\""});
}

TEST(SceneEntries, TheDevelopersScenesRun) {
    TestGame game;
    for (const char* scene : {"BeachTest", "MiniGamesTest", "TestVeh"}) game.play(format("scene {}\nwait 1", scene));
    game.play("tap \"MEMORY TEST\"\nwait 0.1");
    EXPECT_EQ(Scenes::main().name(), "MemoryTest");
}

TEST(RandomPlay, StaysWithinWhatItsModeOffers) {
    TestWorld world;
    for (const auto& [edition, modeCount] : {std::pair{0, 12U}, {6, 7U}, {7, 2U}, {13, 3U}}) {
        CurrentProjectType::type = edition;
        std::set<AIGameMode> modes;
        for (int draw = 0; draw < 300; ++draw) {
            Scene_Play::SetupRandomPlay();
            const AIGameMode mode = Scene_Play::prefs_singleplayer_gamemode_id;
            modes.insert(mode);
            const auto teams = std::ssize(System_Maps::getPlayerTeamsForGameMode(mode));
            ASSERT_LE(Scene_Play::prefs_singleplayer_gamemode_team_id, teams > 0 ? teams - 1 : 0);
            ASSERT_EQ(std::ranges::count(System_Maps::getMapSceneNamesForGameMode(mode), Scene_Play::requestedMapName),
                      1);
            ASSERT_NE(System_Maps::getLabelNameForSceneName(toLower(Scene_Play::requestedMapName)), "");
        }
        EXPECT_EQ(modes.size(), modeCount) << "edition " << edition;
        EXPECT_FALSE(modes.contains(AIGameMode::BaseBuilding));
    }
}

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
        Alarm gone;
        Module_FastTimer::Singleton->CreateTimer(&gone, 3, false, 1);
    }
    const auto siren = world.spawn<AudioSource>("{AudioSource: {clip: wind}}");
    EXPECT_FALSE(TimerManager::singleton->CreateTimer(*siren, "sing", false, 1));
    TimerManager::singleton->CreateTimer(*siren, "play", false, 1);

    world.run(2.5f);
    EXPECT_EQ(alarm.rung, (std::vector{2, 1, 2}));
    EXPECT_FALSE(once);
    EXPECT_TRUE(siren->isPlaying());
}

}  // namespace
}  // namespace skerry::game
