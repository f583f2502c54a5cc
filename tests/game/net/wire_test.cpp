// Both ends of the other tests are ours, and could agree on a mistake. These hold the client to bytes written by hand.

#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "game/building/grid.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/core/system_simply_data.h"
#include "game/items/item_type.h"
#include "game/items/system_inventory.h"
#include "game/net/connection/net_player.h"
#include "game/net/match.h"
#include "game/net/objects/net_phys_obj.h"

namespace skerry::game {
namespace {

// Lets the expected bytes be grouped by field, while toHex gives them without blanks.
std::string packed(std::string_view hex) {
    return replaceAll(hex, " ", "");
}

TEST(Wire, TheConnectMessageDescribesPlayerAndDevice) {
    TestWorld world;
    // The values are mostly small and different from each other, so that two fields in the wrong
    // order would change the message.
    Device::current() = {.platform = Platform::Android,
                         .type = DeviceType::Handheld,
                         .uniqueId = "i",
                         .model = "m",
                         .name = "n",
                         .operatingSystem = "o",
                         .language = "pl_PL",
                         .batteryStatus = BatteryStatus::Full,
                         .batteryLevel = 1,
                         .memoryMegabytes = 1,
                         .processorMegahertz = 2,
                         .maxTextureSize = 3,
                         .maxCubemapSize = 4,
                         .graphicsMemoryMegabytes = 6};
    for (const auto& [key, value] : {std::pair{"cloth_legs", 1},
                                     {"cloth_shirt", 2},
                                     {"cloth_shoes", -1},
                                     {"cloth_shirt_colorId", 5},
                                     {"cloth_legs_colorId", 12},
                                     {"gametimestamp", 5}}) {
        System_SimplyData::SetInt(key, value);
    }
    // The clothes are 01 02 ff, with -1 as ff, and the two colours share one byte: 12 and 5 make
    // c5, with the legs in the high half. The numbers on the second row are the memory, the
    // processor, the battery level as a float (0000803f is 1), the two texture sizes, the time
    // stamp and the graphics memory.
    const std::string body =
        "00000000 12 0b 1b 00 556e6e616d656400 01 02 ff c5 6900 6d00 6e00 6f00 01 04"
        "01000000 02000000 0000803f 03000000 04000000 05000000 06000000";
    // Each message starts with 7 bytes: its type, its length and a checksum. The length counts
    // those too: 7 + 58 = 65, or 4100.
    EXPECT_EQ(toHex(NetGame::Singleton->connectMessage()), packed("01 4100 489b0af2" + body));
}

TEST(Wire, TheStateMessageRepeatsPendingEvents) {
    TestWorld world;
    NetGame& game = *NetGame::Singleton;
    game.clientID = 0x0102;
    game.lastAckedServerEvent = 9;
    game.bRespawnPingPong = true;
    for (const int amount : {1, 2, 3}) game.eventsQueue.addEvent_Heal(amount);
    game.eventsQueue.onEventAcked(1);
    // A late acknowledgement with a lower number must change nothing: events 2 and 3 stay pending
    // and event 1 does not come back.
    game.eventsQueue.onEventAcked(0);
    // After the client's number come the events: 02 of them, the first being number 0200, then
    // heals of 2 and 3. Only the first number is sent and the rest follow from their order, so the
    // queue must have no gaps. The 0900 near the end acknowledges the server's event 9.
    const std::string body = "00000000 0201 02 0200 050200 050300 000000000000000000000000 00 00 00 20000000 0900 00";
    EXPECT_EQ(toHex(game.playerStateMessage()), packed("02 2c00 bf02dec1" + body));
}

TEST(Wire, TheDisconnectMessageIsTheSeedAlone) {
    TestWorld world;
    // The length 0b is 11: the 7 bytes of the header and 4 of seed.
    EXPECT_EQ(toHex(NetGame::Singleton->disconnectMessage()), packed("03 0b00 1cdf4421 00000000"));
}

TEST(Wire, TheServersDatagramsAreReadFieldByField) {
    Match match;
    NetGame& game = *NetGame::Singleton;
    // Taken before the messages, because the checks below count what is added to whatever the
    // player starts with.
    const int planks = System_Inventory::singleton->getItemCount(ItemType::Plank);

    // Playing, with health 37, one player, no physics and event 100, which adds 3 planks.
    game.parseServerMessage(
        fromHex("03 2600 b37349d4  0000 0000 02 25 01"
                "  0700 14002800ecff 40 80 03 00000000 63  00  01 6400 0d100300"));
    EXPECT_EQ(NetGame::serverState, ServerState::SS_Game);
    EXPECT_EQ(match.player().health, 37);
    const Ref<NetPlayer> puppet = game.findNetPlayer(7);
    ASSERT_TRUE(puppet);
    // Positions come as signed 16-bit values in twentieths of a unit: 1400 is 20, or 1; 2800 is
    // 40, or 2; and ecff is -20, or -1.
    EXPECT_EQ(puppet->object()->position(), Vec3(1, 2, -1));
    // Angles are signed bytes in steps of 360/256 degrees, so 40 is 64 steps or 90 degrees, and 80
    // is -128 steps or -180. The weapon is 03 on the wire but 2 in tgWeapon, one less.
    EXPECT_EQ(std::tuple(puppet->tgPitch, puppet->tgYaw, puppet->tgWeapon, puppet->ch->health),
              std::tuple(90.f, -180.f, 2, 99.f));
    EXPECT_EQ(System_Inventory::singleton->getItemCount(ItemType::Plank), planks + 3);

    // The same deflated, with stage 3, health 48, event 101 and two stray bytes at the end.
    game.parseServerMessage(
        fromHex("04 2f00 d548dead 78da6360606060366064671061d06078f3dfa1811928c090ccc098cac02bc0"
                "ccf0ff3f00497f060d"));
    EXPECT_EQ(NetGame::serverState, ServerState::SS_Ending);
    EXPECT_EQ(match.player().health, 48);
    // Event 101 follows 100 directly, so it is carried out and adds another 3 planks. An event
    // with a number already acknowledged would be passed over.
    EXPECT_EQ(game.lastAckedServerEvent, 101);
    EXPECT_EQ(System_Inventory::singleton->getItemCount(ItemType::Plank), planks + 6);

    game.parseServerMessage(fromHex("01 0e00 2bd66696 4465636b00 0900"));
    EXPECT_EQ(std::tuple(NetGame::chosenServer.map, NetGame::state), std::tuple("Deck", NetGameState::Playing));
    // The message ends in 0900, but in a match already under way only the map is taken from it. A
    // changed number would make our later messages speak for another client.
    EXPECT_NE(game.clientID, 9);

    // The server ends the connection and gives its reason as a text. The reason is kept for the
    // main menu, and no new connection is set to start there.
    game.parseServerMessage(fromHex("02 0b00 9783f353 42796500"));
    EXPECT_EQ(NetGame::state, NetGameState::Offline);
    EXPECT_EQ(Scene_MainMenu::startingMessage, "Bye");
    EXPECT_FALSE(Scene_MainMenu::bOnStartConnectTo);
}

TEST(Wire, EveryClientEventHasItsLayout) {
    const Vec3 place{1, 2, -1};
    const ItemType item{0x2A};
    // The amount of 300 does not fit into the single byte that a row has for it, so it shows up
    // below as 2c, which is 300 - 256 = 44.
    const std::array rows{ItemOnList{item, 300}, ItemOnList{ItemType{1}, 7}};
    NetEventsQueue queue;
    const auto expect = [&](std::string hex) {
        // Looks at the newest event only, so each check has to come right after the call that it
        // belongs to.
        const NetEventData& last = queue.pendingEvents().back();
        // PLACE is the position as three floats and HALVES the same position as 16-bit values in
        // twentieths of a unit. Which of the two an event uses is part of its layout.
        hex = replaceAll(replaceAll(hex, "PLACE", "0000803f00000040000080bf"), "HALVES", "14002800ecff");
        EXPECT_EQ(format("{:02x}{}", static_cast<int>(last.type), toHex(last.data)), packed(hex)) << nameOf(last.type);
    };
    // clang-format off
    queue.addEvent_HitPlayer(-1, 256);                                      expect("01 ffff 00");
    queue.addEvent_RequestRespawn();                                        expect("02");
    queue.addEvent_ItemPickedUp(0x0102);                                    expect("03 0201");
    queue.addEvent_ItemDropped(5, place);                                   expect("04 0500 PLACE");
    queue.addEvent_Heal(300);                                               expect("05 2c01");
    queue.addEvent_DoorStartedOpening(5);                                   expect("06 0500");
    queue.addEvent_DoorStartedClosing(5);                                   expect("07 0500");
    queue.addEvent_ItemSpawn(300, item, place);                             expect("08 2c01 2a PLACE");
    queue.addEvent_GetBoxContents(5);                                       expect("09 0500");
    queue.addEvent_TryToTakeItemFromChest(5, item, 3);                      expect("0a 0500 2a 0300");
    queue.addEvent_TryToAddItemToChest(5, item, 3);                         expect("0b 0500 2a 0300");
    queue.addEvent_SetPlayerName("Al");                                     expect("0c 416c00");
    queue.addEvent_ClientSpawnItemsList(5, rows);                           expect("0d 0500 02 2a2c 0107");
    queue.addEvent_RequestRespawnAtPos(place);                              expect("0e PLACE");
    queue.addEvent_MyRocketHitPlayer(5, 3);                                 expect("0f 0500 03");
    queue.addEvent_RequestClientName(5);                                    expect("10 0500");
    queue.addEvent_LocalPlayerSay(" a");                                    expect("11 206100");
    queue.addEvent_RequestTeamAssign();                                     expect("12");
    queue.addEvent_AFKTimeReached(60);                                      expect("13 3c00");
    queue.addEvent_TankShoot(5);                                            expect("14 0500");
    queue.addEvent_FellBelowKillPlaneY();                                   expect("15");
    // Grid positions are signed, so -1 goes out as ffff.
    queue.addEvent_PlacedBuildable(BuildableType::Wall, -1, 2, 4, 1);       expect("16 03 ffff 0200 0400 01");
    // The item goes before the number here, although the method takes them the other way round.
    // The same holds for addEvent_MakeSureThatServerIsAwareAboutMapVehicle.
    queue.addEvent_BuildableHitByPlayer(5, item);                           expect("17 2a 0500");
    queue.addEvent_LocalPlayerHitVehicle(5, 3, item);                       expect("18 0500 03 2a");
    // One byte for the amount again: 999 - 3 × 256 = 231, or e7.
    queue.addEvent_MyRocketHitVehicle(5, 999);                              expect("19 0500 e7");
    queue.addEvent_MakeSureThatServerIsAwareAboutMapVehicle(5, place, item); expect("1a 2a 0500 HALVES");
    // The heading uses the same twentieths as the position: 90 × 20 = 1800, which is 0708, or 0807
    // with the low byte first.
    queue.addEvent_SpawnConstructable(item, place, 90);                     expect("1b 2a HALVES 0807");
    queue.addEvent_LocalPlayerStartedPurifier(5);                           expect("1c 0500");
    queue.addEvent_WaterTakenFromPuri(5);                                   expect("1d 0500");
    queue.addEvent_LocalPlayerStartedCooker(5, item);                       expect("1e 0500 2a");
    queue.addEvent_LocalPlayerTakenFoodFromCooker(5);                       expect("1f 0500");
    queue.addEvent_LocalPlayerAddedSeed(5, item, 2);                        expect("20 0500 2a 02");
    // The three answers share one byte as bits 1, 2 and 4: no, yes, yes gives 2 + 4 = 06.
    queue.addEvent_LocalPlayerTakenPlantsFromSeedBox(5, false, true, true); expect("21 0500 06");
    queue.onLocalPlayerToggledTorch(5, true);                               expect("22 0500 01");
    queue.addEvent_ClientGUIResult(ClientGUIResult::CGR_No);                expect("23 03");
    queue.addEvent_LocalPlayerTryGetIntoProp(5);                            expect("25 0500");
    queue.addEvent_LocalPlayerLeavesHisProp(5);                             expect("26 0500");
    queue.addEvent_LocalPlayerZoneDamage();                                 expect("27");
    // clang-format on

    // Every row goes, under the low byte of their number.
    queue.addEvent_ClientSpawnItemsList(5, std::vector(300, ItemOnList{item, 1}));
    EXPECT_EQ(toHex(ByteSpan(queue.pendingEvents().back().data).first(3)), "05002c");
    // Two bytes for the number, one for the count, and two for each of the 300 rows, although the
    // count says only 44.
    EXPECT_EQ(queue.pendingEvents().back().data.size(), 3U + 2 * 300);
}

TEST(Wire, ALongQueueGoesOutOldestFirstInBlocks) {
    NetEventsQueue queue;
    for (int i = 0; i < 300; ++i) queue.addEvent_RequestRespawn();
    // An event without a payload takes one byte after the 3 bytes of count and first number. One
    // block holds at most 255 events, so 300 give 3 + 255 = 258 bytes. Once 255 are acknowledged,
    // the other 45 (2d) start at number 256 (0001) and take 48 bytes.
    for (const auto& [acknowledged, start, size] : {std::tuple{0, "ff0100", 258U}, {255, "2d0001", 48U}}) {
        queue.onEventAcked(acknowledged);
        ByteWriter out;
        queue.writeTo(out);
        EXPECT_EQ(toHex(ByteSpan(out.data()).first(3)), start);
        EXPECT_EQ(out.size(), size);
    }
    // The server's word is taken as it stands, even for more than we have sent.
    queue.onEventAcked(1000);
    // Lower than the last one, so it is ignored: the acknowledged number never goes back.
    queue.onEventAcked(400);
    EXPECT_EQ(queue.lastAcked(), 1000);
    EXPECT_TRUE(queue.pendingEvents().empty());
}

TEST(Wire, EveryServerEventTakesExactlyItsPayload) {
    // From zeros, a text is one byte and a list has no rows. -1 is a kind that cannot be read.
    constexpr std::array kSizes{-1, 13, 2,  14, 2,  2,  17, 18, 5, 15, 12, 2,  3, 3,  2,  6, 1,  0, 3, 11, 1,  1,
                                4,  1,  1,  1,  2,  0,  4,  4,  0, 0,  1,  10, 2, 12, 16, 2, 17, 2, 5, 1,  19, 2,
                                3,  0,  -1, 4,  9,  -1, 15, 2,  2, 2,  3,  3,  2, 2,  3,  7, 3,  3, 1, 4,  1,  1,
                                31, 19, 14, 4,  14, 14, 2,  2,  3, 2,  0,  1,  1, 1,  6,  1, 4,  1, 4, -1};
    // Longer than the largest size in the table, 31, so no event fails merely because the bytes
    // run out.
    const Bytes zeros(64);
    for (int kind = 0; kind < std::ssize(kSizes); ++kind) {
        ByteReader in(zeros);
        const bool isRead = ServerEventTable::instance().read(ServerEvent{kind}, in) != nullptr;
        // The reader's position after the event is the size of its payload. Kind 13, for example,
        // takes 3 bytes: one for an item and two for its count. A wrong size would shift all
        // events that follow in the same message.
        EXPECT_EQ(isRead ? static_cast<int>(in.position()) : -1, kSizes[static_cast<std::size_t>(kind)])
            << nameOf(ServerEvent{kind});
    }
}

TEST(Wire, APlayerRecordHasThePartsThatItsFlagsName) {
    const Bytes bytes = fromHex("0700 14002800ecff 40 80 03 00a60100 63  010002000300  0900 0102ff f8  0b00  0c00");
    ByteReader in(bytes);
    PlayerRecord record = PlayerRecord::read(in);
    // The fixed part of a record is 16 bytes long and ends with the health, 63. The parts named by
    // the flags are another 16 and are read in a separate call, so the reader must stop exactly
    // between them.
    EXPECT_EQ(in.remaining(), 16U);
    record.readFlaggedParts(in);
    EXPECT_EQ(in.remaining(), 0U);
    EXPECT_EQ(record.position, Vec3(1, 2, -1));
    EXPECT_EQ(std::tuple(record.playerID, record.pitch, record.yaw, record.weapon, record.health),
              std::tuple(7, 90.f, -180.f, 3, 99));
    // The turret's heading f8 is -8 as a signed byte, and -8 × 360 / 256 = -11.25.
    EXPECT_EQ(std::tuple(record.vehicleID, record.turretYaw, record.turretID, record.propElementID),
              std::tuple(9, -11.25f, 11, 12));

    ByteWriter parts;
    record.writeFlaggedParts(parts);
    // Writing the parts again must give the same bytes, which also covers those that no check
    // above looks at.
    EXPECT_EQ(toHex(parts.data()), packed("010002000300  0900 0102ff f8  0b00  0c00"));
}

// Even a compressed state that cannot be inflated counts towards the next repeat of the team counts.
TEST(Wire, AGameStateIsCountedBeforeItIsInflated) {
    TestWorld world;
    NetGame& game = *NetGame::Singleton;
    // The counter runs from 0 to 10 and then starts again: 0 becomes 1, and 10 becomes (10 + 1) %
    // 11 = 0.
    for (const int already : {0, 10}) {
        game.counter_every10PacketsGAMESTATE = already;
        // Encode supplies a proper header and checksum, so the message gets as far as the
        // inflating and fails there.
        EXPECT_ANY_THROW(game.parseServerMessage(NetSecurity::Encode(4, fromHex("0102030405"))));
        EXPECT_EQ(game.counter_every10PacketsGAMESTATE, (already + 1) % 11);
    }
}

// A body that we are given to simulate keeps still until its own frame, and then sets off as the others saw it go.
TEST(Wire, APhysicsObjectTakenOverTurnsDynamicInItsOwnFrame) {
    TestWorld world;
    NetGame& game = *NetGame::Singleton;
    // Without gravity and drag the speed stays exactly as it was set, so it can be compared byte
    // for byte after a step.
    const Ref<Object> crate =
        world.spawn("{Rigidbody: {isKinematic: true, useGravity: false, drag: 0}, BoxCollider: {}}");
    world.spawn<NetPhysModelsManager>()->prefabs = {crate};
    game.netSpawnPhys(7, 0, Vec3(0, 100, 0), kZero);
    const Ref<Rigidbody> body = game.findNetPhysObj(7)->get<Rigidbody>();
    // Object 7 at height 100 (d007 is 2000 twentieths), without rotation, with a speed of 4 along
    // x (5000 is 80 twentieths) and without spin.
    const std::string record = "0700 0000d0070000 000000000000 500000000000 000000000000";
    // The first message moves the object by a record, as the server does for bodies that are not
    // ours. The second lists it as ours and carries no record, so the speed has to be remembered
    // from the first.
    for (const std::string& physics : {"01 00 01" + record, std::string("01 01 0700 00")}) {
        game.parseServerMessage(NetSecurity::Encode(3, fromHex("0000 0000 02 64 00" + physics + "00")));
    }
    const auto reportedSpeed = [&game] {
        const Bytes state = game.playerStateMessage();
        // The message ends with the object's record, whose last 12 bytes are the speed and the
        // spin, 6 each. This cuts out the speed.
        return std::vector(state.end() - 12, state.end() - 6);
    };
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(toHex(reportedSpeed()), "000000000000");
    // The change to a dynamic body happens in this frame and not while the message is read. Only
    // then is the remembered speed of 4 given to the body and reported.
    world.step();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(toHex(reportedSpeed()), "500000000000");
}

TEST(Wire, ABadDatagramSaysWhatIsWrongAndKeepsWhatCameBefore) {
    TestWorld world;
    NetGame& game = *NetGame::Singleton;
    NetGame::state = NetGameState::Playing;
    game.lastAckedServerEvent = 11;
    // Four events, numbered from 10 (0a00). With 11 already acknowledged, the first two are old
    // and passed over, number 12 is new and sets the total to 7, and number 13 is of kind 2e, or
    // 46, which cannot be read.
    const Bytes stuck = NetSecurity::Encode(3, fromHex("0000 0000 02 64 00 00  04 0a00 0b0101 0b0202 0b0307 2e"));
    // The first message claims 8 bytes but has 7. The second has the right length and a checksum
    // of 1 where 0 is expected. The third passes both checks and fails on its type.
    for (const auto& [datagram, complaint] :
         {std::pair{fromHex("03 0800 00000000"), "The Len field in message header was invalid"},
          {fromHex("03 0700 01000000"), "[G2C_GameState] Checksum mismatch! 1 vs 0!"},
          {fromHex("09 0700 00000000"), "[9] Unknown message type 9 with read 7 bytes of 7"},
          {stuck, "[parsePendingServerEvents] Unknown Event type SE_CreateEffect (46) at pos 28 of 28[0 players]"}}) {
        try {
            game.parseServerMessage(datagram);
            // Reached only if nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << complaint;
        } catch (const DataError& error) {
            EXPECT_STREQ(error.what(), complaint);
        }
    }
    // Event 12 was carried out before the reading failed at 13, and it stays acknowledged. If it
    // did not, the server would send it again and it would take effect twice.
    EXPECT_EQ(game.lastAckedServerEvent, 12);
    EXPECT_EQ(game.lastTotalPlayers, 7);
}

}  // namespace
}  // namespace skerry::game
