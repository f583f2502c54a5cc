/*
 * Checks how a base is turned into bytes and back by encodeBase and decodeBase. File spells out a
 * save by hand, so the expected layout is held here apart from the encoder, and furnishedFile uses
 * it to describe a base with something in each list. The tests decode that file and compare it
 * with its re-encoding, cut it at each shorter length, and read the layouts of versions 1 and 2.
 * Others spoil single values in an empty base to see which are refused with DataError and which
 * are let through.
 */
#include "game/core/saves/saved_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <span>

namespace skerry::game {
namespace {

/// Spells a file out number by number: whole numbers are int32, fractions float32, truth values one byte.
struct File : ByteWriter {
    // The comma fold runs from left to right, so the arguments land in the file in the order
    // written. The form of a literal picks the overload: 1 and 1. both take four bytes but
    // different ones, and true takes a single byte, so a lost decimal point changes the value
    // without moving what follows.
    template <class... Values>
    File& put(Values... values) {
        (one(values), ...);
        return *this;
    }

    void one(int value) { i32(value); }
    void one(double value) { f32(static_cast<float>(value)); }
    void one(bool value) { boolean(value); }
    void one(const char* text) { string(text); }
};

// Lays out version 3. Each list opens with its count, and neighbouring fields mostly hold
// different numbers, so that two swapped fields show up in the checks.
Bytes furnishedFile() {
    File file;
    file.put(3, "Tarvian", 4, 567);
    file.put(13.5, 1., 2., 3., 0., 1., 0., 0., 10., 20., 80., 100., 42.5, 100., 10.);
    file.put(1, /* AKM */ 1, 23, /* in Weapon1 */ 4);
    file.put(1, /* stairs */ 2, -1, 2, 3, 1, 75, /* links */ 1, .1, .2, .3, .4, .5, .6);
    file.put(2);
    // The three numbers after the flags are the net's cell. The second pickup, with its flags the
    // other way round, has none and ends at the flags.
    file.put(4., 0., 5., 0., 0., 0., 1., 7, /* wood */ 16, true, false, true, 2, 0, 3);
    file.put(6., 1., 7., 0., 0., 0., 1., 1, /* rope */ 54, false, true, false);
    file.put(6);
    // The type decides what follows the pose: a bed has nothing more, a chest has a counted list,
    // and a seed box has three groups of three numbers, here with the middle one planted.
    file.put(/* chest */ 63, 1., 0., 1., 0., 0., 0., 1., 1, 17, 9);
    file.put(/* cooker */ 58, 2., 0., 1., 0., 0., 0., 1., 1, 14, 12.5);
    file.put(/* purifier */ 59, 3., 0., 1., 0., 0., 0., 1., 2, -1.);
    file.put(/* palm box */ 66, 4., 0., 1., 0., 0., 0., 1., 1, 15, 200., 60.);
    file.put(/* seed box */ 67, 5., 0., 1., 0., 0., 0., 1., 0, 0., 0., 14, 50., 210., 0, 0., 0.);
    file.put(/* bed */ 60, 6., 0., 1., 0., 0., 0., 1.);
    file.put(1, 8., 0., 9., 0., 0., 0., 1., 27, 55., 2, 8, 1, 2, 3, 4, 5, 6, 7);
    return file.data();
}

using Spoil = std::function<void(SavedBase&)>;

/// Each spoil, done to an empty base, makes a file that reading refuses.
void expectEachRefused(std::span<const Spoil> spoils) {
    for (std::size_t i = 0; i < spoils.size(); ++i) {
        // A fresh base for each spoil makes that one change alone answer for the refusal.
        SavedBase base;
        spoils[i](base);
        EXPECT_THROW(decodeBase(encodeBase(base)), DataError) << i;
    }
}

TEST(SavedBase, AnEmptyOceanBaseIs98Bytes) {
    const Bytes file = encodeBase({});
    // The sum is 4 for the version, 6 for the name with its length byte, 8 for two whole numbers,
    // 60 for fifteen fractions and 20 for the counts of five empty lists.
    EXPECT_EQ(file.size(), 98U);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 10), (Bytes{3, 0, 0, 0, 5, 'O', 'c', 'e', 'a', 'n'}));
}

TEST(SavedBase, EveryFieldHasItsPlaceInTheFile) {
    const SavedBase base = decodeBase(furnishedFile());
    EXPECT_EQ(encodeBase(base), furnishedFile());

    EXPECT_EQ(base.header.terrainSeed, 567);
    EXPECT_EQ(base.hour, 13.5f);
    // The file holds 0, 1, 0, 0 here, so its order of the four parts is not the constructor's.
    EXPECT_EQ(base.player.cameraRotation, Quat(0, 0, 1, 0));
    EXPECT_EQ(base.player.cameraYaw, 20);
    EXPECT_EQ(base.player.health, 80);
    EXPECT_EQ(base.player.food.cur, 42.5f);
    EXPECT_EQ(base.inventory.at(0).count, 23);
    EXPECT_EQ(base.inventory.at(0).slotType, SlotType::Weapon1);
    EXPECT_EQ(base.parts.at(0).cell, (Cell{-1, 2, 3}));
    EXPECT_EQ(base.parts.at(0).health, 75);
    EXPECT_EQ(base.parts.at(0).links.at(0).end, Vec3(.4f, .5f, .6f));
    EXPECT_EQ(base.parts.at(0).linkCount, 1);
    EXPECT_EQ(base.pickups.at(0).count, 7);
    EXPECT_TRUE(base.pickups.at(0).floating);
    EXPECT_EQ(base.pickups.at(0).netCell, (Cell{2, 0, 3}));
    EXPECT_TRUE(base.pickups.at(1).droppedByPlayer);
    EXPECT_EQ(base.constructs.at(0).contents.at(0), (ItemStack{ItemType::Scrap, 9}));
    EXPECT_EQ(std::get<CookerRecord>(base.constructs.at(1).station).cookingType, ItemType::Potato);
    EXPECT_EQ(std::get<PalmBoxRecord>(base.constructs.at(3).station).nowGrowTime, 60);
    EXPECT_EQ(std::get<SeedBoxRecord>(base.constructs.at(4).station)[1].timeLeft, 50);
    EXPECT_EQ(base.bots.at(0).task, AITask::FollowTheLeader);
    EXPECT_EQ(base.bots.at(0).clothColors, (std::array{4, 5, 6}));
}

TEST(SavedBase, OldFilesAreConvertedAndHaveStationsOnlyInVersion2) {
    for (const int version : {1, 2}) {
        File file;
        file.put(version, 1., 2., 3., 0., 0., 0., 1., 5., 6., -1., -1., 100., 30., 100., 40.);
        file.put(2, /* hook */ 6, 1, /* no such item */ 99, 5);
        // Item numbers differ from version 3 as well: the cooker is 12 here and 58 there, the
        // chest 33 and 63.
        file.put(-1, 2, -1, -1);
        file.put(1, /* wall */ 3, 4, 0, 5, 2);
        file.put(2, /* cooker */ 12, 1., 0., 2., 0., 0., 0., 1.);
        if (version == 2) file.put(1, /* potato */ 18, 9.);
        // Coming after the cooker, the chest is read rightly only if the cooker took exactly the
        // bytes its version has.
        file.put(/* chest */ 33, 0., 0., 0., 0., 0., 0., 1., 1, /* wood */ 1, 20);

        const SavedBase base = decodeBase(file.data());
        EXPECT_EQ(base.header.mapScene, "Ocean");
        // Old positions are doubled: 1, 2, 3 becomes 2, 4, 6, and the cooker at 1, 0, 2 moves to
        // 2, 0, 4.
        EXPECT_EQ(base.player.position, Vec3(2, 4, 6));
        EXPECT_EQ(base.player.drink.cur, 40);
        EXPECT_EQ(base.inventory.at(0).type, ItemType::WP_Harpoon);
        EXPECT_EQ(base.inventory.at(1).type, ItemType::None);
        EXPECT_EQ(base.parts.at(0).rotIndex, 2);
        EXPECT_EQ(base.constructs.at(0).pose.position, Vec3(2, 0, 4));
        const auto* cooker = std::get_if<CookerRecord>(&base.constructs.at(0).station);
        EXPECT_EQ(cooker && cooker->cookingType == ItemType::Potato, version == 2);
        EXPECT_EQ(base.constructs.at(1).contents.at(0), (ItemStack{ItemType::Plank, 20}));
    }
}

TEST(SavedBase, APartWithANegativeCountOfLinksHasNoneAndKeepsTheCount) {
    SavedBase base;
    base.parts.push_back({.type = BuildableType::Floor});
    Bytes file = encodeBase(base);
    // The part's count of links comes last but for the empty lists of pickups, stations and bots.
    constexpr std::size_t kFromTheEnd = 16;
    // Four bytes of links and twelve of empty lists make 16. The bytes FF FF FF FF would read as
    // -1; with the lowest one set to FE they read as -2.
    std::fill_n(file.end() - kFromTheEnd, 4, std::uint8_t{0xFF});
    file.end()[-kFromTheEnd] = 0xFE;
    const SavedBase read = decodeBase(file);
    EXPECT_TRUE(read.parts.at(0).links.empty());
    EXPECT_EQ(read.parts.at(0).linkCount, -2);
}

TEST(SavedBase, RefusesAFileThatIsCutShortOrAbsurd) {
    const Bytes whole = furnishedFile();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // No prefix may pass for a whole file, not even one that stops neatly between two lists.
        EXPECT_THROW(decodeBase({whole.data(), length}), DataError) << length;
    }

    Bytes endlessList = encodeBase({});
    // This is the top byte of the count of bots, which turns 0 into 0x7F000000, over two thousand
    // million bots with no bytes behind them.
    endlessList.back() = 0x7F;
    EXPECT_THROW(decodeBase(endlessList), DataError);

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const Spoil spoils[] = {
        [&](SavedBase& b) { b.player.position.x = kNaN; },
        [&](SavedBase& b) { b.player.drink.cur = std::numeric_limits<float>::infinity(); },
        [&](SavedBase& b) { b.player.food.max = 0; },
        [&](SavedBase& b) {
            b.constructs.push_back({.type = ItemType::Cn_WaterPurifier, .station = PurifierRecord{.timeLeft = kNaN}});
        },
        [&](SavedBase& b) { b.bots.push_back({.pose = {.position = {0, kNaN, 0}}}); },
    };
    expectEachRefused(spoils);
}

TEST(SavedBase, ReadsPastWhatIsNeverUsedAndKeepsNumbersThatNameNothingOfOurs) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // The argument serves only to tell the enum's type; its value is dropped.
    const auto unknown = []<class Enum>(Enum) { return static_cast<Enum>(1000); };
    SavedBase odd;
    odd.inventory.push_back({.count = 3, .type = unknown(ItemType{}), .slotType = unknown(SlotType{})});
    odd.parts.push_back({.type = unknown(BuildableType{})});
    odd.pickups.push_back({.type = unknown(ItemType{})});
    odd.constructs.push_back({.type = unknown(ItemType{})});
    odd.constructs.push_back({.type = ItemType::Cn_Cooker, .station = CookerRecord{unknown(CookerState{})}});
    // A bot's rotation and health may be NaN, whereas a NaN in its position is refused by the test
    // above.
    odd.bots.push_back({.pose = {.rotation = {kNaN, 0, 0, 1e30f}}, .health = kNaN, .task = unknown(AITask{})});

    SavedBase read;
    ASSERT_NO_THROW(read = decodeBase(encodeBase(odd)));
    EXPECT_EQ(read.inventory.at(0).type, unknown(ItemType{}));
    EXPECT_EQ(read.inventory.at(0).slotType, unknown(SlotType{}));
    EXPECT_EQ(read.parts.at(0).type, unknown(BuildableType{}));
    EXPECT_EQ(read.pickups.at(0).type, unknown(ItemType{}));
    EXPECT_EQ(read.constructs.at(0).type, unknown(ItemType{}));
    EXPECT_EQ(std::get<CookerRecord>(read.constructs.at(1).station).state, unknown(CookerState{}));
    EXPECT_EQ(read.bots.at(0).task, unknown(AITask{}));
}

}  // namespace
}  // namespace skerry::game
