/*
 * Checks how the game earns and shows things through ads: rewarded videos, interstitials, free
 * gold, the daily reward, and the pictures and banners it downloads. The setting ads.answer
 * decides how a video ends, and game.run moves game time past it. Downloads come from a web server
 * inside the test and do not follow game time, so the picture tests wait for them by stepping the
 * task or running until a condition holds. The server's request count then shows whether a picture
 * came from the cache.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/platform/ad_service.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/links.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/core/system_main.h"
#include "game/core/util/asset_helpers.h"
#include "game/ui/money/cross_promotion_system.h"
#include "game/ui/money/daily_reward_system.h"
#include "game/ui/money/system_gold.h"
#include "support/scripted_draws.h"
#include "support/test_world.h"
#include "test-host/host/web_server.h"

namespace skerry::game {
namespace {

using Results = std::vector<AdsFrameworkRewardVideoResult>;
using enum AdsFrameworkRewardVideoResult;

// Game seconds that outlast one ad; a test that must see two of them end runs this twice.
constexpr float kLongerThanAnAd = 2.5f;

// Keeps each answer in order of arrival, so a test can tell no answer from one and one from a
// repeat.
struct Requester : Referent, AdsFrameworkListener {
    void OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult result) override {
        results.push_back(result);
    }

    Results results;
};

class MoneyTest : public testing::Test {
protected:
    MoneyTest() { game.play("tap AGREE"); }

    TestGame game;
};

TEST_F(MoneyTest, OnlyTheLatestLivingRequesterHearsOfAVideo) {
    Requester first;
    Requester second;
    Config::set("ads.answer", "skipped");
    AdsFramework::ShowRewardVideo("a", &first);
    AdsFramework::ShowRewardVideo("b", &second);
    // The second request takes the place of the first, which is dropped without any answer, not
    // even a failure. A skipped video reaches the listener as Failed.
    EXPECT_FALSE(AdsFramework::IsPending(&first));
    game.run(2 * kLongerThanAnAd);
    EXPECT_EQ(first.results, Results{});
    EXPECT_EQ(second.results, Results{Failed});

    // The temporary pointer destroys its requester at the end of this statement, while the request
    // is still open. Running past the video's end must then not call into it.
    AdsFramework::ShowRewardVideo("gone", std::make_unique<Requester>().get());
    game.run(kLongerThanAnAd);
}

TEST_F(MoneyTest, InterstitialsArePacedAndAnswerARequestStillPending) {
    AdsFramework::ShowInterstitial();
    EXPECT_FALSE(AdService::showing()) << "only on Android";

    Device::current().platform = Platform::Android;
    Requester requester;
    AdsFramework::ShowInterstitial();
    AdsFramework::ShowRewardVideo("a", &requester);
    // The interstitial's end answers the request, and the video's own end then finds none.
    game.run(kLongerThanAnAd);
    EXPECT_EQ(requester.results, Results{Finished});
    EXPECT_FALSE(AdsFramework::IsPending(&requester));
    game.run(kLongerThanAnAd);
    EXPECT_EQ(requester.results, Results{Finished});

    // Five seconds have already run, so the tries come about 180 and 186 seconds after the first
    // interstitial. The refused try must not start the wait afresh, or six more seconds would not
    // be enough.
    for (const auto& [wait, shown] : {std::pair{175.f, false}, {6.f, true}}) {
        game.run(wait);
        AdsFramework::ShowInterstitial();
        EXPECT_EQ(AdService::showing().has_value(), shown);
    }
}

TEST_F(MoneyTest, FreeGoldComesEvenFromAFailedVideo) {
    Config::set("ads.answer", "failed");
    game.play("tap GoldBar\ntap \"FREE GOLD\"\nexpect \"50 G\" 4\nwait 3");
    // A refused withdrawal takes nothing, so failing at 51 and then succeeding at 50 proves that
    // the balance was exactly 50.
    EXPECT_FALSE(System_Gold::TryTakeGold(51));
    EXPECT_TRUE(System_Gold::TryTakeGold(50));
}

TEST_F(MoneyTest, TheDailyRewardPaysOnceADayInACycleOfFive) {
    // Returns what one visit paid. The wait leaves time for the video and the payment before the
    // window is closed.
    const auto claim = [&] {
        const int before = System_Gold::GetGold();
        game.play("tap DailyReward\ntap CLAIM\nwait 15\ntap Close");
        return System_Gold::GetGold() - before;
    };
    Config::set("ads.answer", "failed");
    // A failed video pays nothing and does not use up the day, since the next claim still gets the
    // first amount.
    EXPECT_EQ(claim(), 0);
    Config::set("ads.answer", "finished");
    for (const int amount : {10, 20, 30, 40, 50, 10}) {
        // No day of the month is 0, so the stored day cannot match today's and the reward opens
        // again. The sixth claim is back at 10, and the last one, without this reset, pays
        // nothing.
        System_Main::SetRewardMonthDay(0);
        EXPECT_EQ(claim(), amount);
    }
    EXPECT_EQ(claim(), 0);
}

TEST_F(MoneyTest, TheDailyRewardGoesByTheDayOfTheMonthAndKeepsATileDimmedWhenItsDayComes) {
    const auto setDate = [](int year, int month, int day) {
        // Fields of tm count years from 1900 and months from 0. Noon keeps the date clear of
        // midnight, and -1 lets mktime work out daylight saving itself.
        std::tm noon{};
        noon.tm_year = year - 1900;
        noon.tm_mon = month - 1;
        noon.tm_mday = day;
        noon.tm_hour = 12;
        noon.tm_isdst = -1;
        Time::simulate(std::chrono::system_clock::from_time_t(std::mktime(&noon)));
    };
    const auto opacityOfDay = [](int day) {
        for (const Ref<DailyRewardItem>& tile : findComponents<DailyRewardItem>()) {
            if (tile->day == day) return tile->get<OpacityGroup>()->opacity;
        }
        // No opacity is negative, so a missing tile cannot pass for a dimmed one.
        return -1.f;
    };
    struct Case {
        int year, month, day;
        int paid;
        int nextDay;           ///< The tile that is offered next.
        float offeredOpacity;  ///< Of the tile that is claimed, or that waits for another day.
    };
    // Only the first tile was never dimmed; a later one keeps the dimness of the days before it could be claimed.
    const Case cases[] = {
        {2027, 1, 5, 10, 2, 1},    {2027, 2, 5, 0, 2, 0.6f},  // Only the day of the month is kept.
        {2027, 2, 6, 20, 3, 0.6f}, {2027, 3, 30, 30, 4, 0.6f}, {2027, 4, 1, 40, 5, 0.6f},
    };
    for (const Case& when : cases) {
        setDate(when.year, when.month, when.day);
        game.play("tap DailyReward");
        // When the day pays, the tile on offer is the one before nextDay; otherwise it is nextDay
        // itself, still waiting. On 5 January that is tile 1, and on 5 February tile 2. The gap up
        // to 30 March costs nothing: the cycle goes on with tile 3.
        EXPECT_FLOAT_EQ(opacityOfDay(when.nextDay - (when.paid > 0 ? 1 : 0)), when.offeredOpacity) << when.day;
        const int before = System_Gold::GetGold();
        game.play("tap CLAIM\nwait 15");
        EXPECT_EQ(System_Gold::GetGold() - before, when.paid) << when.month << "/" << when.day;
        EXPECT_FLOAT_EQ(opacityOfDay(when.nextDay), 0.6f) << when.day;
        game.play("tap Close");
    }
}

class PictureTest : public MoneyTest {
protected:
    // Drives the download by hand, without game frames, and yields between steps so that the
    // thread doing the transfer can get on. Returns the state in which the task ended.
    static FetchingBannerDataState fetch(const std::string& address, const Path& file) {
        const auto fetched = std::make_shared<FetchingBannerData>();
        for (Task task = downloadImage(address, file, fetched); !task.step();) std::this_thread::yield();
        return fetched->fetchingState;
    }

    // Has to be declared before the two addresses, whose initialisers call it. The good picture is
    // 3 pixels wide, which the tests use to recognise it; the bad one is text that no picture
    // decoder accepts.
    host::WebServer server;
    const std::string good = server.serve("/good", Bitmap(3, 2, Color::red).encodePng());
    const std::string bad = server.serve("/bad", Bytes{'<', 'p', '>'});
};

TEST_F(PictureTest, TheCacheFolderIsMadeBeforeTheCachesFirstFrame) {
    std::filesystem::remove_all(ImageStreamer::ImgsPath());
    game.driver.boot();
    EXPECT_TRUE(ImageStreamer::singleton);
    EXPECT_TRUE(std::filesystem::is_directory(ImageStreamer::ImgsPath()));
}

TEST_F(PictureTest, OnlyWhatDecodesIsCachedAndACachedFileIsNeverFetchedAgain) {
    const Path file = ImageStreamer::ImgsPath() / "a.png";
    EXPECT_EQ(fetch(bad, file), FetchingBannerDataState::CantDownload);
    EXPECT_FALSE(fileExists(file));
    EXPECT_EQ(fetch(good, file), FetchingBannerDataState::Loaded);
    EXPECT_EQ(Bitmap::load(file)->width, 3);
    // One request for each address so far. The count must still be 2 at the end, so neither
    // damaged cache file may cause a new download.
    EXPECT_EQ(server.requestCount(), 2);

    // A cache file that does not decode ends the request, for the streamed images and the banner alike.
    ASSERT_FALSE(writeFile(ImageStreamer::ImgsPath() / "c.png", Bytes{1, 2, 3}));
    // Doubled braces are how format writes a single one. The link is good, but the damaged c.png
    // written above is found first under the image's name.
    const auto image = game.spawn<StreamableImage>(
        format("{{RawImage: {{}}, StreamableImage: {{Name: c, Link: '{}', img: self}}}}", good));
    ASSERT_FALSE(writeFile(CrossPromotionSystem::cacheFileOf(CrossPromotionSystem::fileTitleOf(good)), Bytes{1, 2}));
    CrossPromotionSystem::singleton->DownloadAndShowBanner("", good, "Damaged", "", "");
    // The second showing checks that the failure is not followed by a fresh attempt.
    for (int shown = 0; shown < 2; ++shown) {
        image->OnShow();
        game.run(1);
    }
    EXPECT_FALSE(image->img->texture);
    EXPECT_FALSE(CrossPromotionSystem::singleton->crossPromotionUI->isActiveSelf());
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(PictureTest, APictureLargerThanABannerIsRefusedQuietlyBeforeItIsDecoded) {
    std::vector<std::string> warnings;
    const int receiver = Log::addReceiver([&](const LogLine& line) {
        if (line.kind == LogKind::Warning) warnings.push_back(line.message);
    });
    // A header that claims a huge picture: decoding it would take gigabytes.
    Bytes huge = Bitmap(1, 1).encodePng();
    // In a PNG the width is at byte 16 and the height at byte 20, four bytes each with the highest
    // first. The bytes 0x59D8 make 23000, and the check below confirms that they landed in the
    // right place.
    for (const int at : {16, 20}) std::ranges::copy(Bytes{0, 0, 0x59, 0xD8}, huge.begin() + at);
    EXPECT_EQ(Bitmap::sizeOf(huge), Int2(23000, 23000));
    const std::string address = server.serve("/huge", huge);
    const int largest = ImageStreamer::kLargestBanner;
    const std::string wide = server.serve("/wide", Bitmap(largest + 1, 1).encodePng());
    const std::string widest = server.serve("/widest", Bitmap(largest, 2).encodeJpeg());
    // All four use the same cache file, so a refused picture that left anything there would spoil
    // the next fetch. The limit itself is still allowed, and one pixel more is not.
    for (const auto& [from, state] : {std::pair{address, FetchingBannerDataState::CantDownload},
                                      {address, FetchingBannerDataState::CantDownload},
                                      {wide, FetchingBannerDataState::CantDownload},
                                      {widest, FetchingBannerDataState::Loaded}}) {
        EXPECT_EQ(fetch(from, ImageStreamer::ImgsPath() / "b.png"), state) << from;
    }
    // The receiver writes into a local list, so it must be gone before the test returns.
    Log::removeReceiver(receiver);
    EXPECT_EQ(warnings, std::vector<std::string>{}) << "a refused picture is a failed download, which says nothing";
}

TEST_F(PictureTest, ABannerShowsOnceAndOpensOnlyWebLinks) {
    std::vector<std::string> opened;
    const auto opener = std::exchange(Links::opener, [&](const std::string& url) { opened.push_back(url); });
    const Ref<CrossPromotionSystem> panel = CrossPromotionSystem::singleton;
    // Fills the cache beforehand, so the banner needs no request of its own and the count stays at
    // 1.
    fetch(good, CrossPromotionSystem::cacheFileOf(CrossPromotionSystem::fileTitleOf(good)));

    panel->DownloadAndShowBanner("https://example.invalid/", good, "New game", "", "Get it");
    // Comes while the first banner is still on its way, and must not replace it.
    panel->DownloadAndShowBanner("", good, "Second", "", "");
    game.play("expect \"New game\" 1\ntap \"Get it\"\nabsent \"New game\"");
    // The button can be tapped, but a link that is not a web address must not reach the opener.
    panel->ShowBanner("market://details?id=x", nullptr, "", "", "Get it");
    game.play("tap \"Get it\"");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/"});
    EXPECT_EQ(server.requestCount(), 1);
    Links::opener = opener;
}

TEST_F(PictureTest, ACachedBannerShowsOnlyAfterItsShortWait) {
    const Ref<CrossPromotionSystem> panel = CrossPromotionSystem::singleton;
    fetch(good, CrossPromotionSystem::cacheFileOf(CrossPromotionSystem::fileTitleOf(good)));
    panel->DownloadAndShowBanner("", good, "Cached", "", "");
    // Even a cached picture is not shown within the call itself; the panel appears after a short
    // stretch of game time.
    EXPECT_FALSE(panel->crossPromotionUI->isActiveSelf());
    game.run(0.05f);
    EXPECT_TRUE(panel->crossPromotionUI->isActiveSelf());
}

TEST_F(PictureTest, TheBannerTryOutFetchesTheSampleItDraws) {
    const Ref<CrossPromotionSystem> panel = CrossPromotionSystem::singleton;
    // Fixes the next random draw at 2, the last of three samples, and records which range was
    // asked for.
    ScriptedDraws draws{2};
    panel->startTask(panel->TestujBannera());
    EXPECT_EQ(draws.asked(), std::vector<std::string>{"int [0, 3)"});
    // The download ends in its own time, so frames are run until the panel reports the outcome.
    // The message is then the name of the state.
    ASSERT_TRUE(game.runUntilDoneElsewhere([&] { return panel->upperTitle->text == "Problem"; }));
    EXPECT_EQ(panel->messageTxt->text, "CantDownload");
}

TEST_F(PictureTest, AStreamedImageHiddenMidDownloadGetsItsPictureNextTime) {
    const auto image = game.spawn<StreamableImage>(
        format("{{RawImage: {{}}, StreamableImage: {{Name: b, Link: '{}', img: self}}}}", good));
    image->OnShow();
    // Hiding the object interrupts the download. The second OnShow must start over instead of
    // taking the abandoned one as still running.
    image->object()->setActive(false);
    game.step();
    image->object()->setActive(true);
    image->OnShow();
    ASSERT_TRUE(game.runUntilDoneElsewhere([&] { return image->img->texture != nullptr; }));
    EXPECT_EQ(image->img->texture->width(), 3);
}

}  // namespace
}  // namespace skerry::game
