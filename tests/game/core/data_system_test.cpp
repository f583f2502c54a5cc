/*
 * Drives the saving and loading of bases through the running game and checks the files left in the
 * data directory. Some tests play commands, reload or reopen the base, and compare the world or
 * the file bytes with what was there before. Others write files themselves, with encodeBase or
 * ByteWriter, to bring in damage, unknown items and the older format. writeFile and
 * DataSystem::save both give something true on failure, so EXPECT_FALSE around them means success.
 */
#include <functional>

#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "game/building/buildable.h"
#include "game/building/constructing_system.h"
#include "game/building/stations/cooker.h"
#include "game/core/saves/base_snapshot.h"
#include "game/core/saves/system_in_game_screenshoot.h"
#include "game/items/box_of_items.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/world/system_time_of_day.h"
#include "support/test_base.h"

namespace skerry::game {
namespace {

Path saved(std::string_view file) {
    return Application::options.dataDir / file;
}

TEST(DataSystem, ANewBaseIsSavedAtOnce) {
    TestGame game;
    game.play("base name=\"My Base\"");
    // The space in the base's name becomes an underscore in the file name. value() throws when
    // there is no file, so this line also checks that one was written without a save being asked
    // for.
    const SavedBase base = decodeBase(readFile(saved("My_Base.sv2")).value());
    ASSERT_EQ(base.inventory.size(), 1U);
    EXPECT_EQ(base.inventory[0].type, ItemType::WP_Harpoon);
    EXPECT_EQ(base.player.drink.cur, 100);
    EXPECT_FALSE(fileExists(saved("My_Base.sv2.bak")));
}

TEST(DataSystem, TheWorldComesBackAsItWasLeft) {
    TestBase base;
    base.play("give WP_Ak47 23\ngive Potato 2\nteleport -2 0.3 1\nwait 0.2");
    base.building().spawnOnGrid(BuildableType::Wall, 1, 0, -1, 3, false, -1, false);
    // spawnOnGrid hands the new wall over through lastSpawnedOnGrid, so the health has to be set
    // before anything else is built on the grid.
    BuildSystem::lastSpawnedOnGrid->health = 40;
    base.place<BoxOfItems>(ItemType::Cn_Chest)->addItem(ItemType::Nails, 9);
    base.place<Cooker>(ItemType::Cn_Cooker, {2, 0.2f, 0})->tryStartCooking(ItemType::Potato);
    AIManager::spawnAI({0, 0.3f, 2}, AITeam::Reds, ItemType::WP_Sniper)->setLeader(&base.player());
    base.run(10);
    // Health and hour are set after the run, which could otherwise move them before the save.
    base.player().setHealth(61);
    System_TimeOfDay::sky()->hour = 15;

    base.reload();
    EXPECT_EQ(base.inventory().getInventorySlotOfSlotType(SlotType::Weapon1)->count, 23);
    EXPECT_EQ(base.player().health, 61);
    // The teleport was to height 0.3 and 0.2 is expected here. That takes 0.1 of the tolerance and
    // leaves the rest for movement around the reload.
    EXPECT_LT(distance(base.player().object()->position(), Vec3(-2, 0.2f, 1)), 0.3f);
    EXPECT_NEAR(System_TimeOfDay::sky()->hour, 15, 0.1f);
    EXPECT_EQ(base.building().findBuild(1, 0, -1, BuildableType::Wall)->health, 40);
    EXPECT_EQ(findComponent<BoxOfItems>()->calculateTotalItemCount(ItemType::Nails), 9);
    EXPECT_NEAR(findComponent<Cooker>()->timeLeft, 20, 1);
    EXPECT_TRUE(findComponent<Cooker>()->cookingObj);
    const auto mates = Character::getAliveCharsAIsFromTeam(AITeam::Reds);
    ASSERT_EQ(mates.size(), 1U);
    // player() is asked again after the reload, so this holds only if the loaded mate was linked
    // to the player of the loaded world.
    EXPECT_EQ(mates[0]->myAI->myLeader, &base.player());
}

TEST(DataSystem, LeavingWhileThePlaneStillFliesComesBackWhereThePlaneWas) {
    TestGame game;
    // Reads Singleton on each call, because the way through the menu can put another player
    // character there.
    const auto distanceOut = [] { return length(flat(PlayerCharacter::Singleton->object()->position())); };
    game.play("base name=\"Castaway\"\nexpect \"STARTER PACK\" 10");
    ASSERT_TRUE(PlayerCharacter::Singleton->ch->isInVehicle());
    ASSERT_GT(distanceOut(), 1000);
    game.play("key Escape 0.1");
    // Looking into the file before leaving separates the two halves: a failure here is one of
    // saving, a failure at the end one of loading.
    EXPECT_GT(length(flat(decodeBase(readFile(saved("Castaway.sv2")).value()).player.position)), 1000);
    game.play("tap \"MAIN MENU\"\nwait 1\nbase name=\"Castaway\"\nwait 1");
    // A little less than the 1000 above, to leave room for movement since the save. A player put
    // back on the raft would measure close to 0.
    EXPECT_GT(distanceOut(), 900) << "the raft is at the origin";
}

TEST(DataSystem, LoosePickupsAreKeptButNotFoodOnTheCookerNorWhatHasNoTemplate) {
    TestBase base;
    base.play("give Potato 1");
    base.place<Cooker>(ItemType::Cn_Cooker, {2, 0.2f, 0})->tryStartCooking(ItemType::Potato);
    // Like a fish on a float being reeled in: only a model, its pickup switched off.
    const Ref<ItemPickup> fish = ItemManager::Singleton->instantiateItemPickup(ItemType::Fish, {1, 0.5f, 1}, 1, -5, -1);
    fish->setEnabled(false);
    const auto lying = [](ItemType type) {
        return std::ranges::count(findComponents<ItemPickup>(), type,
                                  [](const auto& pickup) { return pickup->itemType; });
    };
    base.reload();
    EXPECT_EQ(lying(ItemType::Fish), 1);
    SavedBase withStrangers = decodeBase(readFile(saved("Home.sv2")).value());
    // The potato may be in one place of the file only. Listed here as well as in the cooker's
    // record, it would come back twice.
    EXPECT_EQ(std::ranges::count(withStrangers.pickups, ItemType::Potato, &SavedBase::Pickup::type), 0)
        << "the cooker keeps its own food";
    EXPECT_EQ(std::get<CookerRecord>(withStrangers.constructs.at(0).station).cookingType, ItemType::Potato);

    // Goes in ahead of the rope, so the rope's arrival below shows that the load passed over the
    // entry without a template and went on with the list.
    withStrangers.pickups.push_back({.pose = {.position = {3, 0.5f, 3}}, .type = static_cast<ItemType>(1000)});
    withStrangers.pickups.push_back({.pose = {.position = {3, 0.5f, -3}}, .count = 4, .type = ItemType::Rope});
    ASSERT_FALSE(writeFile(saved("Home.sv2"), encodeBase(withStrangers)));
    base.play("base name=Home style=sandbox");
    EXPECT_FALSE(DataSystem::bErrorOccured);
    EXPECT_EQ(lying(ItemType::Rope), 1);
    EXPECT_EQ(lying(ItemType::Fish), 1);
}

TEST(DataSystem, APlayerWhoLeftDeadIsOfferedTheRevival) {
    TestBase base;
    base.play("give Plank 5\nkill player");
    // Nobody revives the player before the reload, so the window expected next has to come from
    // the loaded state.
    base.reload();
    base.play("expect \"YOU DIED\" 3");
    EXPECT_EQ(base.count(ItemType::Plank), 5);
}

TEST(DataSystem, ADamagedFileLeadsToTheMenuAndStaysAsItIs) {
    // Three kinds of damage: a file short of its last byte, a well-formed one whose map is given
    // as a relative path, and a well-formed one with two floors in the same place.
    SavedBase elsewhere, doubled;
    elsewhere.header.mapScene = "../UIItems";
    doubled.parts.assign(2, {.type = BuildableType::Floor});
    Bytes cutShort = encodeBase({});
    cutShort.pop_back();

    TestBase base;
    for (const Bytes& file : {cutShort, encodeBase(elsewhere), encodeBase(doubled)}) {
        // Read anew each round, just before the load, so the comparison at the end covers what
        // this round did to the file.
        const auto home = readFile(saved("Home.sv2"));
        ASSERT_FALSE(writeFile(saved("Bad.sv2"), file));
        DataSystem::Wrapper_Load("Bad", AIGameMode::OceanSurvival, RaftGameStyle::Sandbox);
        base.step(2);
        // A save asked for in the middle of a failing load must write neither the damaged base nor
        // the one played before. Both files are compared byte for byte below.
        DataSystem::Wrapper_SaveCurrent();
        ASSERT_TRUE(base.runUntil([] { return Scenes::main().name() == "MainMenu"; }, 5));
        EXPECT_TRUE(DataSystem::bErrorOccured);
        EXPECT_EQ(readFile(saved("Bad.sv2")), file);
        EXPECT_EQ(readFile(saved("Home.sv2")), home);
    }
}

TEST(DataSystem, AHugeFileIsListedByItsHeader) {
    TestWorld world;
    SavedBase island;
    island.header = {
        .version = SavedBase::Header().version, .mapScene = "RandomIsland", .terrainLevel = 3, .terrainSeed = 77};
    ASSERT_FALSE(writeFile(saved("Huge.sv2"), encodeBase(island)));
    // Sparse, so the disk holds almost none of it.
    std::filesystem::resize_file(saved("Huge.sv2"), std::uintmax_t{64} << 20);
    int level = 0, seed = 0;
    // The file is now 64 << 20 = 67108864 bytes long, with zeros behind the encoded base, and the
    // scene name, level and seed must still be found.
    EXPECT_EQ(DataSystem::Wrapper_GetSceneNameForSaveName("Huge", level, seed), "RandomIsland");
    EXPECT_EQ(std::pair(level, seed), std::pair(3, 77));
}

TEST(DataSystem, BasesAreListedOnceEachInByteOrder) {
    TestWorld world;
    // In byte order 'Z' (90) comes before 'a' (97), so Zeta precedes alpha. Zeta has both
    // extensions and counts once in the full list. beta.txt and Gamma.SV2 drop out, the second
    // because the case of the extension matters. All six have the same contents, so old and new
    // are told apart by the extension alone.
    for (const char* file : {"alpha.sv2", "Zeta.sav", "Zeta.sv2", "beta.txt", "Gamma.SV2", "delta.sav"}) {
        ASSERT_FALSE(writeFile(saved(file), encodeBase({})));
    }
    using Names = std::vector<std::string>;
    EXPECT_EQ(DataSystem::getSavesAll(), (Names{"Zeta", "alpha", "delta"}));
    EXPECT_EQ(DataSystem::getSavesListNew(), (Names{"Zeta", "alpha"}));
    EXPECT_EQ(DataSystem::getSavesListOld(), (Names{"Zeta", "delta"}));
}

TEST(DataSystem, TheLastGoodSaveOutlivesAFailedOne) {
    TestBase base;
    const auto good = readFile(saved("Home.sv2"));
    // Makes the running game differ from the file, so a save that got through would change its
    // bytes.
    base.play("give Plank 5");

    // A folder in the way of the first copy, a disk that is full, and a folder where the save itself goes.
    const auto inTheWay = [](const char* name) {
        // The inner folder keeps the outer one from being empty, so a plain remove cannot delete
        // it and a rename cannot put a file in its place.
        return [=] { std::filesystem::create_directories(saved(name) / "in the way"); };
    };
    // On Linux a write to /dev/full fails for lack of space, so this draft can be opened but not
    // filled.
    const auto full = [] { std::filesystem::create_symlink("/dev/full", saved("Home.sv2.bak.part")); };
    const Bytes saveItself = *good;
    struct Fault {
        std::function<void()> cause;
        const char* notice;
        bool oldSaveStays;
    };
    for (const auto& [cause, notice, oldSaveStays] :
         {Fault{inTheWay("Home.sv2.bak"), "Not enough disk space to save!", true},
          Fault{full, "Not enough disk space to save!", true},
          Fault{[] {
                    // With a folder in place of the save there is no old file left to compare,
                    // hence the false below. saveItself brings the file back after the loop.
                    std::filesystem::remove(saved("Home.sv2"));
                    std::filesystem::create_directories(saved("Home.sv2") / "in the way");
                },
                "", false}}) {
        // The notice of the round before must have gone, or it would satisfy the expect that
        // follows this round's save. The wait of 8 below gives it the time.
        base.play("absent \"Not enough disk\" 0");
        cause();
        EXPECT_TRUE(DataSystem::save("Home"));
        // The last write failing is only reported, not told to the player.
        base.play(*notice ? format("expect \"{}\"\nwait 8", notice) : "absent \"Not enough disk\" 1");
        if (oldSaveStays) EXPECT_EQ(readFile(saved("Home.sv2")), good) << notice;
        // remove_all takes folders, links and missing names alike, so one line clears the ground
        // after each fault.
        for (const char* left : {"Home.sv2.bak", "Home.sv2.bak.part"}) std::filesystem::remove_all(saved(left));
    }
    std::filesystem::remove_all(saved("Home.sv2"));
    ASSERT_FALSE(writeFile(saved("Home.sv2"), saveItself));

    // The test keys write and read a base of their own; the one being played keeps its name.
    base.play("key F1 0.1\nkey F2 0.1");
    EXPECT_TRUE(fileExists(saved("testsave.sv2")));
    EXPECT_EQ(DataSystem::lastReadErrorText, "");
    EXPECT_EQ(DataSystem::curMapName, "Home");
    EXPECT_EQ(readFile(saved("Home.sv2")), good);
    // Folder and extension are dropped from the name, so this writes Home.sv2. The file now takes
    // in the planks and differs from good.
    EXPECT_FALSE(DataSystem::save("somewhere/Home.old"));
    EXPECT_NE(readFile(saved("Home.sv2")), good);
}

TEST(DataSystem, ASaveThatLacksAPartOfTheWorldSaysWhichAndTouchesNoFile) {
    TestBase base;
    const auto good = readFile(saved("Home.sv2"));
    base.play("give Plank 5");
    std::vector<std::string> lines;
    // The receiver holds a reference to lines, so it has to be removed before lines goes out of
    // scope.
    const int receiver = Log::addReceiver([&lines](const LogLine& line) { lines.push_back(line.message); });
    struct Case {
        std::function<void()> take, giveBack;
        const char* said;
    };
    // The cases below empty the singletons, so these handles are what giveBack uses to put the
    // same systems back.
    const Ref<ConstructingSystem> constructing = ConstructingSystem::Singleton;
    const Ref<BuildSystem> building = BuildSystem::Singleton;
    const Ref<PlayerCharacter> player = PlayerCharacter::Singleton;
    const Ref<DataSystem> data = DataSystem::Singleton;
    const Ref<PlayerLifeFunctionsSystem> life = PlayerLifeFunctionsSystem::Singleton;
    const Ref<System_Inventory> inventory = System_Inventory::singleton;
    for (const auto& [take, giveBack, said] : std::initializer_list<Case>{
             {[] { DataSystem::bIsBusyWriting = true; }, [] { DataSystem::bIsBusyWriting = false; },
              "Save: Home.sv2 not saving because I am already saving"},
             {[] { BuildSystem::Singleton = nullptr; }, [&] { BuildSystem::Singleton = building; },
              "Save: Home.sv2 not saving because there ris no buildsystem"},
             {[] { ConstructingSystem::Singleton = nullptr; }, [&] { ConstructingSystem::Singleton = constructing; },
              ""},
             {[] { PlayerCharacter::Singleton = nullptr; }, [&] { PlayerCharacter::Singleton = player; },
              "save: not saving Home.sv2 because PM is null"},
             {[] { DataSystem::Singleton = nullptr; }, [&] { DataSystem::Singleton = data; },
              "save: not saving Home.sv2 because DataSystem is null"},
             {[] { PlayerLifeFunctionsSystem::Singleton = nullptr; },
              [&] { PlayerLifeFunctionsSystem::Singleton = life; }, ""},
             {[] { System_Inventory::singleton = nullptr; }, [&] { System_Inventory::singleton = inventory; }, ""},
         }) {
        lines.clear();
        take();
        EXPECT_TRUE(DataSystem::save("Home")) << said;
        // Given back before the next case starts, so each case lacks exactly one thing. The flag
        // checked below is then down unless the save itself left it up.
        giveBack();
        // An empty text stands for a save that fails without a word: any line in the log would
        // fail such a case.
        EXPECT_EQ(lines, *said ? std::vector<std::string>{said} : std::vector<std::string>{});
        EXPECT_FALSE(DataSystem::bIsBusyWriting) << said;
        EXPECT_EQ(readFile(saved("Home.sv2")), good) << said;
    }
    Log::removeReceiver(receiver);
    // The same call succeeds once nothing is missing, so the failures above came from what was
    // taken away.
    EXPECT_FALSE(DataSystem::save("Home"));
}

TEST(DataSystem, ASaveCutOffByAKillLeavesTheLastGoodOne) {
    TestBase base;
    base.play("give Plank 5");
    DataSystem::Wrapper_SaveCurrent();
    const Bytes good = readFile(saved("Home.sv2")).value();
    // Killed halfway through the next save: its drafts lie beside the base, cut short.
    const Bytes half(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // A load that preferred a draft to the base would meet half a file here and raise
    // bErrorOccured.
    for (const char* draft : {"Home.sv2.bak", "Home.sv2.bak.part"}) ASSERT_FALSE(writeFile(saved(draft), half));

    base.play("base name=Home style=sandbox");
    EXPECT_FALSE(DataSystem::bErrorOccured);
    EXPECT_EQ(base.count(ItemType::Plank), 5);
    EXPECT_EQ(DataSystem::getSavesAll(), std::vector<std::string>{"Home"});
    base.play("give Plank 2");
    base.reload();
    // 5 from the good file and 2 given since: the new save went through in spite of the leftover
    // drafts, which are gone afterwards.
    EXPECT_EQ(base.count(ItemType::Plank), 7);
    EXPECT_FALSE(fileExists(saved("Home.sv2.bak")));
    EXPECT_FALSE(fileExists(saved("Home.sv2.bak.part")));
}

TEST(DataSystem, AnOldBaseGetsAPistolAndAWrench) {
    // The order of these writes is the format. Moving or dropping one number shifts everything
    // that is read after it.
    ByteWriter file;
    file.i32(2).f32(1).f32(0.2f).f32(0);
    for (const float number : {0, 0, 0, 1, 0, 0, 0, 0, 100, 50, 100, 50}) file.f32(number);
    // The second floor is refused, as it lies where the first does, and the rest is read on.
    for (const int number : {1, /* wood */ 1, 12, 0, 0, /* floors */ 2, 1, 2, 0, 0, 0, 1, 2, 0, 0, 0, 0}) {
        file.i32(number);
    }
    TestGame game;
    ASSERT_FALSE(writeFile(saved("Old.sav"), file.data()));

    game.play("base name=Old");
    EXPECT_NEAR(TestBase::player().object()->position().x, 2, 0.1f);
    EXPECT_EQ(TestBase::count(ItemType::Plank), 12);
    // Neither these 64 rounds nor the wrench is in the bytes above, so loading adds them. The
    // planks are the 12 wood of the file.
    EXPECT_EQ(TestBase::count(ItemType::Ammo_9mm), 64);
    EXPECT_EQ(TestBase::count(ItemType::WP_Wrench), 1);
    EXPECT_EQ(TestBase::building().build.size(), 1U);

    // Escape makes the game save, and it does so in the newer format: the path for Old now ends in
    // .sv2, while the name still has a single entry in the list.
    game.play("key Escape 0.1");
    EXPECT_EQ(DataSystem::getFullSavePath("Old"), saved("Old.sv2"));
    EXPECT_EQ(DataSystem::getSavesAll(), std::vector<std::string>{"Old"});
    EXPECT_EQ(System_InGameScreenshoot::GetMapScreenshoot("Old")->size(), Screen::size / 2);
}

}  // namespace
}  // namespace skerry::game
