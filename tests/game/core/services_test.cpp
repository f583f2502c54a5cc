/*
 * Tests the game's services: listener lists, stored settings, sound, cameras, ids and colours,
 * premade bases, text filters, byte formats, the error console and downloads. Most tests build a
 * TestGame, TestWorld or Seascape, change a setting or spawn an object from a short description,
 * step some frames and look at the outcome. Where chance plays a part, ScriptedDraws supplies the
 * numbers and records which ranges were asked for. Settings, game style and edition are static, so
 * they have to be in place before the step that reads them, and some tests put them back at the
 * end.
 */
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/digest.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/ui/layouts.h"
#include "engine/ui/ui.h"
#include "game/core/debug/virtual_debug_console.h"
#include "game/core/display/auto_camera_updater.h"
#include "game/core/edition_looks.h"
#include "game/core/event_handlers.h"
#include "game/core/saves/data_system.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/sound/audio_manager.h"
#include "game/core/system_main.h"
#include "game/core/system_settings.h"
#include "game/core/system_simply_data.h"
#include "game/core/util/asset_helpers.h"
#include "game/core/util/binary_utils.h"
#include "game/core/util/helpers.h"
#include "game/core/util/lifetimes.h"
#include "game/core/util/resource_manager.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/windows/ui_settings.h"
#include "game/world/seascape.h"
#include "game/world/system_water.h"
#include "support/scripted_draws.h"
#include "support/test_world.h"
#include "support/zip.h"
#include "test-host/host/web_server.h"

namespace skerry::game {
namespace {

const Path& dataDir() {
    return Application::options.dataDir;
}

// A listener that adds its name to a string shared with the others, so the string shows both who
// was told and in which order.
struct Hearer : Referent {
    std::string name;
    // Owned by the test and followed without a check, so it must be set before the first
    // notification.
    std::string* heard = nullptr;
    std::function<void()> onHeard;

    void OnHeard() {
        *heard += name;
        // The action is taken out of the member before it runs, so it runs once at most, and it
        // may change the list or this hearer without destroying the function being executed.
        if (onHeard) std::exchange(onHeard, {})();
    }
};

TEST(EventHandlers, TellEveryListenerOnceEvenAsTheListComesAndGoes) {
    struct Case {
        const char* what;
        // The actions set here run later, inside notify, and refer to the list and the hearers
        // themselves, which therefore have to outlive the call to arrange.
        std::function<void(EventHandlers<Hearer>&, std::array<Hearer, 4>&)> arrange;
        const char* heard;
    };
    // A listener removed before its turn is not told, giving "AC", and one added during the round
    // still is, giving "ABCD". Removing one that has had its turn shifts the rest down, yet nobody
    // may be skipped: when A leaves, B must still follow.
    const Case cases[] = {
        {"as they are", [](auto&, auto&) {}, "ABC"},
        {"the first leaves", [](auto& list, auto& all) { all[0].onHeard = [&] { list.RemoveHandler(&all[0]); }; },
         "ABC"},
        {"the first takes the next away",
         [](auto& list, auto& all) { all[0].onHeard = [&] { list.RemoveHandler(&all[1]); }; }, "AC"},
        {"the second brings one more",
         [](auto& list, auto& all) { all[1].onHeard = [&] { list.AddHandler(&all[3]); }; }, "ABCD"},
        {"the last takes the first away",
         [](auto& list, auto& all) { all[2].onHeard = [&] { list.RemoveHandler(&all[0]); }; }, "ABC"},
    };
    for (const Case& test : cases) {
        std::string heard;
        std::array<Hearer, 4> all;
        // Declared last and so destroyed first, while the hearers it was given still exist.
        EventHandlers<Hearer> list;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i].name = std::string(1, static_cast<char>('A' + i));
            all[i].heard = &heard;
        }
        // The fourth hearer stays out as a spare, for the case that adds one during the round.
        for (std::size_t i = 0; i < 3; ++i) list.AddHandler(&all[i]);
        test.arrange(list, all);
        list.notify(&Hearer::OnHeard);
        EXPECT_EQ(heard, test.heard) << test.what;
    }
}

TEST(Settings, GetDefaultsOnlyForWhatTheStoredVersionLacks) {
    TestGame game;
    EXPECT_TRUE(System_Settings::is1Play);
    EXPECT_EQ(System_SimplyData::GetFloat("sensivity"), 0.25f);
    EXPECT_EQ(System_SimplyData::GetInt("controll_mode"), 1);

    // Both values are first stored away from their defaults, so a default coming back can be seen.
    // Version 2 keeps 0.9 and 0, version 1 keeps the sensitivity but gets grass 1, and version -1
    // gets both defaults. OnReady ends by storing version 2 in each case.
    for (const auto& [version, sensitivity, grass] : {std::tuple{2, 0.9f, 0}, {1, 0.9f, 1}, {-1, 0.25f, 1}}) {
        System_Settings::SetSenivity(0.9f);
        System_Settings::SetGrass(0);
        System_Settings::SetSettingsVersion(version);
        System_Settings::singleton->OnReady();
        EXPECT_EQ(System_Settings::GetSenivity(), sensitivity) << version;
        EXPECT_EQ(System_Settings::GetGrass(), grass) << version;
        EXPECT_EQ(System_Settings::GetSettingsVersion(), 2);
    }

    // Under this type the draw distance is stored the other way round: 0.75 goes in as 1 - 0.75 =
    // 0.25, and the getter turns it back. Code reading the stored number directly would get the
    // wrong end of the scale.
    CurrentProjectType::type = 5;
    System_Settings::SetDrawDistance(0.75f);
    EXPECT_EQ(System_SimplyData::GetFloat("draw_distance"), 0.25f);
    EXPECT_EQ(System_Settings::GetDrawDistance(), 0.75f);
}

TEST(Settings, ReachTheDisplayAtOnceAndClamped) {
    TestGame game;
    const Ref<Camera> camera = Camera::main();
    // The far clip is 16 + 1008 times the draw distance, so 318.4 means a default of 0.3.
    EXPECT_FLOAT_EQ(camera->farClip, 318.4f);
    // The interface's scale is held to its range; the draw distance is taken as it is stored.
    for (const auto& [fraction, farClip, height] :
         {std::tuple{0.f, 16.f, 600.f}, {0.5f, 520, 700}, {1, 1024, 800}, {7, 16 + 1008 * 7, 800}}) {
        // One fraction drives both settings. The height is 600 + 200 times the fraction held to
        // 0..1, so 7 still gives 800, while the far clip goes on to 7072.
        System_Settings::SetDrawDistance(fraction);
        System_Settings::SetGUIScale(fraction);
        EXPECT_FLOAT_EQ(camera->farClip, farClip);
        EXPECT_EQ(Canvas::all().front()->referenceResolution.y, height);
    }
    // Even the lowest int must end at a valid level, and that is the last one.
    System_Settings::SetGraphicsQuality(std::numeric_limits<int>::min());
    EXPECT_EQ(Quality::level(), Quality::count() - 1);

    // The camera is now below the surface. The far clip of 50 expected next is the fixed one for
    // under water and merely happens to equal this level.
    System_Water::SetWaterLevel(50);
    game.step();
    EXPECT_EQ(camera->farClip, 50);
    EXPECT_EQ(Environment::current().fogColor, Color::bytes(2, 20, 32));
    System_Water::SetWaterLevel(0);
    game.step();
    // The view under water must not overwrite the chosen draw distance, or the camera could not
    // return to it.
    EXPECT_EQ(camera->farClip, 16 + 1008 * 7);
    EXPECT_EQ(camera->clear, CameraClear::Sky);
}

TEST(Settings, ASmallerInterfaceShrinksAWindowThatFillsTheScreen) {
    TestGame game;
    System_Settings::ShowSettingsWindow();
    const Object& window = *System_Settings::singleton->ui_settings->optionsWindow;
    const auto onScreen = [&](float guiScale) {
        System_Settings::SetGUIScale(guiScale);
        game.step();
        // The new scale changes the canvas, so the tree is laid out afresh before the frame is
        // measured.
        layOut(*window.parent());
        return Placement::of(*window.findChild("Frame")).screenRect();
    };
    const Rect largest = onScreen(0);
    EXPECT_GT(largest.height, 0.9f * static_cast<float>(Screen::height()));
    for (const auto [guiScale, canvasHeight] : {std::pair{0.5f, 700.f}, {1, 800}}) {
        const Rect smaller = onScreen(guiScale);
        // The canvas is 600 units high at scale 0, and 700 and 800 at the others, stretched over
        // the same screen. A frame of 560 pixels would thus shrink to 480 and then to 420. The
        // width follows the same ratio, since the canvas height alone sets the scale.
        EXPECT_NEAR(smaller.height, largest.height * 600 / canvasHeight, 1) << guiScale;
        EXPECT_NEAR(smaller.width, largest.width * 600 / canvasHeight, 1) << guiScale;
        EXPECT_NEAR(smaller.center().y, largest.center().y, 1) << guiScale;
    }
    System_Settings::SetGUIScale(0);
}

TEST(AudioManager, TheSeaIsLoudNearItAndTheWindHigherUp) {
    struct Case {
        RaftGameStyle style;
        float height, water, wind;
    };
    // Each frame goes half way to the target and then takes a share of that, so the volume settles below it.
    for (const auto& [style, height, water, wind] :
         {Case{RaftGameStyle::Survival, -2, 0.54f, 0}, Case{RaftGameStyle::Survival, 10, 0.3f, 0.5f * 3 / 7},
          Case{RaftGameStyle::Survival, 30, 0.06f, 1.5f * 3 / 7},
          // Away from the raft styles the sea is stopped, and its volume is left as the template has it.
          Case{RaftGameStyle::None, 210, 1, 400.f / 361 * 0.15f / 0.85f}}) {
        Scene_Play::pref_wantedRaftGameStyle = style;
        Seascape world;
        world.camera->setPosition({0, height, 0});
        const Ref<AudioManager> audio = world.spawn<AudioManager>("{use: AudioManager}");
        // Fixed at 1 so that the expected volumes rest on style and height and not on a draw.
        audio->nextWindRandomSoundScale = audio->nextWaterRandomSoundScale = 1;
        world.step(40);
        EXPECT_NEAR(audio->audioWater->volume(), water, 1e-4f) << height;
        // With target t and share s the volume v settles where v = s(v + t) / 2, that is at t * s
        // / (2 - s). A share of 0.6 gives 3/7 of the target and a share of 0.3 gives 0.15 / 0.85,
        // the factors in the table. At heights 10 and 30 the wind's targets are 0.5 and 1.5.
        EXPECT_NEAR(audio->audioWind->volume(), wind, 1e-4f) << height;
        EXPECT_EQ(audio->audioWater->isPlaying(), style != RaftGameStyle::None) << height;
    }
    Scene_Play::pref_wantedRaftGameStyle = RaftGameStyle::None;
}

TEST(AudioManager, DrawsTheWindsShareBeforeTheSeas) {
    TestWorld world;
    const Ref<AudioManager> audio = world.spawn<AudioManager>("{use: AudioManager}");
    // Set up after the spawn, so the record holds just the draws of the call below. Drawing in the
    // other order would give the sea 0.25, outside its range of 0.6 to 1.
    ScriptedDraws draws{0.25f, 0.75f};
    audio->GenerateNewRandomSoundScale();
    EXPECT_EQ(audio->nextWindRandomSoundScale, 0.25f);
    EXPECT_EQ(audio->nextWaterRandomSoundScale, 0.75f);
    EXPECT_EQ(draws.asked(), (std::vector<std::string>{"float [0.1, 1]", "float [0.6, 1]"}));
}

TEST(ChanceToRemoveOnSpawn, RemovesWhenADrawOfNoneToNinetyNineIsBelowTheChance) {
    // The comparison is strict: with a chance of 30 a draw of 29 removes and 30 does not. A chance
    // of 0 can therefore never remove, and 100 does so even at the highest draw, 99.
    for (const auto [chance, draw, removed] :
         {std::tuple{30, 29, true}, {30, 30, false}, {0, 0, false}, {100, 99, true}}) {
        TestWorld world;
        const auto thing = world.spawn(format("{{ChanceToRemoveOnSpawn: {{percentageChance: {}}}}}", chance));
        {
            ScriptedDraws draws{draw};
            world.step();
            EXPECT_EQ(draws.asked(), std::vector<std::string>{"int [0, 100)"});
        }
        // Gives the removal one more frame to take effect before the reference is looked at.
        world.step();
        EXPECT_EQ(!thing, removed) << chance << " " << draw;
    }
}

TEST(AutoCameraUpdater, SeesAsUnderWaterUntilItsFirstFrameAndThenByTheSurface) {
    Seascape world;
    System_Settings::SetDrawDistance(0.5f);
    // The updater is added while the camera is off and comes to life when it is switched on, so
    // the first row is checked before a frame has run.
    world.camera->setActive(false);
    world.camera->add<AutoCameraUpdater>();
    world.camera->setActive(true);
    const Ref<Camera> camera = world.camera->get<Camera>();
    struct Case {
        const char* when;
        float height, farClip, fogEnd;
        CameraClear clear;
    };
    for (const auto& [when, height, farClip, fogEnd, clear] : std::initializer_list<Case>{
             {"before its first frame", 10, 50, 40, CameraClear::Color},
             {"in air", 10, 520, 0.99f * 520, CameraClear::Sky},
             {"under water", -3, 50, 40, CameraClear::Color},
             {"surfaced again", 4, 520, 0.99f * 520, CameraClear::Sky},
         }) {
        // The first row neither moves the camera nor steps, so its height is not applied. The
        // string_view compares the text, where two plain pointers would compare addresses.
        if (std::string_view(when) != "before its first frame") {
            world.camera->setPosition({0, height, 0});
            world.step();
        }
        EXPECT_FLOAT_EQ(camera->farClip, farClip) << when;
        EXPECT_FLOAT_EQ(Environment::current().fogEnd, fogEnd) << when;
        EXPECT_EQ(camera->clear, clear) << when;
    }
    EXPECT_FLOAT_EQ(AutoCameraUpdater::zFarReadOnly, 520);
    EXPECT_FLOAT_EQ(camera->nearClip, AutoCameraUpdater::defaultNearClipPlane);
}

TEST(SystemMain, ColourIdsSurviveTheWayThroughASave) {
    for (int id = 0; id < 16; ++id) {
        EXPECT_EQ(System_Main::ColorToClothColorId(System_Main::ClothColorIdToColor(id)), id);
        // Skin ids 3 and 13 come back as 0 and 9, and the other fourteen as themselves, so a skin
        // id read back from a colour need not be the one that chose it.
        EXPECT_EQ(System_Main::SkinColorToId(System_Main::SkinColorIdToColor(id)), id == 3 ? 0 : id == 13 ? 9 : id);
    }
    EXPECT_EQ(System_Main::SkinColorIdToColor(-1), System_Main::SkinColorIdToColor(0));
    // A colour outside the table gives -1, which the line above shows is turned into the colour of
    // id 0.
    EXPECT_EQ(System_Main::SkinColorToId(Color::magenta), -1);
}

TEST(SystemMain, ASkinColourForAnyoneDrawsTwoToSevenAndTakesTwoForThree) {
    // Draws 2 and 3 both lead to id 3, which makes that colour twice as likely as each of the
    // others.
    for (const auto& [draw, id] : {std::pair{2, 3}, {3, 3}, {4, 4}, {7, 7}}) {
        ScriptedDraws draws{draw};
        EXPECT_EQ(System_Main::GetRandomSkinColorForNormalPeople(), System_Main::SkinColorIdToColor(id)) << draw;
        EXPECT_EQ(draws.asked(), std::vector<std::string>{"int [2, 8)"});
    }
}

TEST(SystemMain, PacesInterstitialsOnAndroidAndAllowsNoneElsewhere) {
    TestWorld world;
    EXPECT_FALSE(System_Main::CanShowNormalAd());
    Device::current().platform = Platform::Android;
    EXPECT_TRUE(System_Main::CanShowNormalAd());
    // The pause between two ads is thus longer than 100 seconds and no longer than 151.
    for (const auto& [secondsAgo, isAllowed] : {std::pair{100, false}, {151, true}}) {
        System_Main::LastAdTime = static_cast<float>(Time::real() - secondsAgo);
        EXPECT_EQ(System_Main::CanShowNormalAd(), isAllowed);
    }
}

TEST(SystemMain, GivesAPremadeBaseOnlyWholeAndUnderAFreeName) {
    TestGame game;
    // An unknown name passes quietly, with neither a message nor a half-made save.
    System_Main::GiveHiddenMap("No_Such_Base", 0, true);
    game.play("absent \"You received\"");
    EXPECT_TRUE(DataSystem::getSavesAll().empty());

    System_Main::GiveHiddenMap("Small_Base", 0, true);
    game.play("expect \"You received the Base!\"");
    // After the renaming Small_Base_1.sav is free again, yet the base still counts as owned: it is
    // recognised by its name, whatever the number and the ending.
    std::filesystem::rename(dataDir() / "Small_Base_1.sav", dataDir() / "Small_Base_2.sv2");
    System_Main::GiveHiddenMap("Small_Base", 0, true);
    game.play("expect \"You already have this Base!\"");
    EXPECT_FALSE(fileExists(dataDir() / "Small_Base_2.sav"));
}

TEST(Editions, RecolourAndFilter) {
    // A matching colour is replaced together with its alpha. A red of 83 in place of 80 is already
    // too far off, and that colour keeps its alpha of 128.
    EXPECT_EQ(GUIReskinner::translateColor(Color::bytes(80, 54, 37, 128)), Color::bytes(0, 102, 55));
    EXPECT_EQ(GUIReskinner::translateColor(Color::bytes(83, 54, 37, 128)), Color::bytes(83, 54, 37, 128));
    // The first two words become one, and the last is cut out while the space before it stays.
    EXPECT_EQ(Censorship::censorTextForUsernamesAndTexts("BIG Plombus of Tarvia"), "Bunny of ");
    UI_MainMenu::bIsReleased = true;
    EXPECT_EQ(Censorship::censorTextForUsernamesAndTexts("BIG Plombus"), "BIG Plombus");
}

TEST(Editions, KeepOnlyTheirOwnObjectsAndMapNames) {
    TestWorld world;
    const Ref<Object> ours = world.spawn("{name: Ours, GameSpecificObject: {onlyForType: 0}}");
    const Ref<Object> theirs = world.spawn("{name: Theirs, GameSpecificObject: {onlyForType: 5}}");
    const Ref<Object> credits =
        world.spawn(format("{{name: Credits, Text: {{text: \"Sea by us. {}.\"}}, RemoveTarvoModelCredit: {{}}}}",
                           RemoveTarvoModelCredit::kCreditLine));
    // Has no Text to search, which must neither fail nor remove the object.
    const Ref<Object> blank = world.spawn("{name: Blank, RemoveTarvoModelCredit: {}}");
    world.step();
    EXPECT_TRUE(ours);
    EXPECT_FALSE(theirs);
    EXPECT_EQ(credits->get<Text>()->text, "Sea by us. .");
    EXPECT_TRUE(blank);
    EXPECT_EQ(Censorship::censorText("Tarvo_Dust (EU)"), "Dust (EU)");
    CurrentProjectType::type = 1;
    EXPECT_EQ(Censorship::censorText("Tarvo_Dust (EU)"), "Tarvo_Dust (EU)");
    // The type is static and outlasts this world, so it is put back.
    CurrentProjectType::type = 0;
}

TEST(BinaryUtils, TruncateAndWrapAsServersDo) {
    ByteWriter halves, angles, text;
    // 1.15 times 20 is 22.99999... in doubles, and 23 in floats.
    for (const float value : {1.f, 0.049f, -0.049f, -1.f, 1640.f, kInfinity, 1.15f}) {
        BinaryUtils::writeHalf(halves, value);
    }
    // Each value is multiplied by 20, cut towards zero and written as 16 bits, low byte first. So
    // -1 gives -20, or ecff, and 0.049 gives 0.98, which is cut to 0. 1640 gives 32800, too large
    // for a signed 16-bit number, and wraps to 2080. Infinity is written as 0.
    EXPECT_EQ(toHex(halves.data()), "140000000000ecff208000001700");
    for (const float degrees : {90.f, 180.f, 359.f, 1.4f, -10.f}) BinaryUtils::writeAngle360AsByte(angles, degrees);
    // Degrees times 256 / 360, cut towards zero and wrapped to a byte: 90 gives 64, or 40, 359
    // gives 255 and 1.4 gives 0. -10 gives -7, which wraps to f9.
    EXPECT_EQ(toHex(angles.data()), "4080ff00f9");
    BinaryUtils::writeStr(text, "Zoë");
    // The last letter becomes a single question mark, although it takes two bytes in UTF-8, and a
    // zero byte ends the text.
    EXPECT_EQ(toHex(text.data()), "5a6f3f00");

    // The longest text accepted is 8191 bytes, which with its closing zero makes 8192.
    for (const std::size_t length : {8191, 8192}) {
        Bytes bytes(length, 'a');
        bytes.push_back(0);
        ByteReader in(bytes);
        if (length == 8191)
            EXPECT_EQ(BinaryUtils::readStr(in).size(), length);
        else
            EXPECT_THROW(BinaryUtils::readStr(in), DataError);
    }
}

TEST(Crc32, IsTheStandardChecksumOfTheBytesAsked) {
    const Crc32 crc;
    const ByteSpan digits = asBytes("x123456789");
    // The end is exclusive, so 1 to 10 covers the nine digits without the x. An empty range and
    // one that runs backwards both give 0.
    for (const auto& [start, end, expected] :
         {std::tuple{1, 10, 0xCBF43926u}, {0, 1, 0x8CDC1683u}, {4, 4, 0u}, {5, 2, 0u}}) {
        EXPECT_EQ(crc.ComputeChecksumFromTo(digits, start, end), expected) << start << ".." << end;
    }
    ByteWriter stream;
    stream.bytes(digits);
    EXPECT_EQ(crc.ComputeChecksumFromTo(stream, 1, 10), 0xCBF43926u);
    // The stream is left where the checksum ended, so the next byte written replaces the one there.
    for (const auto& [start, end, position, shown] :
         {std::tuple{1, 5, 5u, "x1234!6789"}, {0, 10, 10u, "x123456789!"}, {6, 6, 10u, "x123456789!"}}) {
        ByteWriter written;
        written.bytes(digits);
        // An empty range moves nothing: after 6 to 6 the position is still 10, where the writing
        // had stopped, and the mark is appended.
        crc.ComputeChecksumFromTo(written, start, end);
        EXPECT_EQ(written.position(), position) << start << ".." << end;
        written.u8('!');
        EXPECT_EQ(asText(written.data()), shown) << start << ".." << end;
    }
    // The same checksum as above, cbf43926, with its lowest byte first.
    EXPECT_EQ(toHex(crc.ComputeChecksumBytes(digits.subspan(1), 9)), "2639f4cb");
    EXPECT_EQ(crc.ComputeChecksum(digits, 0), 0u);
    EXPECT_THROW(crc.ComputeChecksumFromTo(digits, 1, 11), DataError);
}

TEST(Helpers, SpaceOutItemNames) {
    // A leading WP_ or Cn_ is dropped, while Ammo_ stays. A digit or underscore after a letter
    // gets a space before it, hence "Ammo _9mm". A run of capitals is split before the one that
    // starts a word, as in "HTML Parser".
    for (const auto& [name, shown] : {std::pair{"WP_HeavyMachineGun", "Heavy Machine Gun"},
                                      {"Cn_WaterPurifier", "Water Purifier"},
                                      {"WP_Ak47", "Ak 47"},
                                      {"Ammo_9mm", "Ammo _9mm"},
                                      {"Fish2_Cooked", "Fish 2_ Cooked"},
                                      {"HTMLParser", "HTML Parser"}}) {
        EXPECT_EQ(Helpers::FixSpacesInStr(name), shown);
    }
}

TEST(DebugConsole, OpensAndWritesItsFileForErrorsOnly) {
    TestWorld world;
    Scenes::load("Additive_VirtualDebugConsole");
    world.step();
    const auto console = findComponent<VirtualDebugConsole>();
    Log::warning("Mind the gap");
    EXPECT_FALSE(console->window->isActive());
    Log::error("one");
    Log::error("two");
    // Two entries and not three: the warning is left out of the list as well as the file.
    EXPECT_EQ(console->content->childCount(), 2);
    EXPECT_TRUE(console->window->isActive());
    EXPECT_EQ(asText(readFile(dataDir() / "log.txt").value()),
              "Type:Error\nStack=\nlogString=one\n\nType:Error\nStack=\nlogString=two\n\n");
    // These errors were caused on purpose, so they are taken off the world's record.
    world.takeErrors();
}

TEST(RTToImage, PaintsHalfAgainTheAreaInPixelsWithARepeatingPicture) {
    TestWorld world;
    const Ref<Object> area = Object::create("Area");
    // Kept off until the camera, area and image are set, because the picture is made from them
    // when the object is switched on.
    area->setActive(false);
    area->add<Widget>()->setSize({101, 51});
    const Ref<RTToImage> shown = area->add<RTToImage>();
    shown->rtCamera = Object::create("Eye")->add<Camera>();
    shown->targetAreaSize = area;
    shown->targetRawImage = area->add<RawImage>();
    area->setActive(true);
    // One and a half times 101 by 51 is 151.5 by 76.5, cut down to whole pixels.
    EXPECT_EQ(Int2(shown->areaW, shown->areaH), Int2(151, 76));
    const std::shared_ptr<Texture> picture = shown->targetRawImage->texture;
    ASSERT_TRUE(picture);
    // The camera paints into the very texture the image shows, so no copying is needed between
    // them.
    EXPECT_EQ(picture, shown->rtCamera->target);
    EXPECT_EQ(picture->size(), Int2(151, 76));
    EXPECT_TRUE(picture->repeats);
    EXPECT_EQ(picture->filter, TextureFilter::Linear);
}

TEST(ResourceManager, UnpacksADownloadAndLeavesNoArchive) {
    TestWorld world;
    host::WebServer server;
    world.spawn<ResourceManager>()->FetchResource(server.serve("/a.zip", makeZip({{"x/y.txt", "y"}})), "testzip");
    // The paths inside the archive are kept below a folder named by the second argument. The wait
    // ends once the unpacked file exists.
    ASSERT_TRUE(world.runUntilDoneElsewhere([] { return fileExists(dataDir() / "Resources/testzip/x/y.txt"); }));
    EXPECT_TRUE(listFiles(dataDir() / "ResourcesZipTemp").empty());
}

}  // namespace
}  // namespace skerry::game
