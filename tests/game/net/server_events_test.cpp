/*
 * Runs the real client against a scripted server and checks what server events do to the game and
 * which client events come back. Apart from the check of archive names and retry delays, a test
 * starts its own Match, so it begins with a connected, playing client. Match::tell sends an event
 * and returns once the client has acknowledged it, so its effect can be checked on the next line.
 * Match::heard first runs half a second and then returns the payloads of one kind from a log that
 * keeps growing. That half second counts wherever a test measures time, and older reports stay in
 * the list unless the log is cleared.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui.h"
#include "game/building/build_system.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/building/stations/bed_script.h"
#include "game/building/stations/cooker.h"
#include "game/characters/prop_camo.h"
#include "game/core/system_main.h"
#include "game/items/box_of_items.h"
#include "game/items/item_pickup.h"
#include "game/modes/mapobjects/door.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/game_zone.h"
#include "game/net/connection/net_player.h"
#include "game/net/match.h"
#include "game/net/networked_game_settings.h"
#include "game/net/objects/net_element.h"
#include "game/net/objects/net_model.h"
#include "game/net/objects/net_phys_obj.h"
#include "game/ui/system_ui_notification.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"
#include "support/zip.h"

namespace skerry::game {
namespace {

using enum ClientEvent;
using enum ServerEvent;

// Works out to (657, 30.3, 486.5): a little above the centre and 1.5 units along z, where the
// tests put things that the player should reach or see.
constexpr Vec3 kNearby = Match::kCenter + Vec3{0, 0.3f, 1.5f};

TEST(ServerEvents, ShowTheirWords) {
    Match match;
    for (const auto& [kind, payload, shown] : {
             // The order of the rows matters: the death notice carries only the new number alive,
             // 2, so the total of 7 it is expected to show is the one left by the
             // SE_AlivePlayersCount row before it.
             std::tuple{SE_ChatTextColorRGB, Payload().text("Rainbow").u8(1).u8(2).u8(3), "Rainbow"},
             {SE_CenterPrint, Payload().text("Ten seconds"), "Ten seconds"},
             {SE_AlivePlayersCount, Payload().u8(3).u8(7), "ALIVE 3\tTOTAL 7"},
             {SE_NotifPlayerKilledByZone, Payload().text("Bob"), "Player Bob was killed by ZONE."},
             {SE_NotifDeath, Payload().text("Al").text("Cy").u8(2).u16(0), "ALIVE 2\tTOTAL 7"},
             {SE_ServerEnding, Payload().u8(2).text("Al").u8(1).text("Cy").u8(9).u8(0),
              "NEXT ROUND WILL START SOON..."},
         }) {
        match.tell(kind, payload);
        match.play(format("expect \"{}\"", shown));
    }
}

// The server numbers the teams and the special modes its own way.
TEST(ServerEvents, PutUsInTheTeamAndTheModesThatTheyName) {
    Match match;
    // Only 1 and 2 name a team. Both 0 and 3 must give None, and 0 comes right after 2 so that a
    // team left over from the row before would show.
    for (const auto& [team, ours] :
         {std::pair{1, AITeam::Reds}, {2, AITeam::Blues}, {0, AITeam::None}, {3, AITeam::None}}) {
        match.tell(SE_RequestRespawnPosForTeam, Payload().u8(team));
        EXPECT_EQ(GameMode_Base::playerTeam, ours) << team;
    }

    Character& us = match.player();
    // The value 4 alone means Blues and 4 + 2 means Reds, while 0 leaves the team as it is. The
    // row with 0 must follow one that has set a team, since it expects the Blues of the first row
    // to survive the teleport.
    for (const auto& [flags, team] : {std::pair{4, AITeam::Blues}, {0, AITeam::Blues}, {6, AITeam::Reds}}) {
        match.tell(SE_Teleport, Payload().place(Match::kCenter).u8(flags));
        EXPECT_EQ(us.team, team) << flags;
    }

    struct Case {
        SpecialMode mode;
        std::array<bool, 4> flyingSpeedJumpInvisible;
    };
    // SM_Bad and the number 6 must switch on nothing, and SM_All all four. The row with 6 follows
    // the jumping mode, so it also shows that the jump has really ended.
    for (const auto& [mode, expected] : {Case{SpecialMode::SM_Bad, {}},
                                         {SpecialMode::SM_Jumping, {false, false, true, false}},
                                         {SpecialMode{6}, {}},
                                         {SpecialMode::SM_All, {true, true, true, true}}}) {
        match.tell(SE_EnableSpecialMode, Payload().u8(mode).f32(10));
        EXPECT_EQ((std::array{us.isFlying(), us.isSuperSpeed(), us.isSuperJump(), us.isInvisible()}), expected)
            << static_cast<int>(mode);
        // Stopped, a mode runs out within half a second.
        match.tell(SE_StopSpecialMode, Payload().u8(SpecialMode::SM_All));
        EXPECT_LE(std::max({us.remainingFlyingModeTime, us.remainingSuperSpeedModeTime, us.remainingSuperJumpModeTime,
                            us.remainingInvisibleModeTime}),
                  0.5f);
        // Outlasts the half second that a stopped mode may still have, so that no mode carries
        // over into the next row.
        match.run(0.6f);
    }
}

TEST(ServerEvents, OpenDialogsThatAnswerAndDoNotFreezePlay) {
    Match match;
    match.tell(SE_GUI_YesNo, Payload().text("Vote").text("Change the map?"));
    // Checked while the question is still open, because a dialog that paused the game would change
    // the speed here.
    EXPECT_EQ(System_Main::gameSpeed, 1);
    match.play("tap YES");
    match.tell(SE_GUI_MessageBox, Payload().text("Rules").text("Be kind."));
    match.play("absent YES\ntap Close");
    match.tell(SE_GUI_Choose, Payload().text("Sides").text("").u8(2).text("Port").text("Starboard"));
    // Starboard is the second of the two choices. Once the dialog is gone the keys work again, and
    // B gets the refusal that applies online.
    match.play("tap Starboard\nabsent Sides\nkey B 0.1\nexpect \"This is not available in Multiplayer!\"");
    // YES answers 02 and the second choice answers 01. The list has exactly two entries, so
    // closing the message box between them sent no answer.
    EXPECT_EQ(match.heard(CE_ClientGUIResult), (Hexes{"02", "01"}));

    // A line of blanks alone is not sent. The other goes out with its leading blank kept: 20 for
    // the blank, 61 for the letter and 00 for the end of the text.
    for (const char* line : {"   ", " a"}) NetGame::OnLocalPlayerChatSay(line);
    EXPECT_EQ(match.heard(CE_PlayerSay), Hexes{"206100"});
}

TEST(ServerEvents, SharePickupsDoorsAndProps) {
    Match match;
    match.play("face 0\nwait 1");
    match.tell(SE_SpawnItem, Payload().u16(40).u8(ItemType::Plank).u16(3).place(kNearby));
    // Taken before the removal, so that the same object can be looked at afterwards: removing a
    // pickup switches it off but does not destroy it.
    const Ref<ItemPickup> plank = ItemPickup::findItemForID(40);
    match.tell(SE_RemoveItem, Payload().u16(40));
    EXPECT_FALSE(plank->object()->isActive());
    // A drop carries only the number and the place, not the type or the count, so the client
    // depends on the switched-off pickup with that number still being there to bring back.
    match.tell(SE_DropItem, Payload().u16(40).place(kNearby));
    match.play("expect \"TO PICK UP\" 1\nkey Tab 0.1");
    // Numbers travel with the low byte first, so 40 is 2800.
    EXPECT_EQ(match.heard(CE_PickedItem), Hexes{"2800"});

    const auto door = match.spawn<Door>("{Door: {netDoorID: 5}}");
    match.tell(SE_Door_Open, Payload().u16(5));
    match.run(2);
    // The server has opened the door, so using it now must report a closing and not another
    // opening.
    door->OnLocalPlayerInteraction();
    EXPECT_EQ(match.heard(CE_Door_Close), Hexes{"0500"});

    const auto bush = match.spawn<PropCamo>("{use: DisguiseBush, NetElement: {netElementID: 6}}");
    bush->OnLocalPlayerInteraction();
    EXPECT_EQ(match.heard(CE_Prop_Enter), Hexes{"0600"});
    // Using the bush only asks the server. It has no owner until the server answers with
    // SE_LocalPlayer_WearProp, so two players cannot both take it on their own word.
    EXPECT_FALSE(bush->owner);
    match.tell(SE_LocalPlayer_WearProp, Payload().u16(6));
    EXPECT_EQ(bush->owner, &match.player());
}

TEST(ServerEvents, AdoptWhatWeHaveBuiltInsteadOfDoublingIt) {
    Match match;
    BuildSystem& grid = *BuildSystem::Singleton;
    grid.spawnOnGrid(BuildableType::Floor, 320, 8, 240, 0, true, -1, true);
    // Names the same type and cell as the floor just placed locally. The count has to stay at 1:
    // the server's floor is the one we already have, now with number 9.
    match.tell(SE_SpawnBuild, Payload().u16(9).u8(BuildableType::Floor).u8(0).u16(320).u16(8).u16(240));
    EXPECT_EQ(grid.countBuildablesForType(BuildableType::Floor), 1);
    // Removing by number takes away the floor that was built locally, which works only if it
    // really took over number 9 and was not just left beside it.
    match.tell(SE_RemoveBuild, Payload().u16(9));
    EXPECT_EQ(grid.countBuildablesForType(BuildableType::Floor), 0);

    // Outside a raft game the chest comes with the map, as it would for a server that hands out chests.
    EXPECT_FALSE(ConstructingSystem::Singleton->getPrefabForItemType(ItemType::Cn_Chest));
    match.spawn("{ConstructablesList: {pfbConstructables: [\"template:StationChest\"]}}");
    match.step();
    const Ref<Object> chest = ConstructingSystem::Singleton->instantiateConstructable(ItemType::Cn_Chest);
    ASSERT_TRUE(chest);
    chest->setPosition(kNearby);
    // The server's place is 0.2 higher than where the chest stands, so the match has to allow for
    // a small distance and cannot ask for equal positions. The chest then holds number 11 and the
    // list of constructed things still has one entry.
    match.tell(SE_SpawnTurret, Payload().u16(11).u8(ItemType::Cn_Chest).u8(0).place(kNearby + kUp * 0.2f));
    EXPECT_EQ(chest->get<Constructable>()->netTurrID, 11);
    EXPECT_EQ(ConstructingSystem::Singleton->constructed.size(), 1U);

    // A chest has two numbers: 11 as a constructed thing and 12 for its contents. Opening it must
    // ask for 12, which is 0c00 on the wire.
    match.tell(SE_LinkBoxIDToChest, Payload().u16(11).u16(12));
    chest->get<BoxOfItems>()->OnLocalPlayerInteraction();
    EXPECT_EQ(match.heard(CE_Box_GetContents), Hexes{"0c00"});
    // A type that this game does not know is held all the same, in its place.
    match.tell(SE_BoxContents, Payload().u16(12).u8(2).u16(3).u16(999).u16(77).u16(static_cast<int>(ItemType::Rope)));
    // Each row of the contents gives the count before the type: 3 of type 999, then 77 of rope.
    // Swapping the two would still read without an error, but give the wrong items.
    match.play("expect 77x");
    const auto& items = chest->get<BoxOfItems>()->items;
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(std::tuple(static_cast<int>(items[0]->type), items[0]->count, items[1]->type, items[1]->count),
              std::tuple(999, 3, ItemType::Rope, 77));
}

// A station speaks for itself only once the server has numbered it; online, the server also says when food is done.
TEST(ServerEvents, LetAStationWeBuiltCookUnderTheServersNumber) {
    Match match;
    match.spawn("{ConstructablesList: {pfbConstructables: [\"template:StationCooker\", \"template:StationBed\"]}}");
    match.step();
    const Ref<Object> placed = ConstructingSystem::Singleton->instantiateConstructable(ItemType::Cn_Cooker);
    ASSERT_TRUE(placed);
    placed->setPosition(kNearby);
    const Ref<Cooker> cooker = placed->get<Cooker>();
    match.play("give Potato 2");
    // The server has not numbered this cooker yet, so there is no number to report it under and
    // nothing may be sent.
    cooker->tryStartCooking(ItemType::Potato);
    EXPECT_TRUE(match.heard(CE_StartCooker).empty());

    // Puts the cooker back to empty, so that the second attempt starts from the same state as the
    // first and differs only in having a number.
    cooker->setState(CookerState::Empty);
    // The cooker gets its number through SE_SpawnItem, where the chest got its own through
    // SE_SpawnTurret. Here too the station at hand is adopted and no second one appears.
    match.tell(SE_SpawnItem, Payload().u16(30).u8(ItemType::Cn_Cooker).u16(1).place(kNearby + kUp * 0.2f));
    EXPECT_EQ(ConstructingSystem::Singleton->constructed.size(), 1U);
    cooker->tryStartCooking(ItemType::Potato);
    // The number 30 is 1e00, and the last byte is the type of the food.
    EXPECT_EQ(match.heard(CE_StartCooker), Hexes{"1e000e"});
    // Forty seconds pass without the food getting done, because online only SE_CookerReady moves
    // the cooker on to Ready.
    match.run(40);
    EXPECT_EQ(cooker->state, CookerState::Cooking);
    match.tell(SE_CookerReady, Payload().u16(30).u8(ItemType::Potato));
    EXPECT_EQ(cooker->state, CookerState::Ready);

    const Ref<Object> bed = ConstructingSystem::Singleton->instantiateConstructable(ItemType::Cn_Bed);
    ASSERT_TRUE(bed);
    EXPECT_FALSE(bed->get<BedScript>()->GetState());
}

TEST(ServerEvents, HandVehiclesFromPlayerToPlayer) {
    Match match;
    const Vec3 place = Match::kCenter + Vec3(6, 1, 6);
    // The byte 64 is the heading, in steps of 360/256 degrees: 64 × 360 / 256 = 90.
    match.tell(SE_SpawnVehicle, Payload().u16(20).u8(ItemType::Jeep).u8(64).u8(0).place(place));
    const Ref<Vehicle> jeep = Vehicle::findByNetVehicleID(20);
    ASSERT_TRUE(jeep);
    EXPECT_NEAR(jeep->object()->angles().y, 90, 1);
    match.player().warpToVehicle(jeep, 0);
    match.run(6);
    // The record is the server's copy of what the client reports about itself, so this checks that
    // the ride has gone out over the network and not only happened locally.
    EXPECT_TRUE(match.us().record.has(PF_InVehicle));
    EXPECT_EQ(match.us().record.vehicleID, 20);

    // Another player now claims the jeep we are sitting in, 8 units further on. The server's word
    // wins: our player is put out, the puppet becomes the owner, and the jeep goes to where the
    // server has that player.
    match.server.extras = {
        {.playerID = 7, .position = place + kRight * 8.f, .flags = PF_InVehicle, .health = 100, .vehicleID = 20}};
    match.run(4);
    const Ref<Character> driver = NetGame::Singleton->findNetPlayer(7)->ch;
    EXPECT_FALSE(match.player().isInVehicle());
    EXPECT_EQ(jeep->owner, driver);
    EXPECT_LT(distance(jeep->object()->position(), place + kRight * 8.f), 1);

    // Clearing the flag is enough to get the puppet out, even though the record still names
    // vehicle 20.
    match.server.extras[0].flags = 0;
    match.run(3);
    EXPECT_FALSE(driver->isInVehicle());
    // We get in again so that the jeep is removed with somebody inside. The removal must destroy
    // the jeep alone: the reference to it turns empty, while our player and the puppet live on.
    match.player().warpToVehicle(jeep, 0);
    match.tell(SE_RemoveVehicle, Payload().u16(20));
    EXPECT_FALSE(jeep);
    EXPECT_TRUE(NetGame::Singleton->localPlayer && driver);
}

// Every client sees every puppet's shots, so each may speak only for its own player.
TEST(ClientEvents, ReportOnlyOurOwnHitsWithTheirAmountsInTheirLowBits) {
    Match match;
    match.server.extras = {{.playerID = 7, .position = Match::kCenter + Vec3(0, 0, 8), .health = 100}};
    match.tell(SE_SpawnVehicle, Payload().u16(20).u8(ItemType::Jeep).u8(0).u8(0).place(Match::kCenter + Vec3(6, 1, 6)));
    const Ref<Character> puppet = NetGame::Singleton->findNetPlayer(7)->ch;
    const Ref<Vehicle> jeep = Vehicle::findByNetVehicleID(20);
    ASSERT_TRUE(puppet && jeep);
    const Character* us = &match.player();

    // This call and the three after it must send nothing: a puppet hitting the jeep, a puppet
    // hitting us, we hitting ourselves, and a puppet's rocket. Each uses a damage of 40, which
    // would show up in the lists below if it were sent.
    NetGame::OnLocalPlayerHitVehicle(puppet, jeep, 40, ItemType::WP_Ak47);
    NetGame::onCharacterHitCharacter(puppet, us, 40);
    NetGame::onCharacterHitCharacter(us, us, 40);
    NetGame::onRocketHitVehicle(puppet, jeep, 40);
    // The amount travels in one byte, so 300 goes out as 300 - 256 = 44, which is 2c, and the 256
    // of the next call goes out as 00.
    NetGame::OnLocalPlayerHitVehicle(us, jeep, 300, ItemType::WP_Ak47);
    NetGame::onCharacterHitCharacter(us, puppet, 256);
    EXPECT_EQ(match.heard(CE_VehicleHitByPlayer), Hexes{"14002c01"});
    EXPECT_EQ(match.heard(CE_HitPlayer), Hexes{"070000"});
    EXPECT_TRUE(match.heard(CE_MyRocketHitVehicle).empty());
}

TEST(ServerEvents, SwitchOnOnlyForOneAndCommandOnlyElementsThatExist) {
    Match match;
    using Settings = NetworkedGameSettings;
    // The order makes a value that is merely ignored show up: 2 and 255 each come right after a 1,
    // so they must switch the settings off and not just leave them alone.
    for (const int value : {1, 2, 0, 1, 255}) {
        for (const ServerEvent kind : {SE_SetRaftItemsEnabled, SE_SetCraftingButtonEnabled, SE_SetLifeFunctionsEnabled})
            match.tell(kind, Payload().u8(value));
        const bool on = value == 1;
        EXPECT_EQ(
            std::tuple(Settings::bRaftItemsEnabled, Settings::bCraftingButtonEnabled, Settings::bLifeFunctionsEnabled),
            std::tuple(on, on, on))
            << value;
    }

    // A command to an unknown element does not create it, but a position does. The element comes
    // into being with the first event that places it.
    match.tell(SE_SetElementParm, Payload().u16(77).u8(ElementParm::EP_MoveCommand_Open));
    EXPECT_FALSE(NetElement::getNetElementByID(77));
    match.tell(SE_SetElementPos, Payload().u16(77).place(kNearby));
    const Ref<NetElement> element = NetElement::getNetElementByID(77);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->object()->position(), kNearby);
}

TEST(ServerEvents, ShrinkTheZoneAroundUs) {
    Match match;
    match.tell(SE_SetGameZonePos, Payload().halves(Match::kCenter + kRight * 20.f));
    // A radius of 30 that changes by -5 each second. The player is 20 units from the zone's
    // centre, so the edge passes after (30 - 20) / 5 = 2 seconds.
    match.tell(SE_SetGameZoneRadius, Payload().half(30).half(-5));
    match.tell(SE_SetGameZone, Payload().u8(7));
    EXPECT_TRUE(match.heard(CE_PlayerZoneDamage).empty());
    // With the half second that heard took, 4.5 seconds have passed and the radius is about 30 -
    // 22.5 = 7.5. The next heard goes on to 5 seconds, 3 of them outside the zone, which gives
    // about three reports at one a second.
    match.run(4);
    EXPECT_NEAR(System_GameZone::gameZone->radius, 7, 1);
    EXPECT_NEAR(static_cast<double>(match.heard(CE_PlayerZoneDamage).size()), 3, 1);
    // The client only reports that it is outside. It does not lower its own health, since that
    // comes from the server.
    EXPECT_EQ(match.player().health, 100);
    // After 7 seconds the sum would be 30 - 35, so the radius has to stop at 0 and not go
    // negative.
    match.run(2);
    EXPECT_EQ(System_GameZone::gameZone->radius, 0) << "a closed zone stays a point";
}

// A zone turned on takes the server's centre and radius at once, also before the server has given them: until then
// it is a point at the origin, and everybody is outside it.
TEST(ServerEvents, TakeTheServersZoneAsItStandsOnceTurnedOn) {
    Match match;
    match.tell(SE_SetGameZone, Payload().u8(1));
    match.run(1.5f);
    EXPECT_EQ(System_GameZone::gameZone->radius, 0);
    EXPECT_EQ(System_GameZone::gameZone->object()->position(), kZero);
    EXPECT_FALSE(match.heard(CE_PlayerZoneDamage).empty());

    match.tell(SE_SetGameZonePos, Payload().halves(Match::kCenter));
    match.tell(SE_SetGameZoneRadius, Payload().half(30).half(0));
    // Drops the reports made while the zone was still a point. It comes after both events have
    // been acknowledged, so whatever arrives from here on was sent with the new centre and radius
    // in force.
    match.us().heard.clear();
    match.run(1.5f);
    EXPECT_NEAR(System_GameZone::gameZone->radius, 30, 0.1f);
    EXPECT_TRUE(match.heard(CE_PlayerZoneDamage).empty());
}

// The server's zone holds over the map's wish, so the markers by which a map removes its zone go, objects and all.
TEST(ServerEvents, BringBackAZoneThatTheMapRemoved) {
    Match match;
    Object::create("ZoneRemover")->add<DeleteGameZone>();
    match.step();
    ASSERT_FALSE(System_GameZone::gameZone);
    // The first marker is used up on the map's own zone. This one finds no zone to remove and
    // stays, which leaves a marker for the server's event to clear away.
    const Ref<Object> lateMarker = Object::create("LateZoneRemover");
    lateMarker->add<DeleteGameZone>();
    match.step();
    ASSERT_TRUE(lateMarker);

    match.tell(SE_SetGameZone, Payload().u8(1));
    match.step(3);
    EXPECT_FALSE(lateMarker);
    EXPECT_TRUE(System_GameZone::gameZone);
}

TEST(PhysicsObjects, FollowTheServerUntilTheyAreOurs) {
    Match match;
    const Vec3 high = Match::kCenter + Vec3(10, 8, 0);
    match.tell(SE_SpawnPhys, Payload().u16(40000).u8(0).halves(high));
    const Ref<Object> crate = NetGame::Singleton->findNetPhysObj(40000)->object();
    // Two lists: first the numbers of the objects that are ours to simulate, here none, then one
    // full record for each object that the server moves, here one with a speed of 4 to the right.
    match.server.physics =
        Payload().u8(0).u8(1).u16(40000).halves(high + kUp).halves(kZero).halves(kRight * 4.f).halves(kZero).out.data();
    match.run(2);
    EXPECT_LT(distance(crate->position(), high + kUp), 0.1f);
    // A single zero is an empty list: while the server moves the crate, we report nothing about
    // it.
    EXPECT_EQ(match.us().physics, Bytes{0});

    // Now the crate is listed as ours and no record comes for it. It has to go on from its last
    // known state, so it keeps drifting to the right and starts to fall.
    match.server.physics = Payload().u8(1).u16(40000).u8(0).out.data();
    match.run(1);
    EXPECT_GT(crate->position().x, high.x + 2);
    EXPECT_LT(crate->position().y, high.y - 1);
    // One byte for the count and 26 for the crate: 2 for its number and four groups of three
    // 16-bit values, 6 bytes each.
    EXPECT_EQ(match.us().physics.size(), 27U);

    // The server still lists the crate as ours, yet once its object is gone it must be neither
    // found by number nor reported.
    crate->destroy();
    match.run(0.5f);
    EXPECT_FALSE(NetGame::Singleton->findNetPhysObj(40000));
    EXPECT_EQ(match.us().physics, Bytes{0});
}

TEST(Models, AreFetchedCheckedCachedAndWorn) {
    Match match;
    host::WebServer& web = match.host.web;
    const Bytes archive =
        makeZip({{"slab.obj", "v -1 0 -1\nv -1 0 1\nv 1 0 1\nv 1 0 -1\nf 1 2 3 4\n"}, {"../out.obj", ""}});
    const auto registerAs = [&](int id, const std::string& url) {
        match.tell(SE_RegisterModel, Payload().u16(id).text(url).bytes(md5(archive)));
        return NetGame::Singleton->findModelForID(id);
    };

    const Vec3 place = Match::kCenter + Vec3(10, 5, 0);
    // Element 3 is told to wear model 1 before that model has been registered, so the wish has to
    // be remembered and carried out when the model is ready.
    match.tell(SE_SetElementModel, Payload().u16(3).u16(1));
    match.tell(SE_SetElementPos, Payload().u16(3).place(place));
    match.tell(SE_SetElementScale, Payload().u16(3).place(Vec3(4)));
    const auto first = registerAs(1, web.addressOf("/slab.zip"));
    // Nothing is served at that address yet, so the second request shows that the client tries
    // again after a failure.
    ASSERT_TRUE(match.runUntilDoneElsewhere([&] { return web.requestCount() >= 2; }));
    match.play("expect DOWNLOADING:");
    web.serve("/slab.zip", archive);
    ASSERT_TRUE(match.runUntilDoneElsewhere([&] { return first->isReady(); }));
    match.step(2);
    // The slab reaches 1 unit from its middle, or 4 when scaled. A ray 3 units to the side
    // therefore hits only if the model, its scale and its collider are all in place.
    const auto hit = Physics::raycast({place + Vec3(3, 1, 0), kDown}, 2);
    EXPECT_TRUE(hit && hit->object->root()->name == "Element3");

    const int requests = web.requestCount();
    EXPECT_TRUE(registerAs(2, web.addressOf("/slab.zip")) &&
                match.runUntil([] { return NetGame::Singleton->findModelForID(2)->isReady(); }, 1));
    // The same address and digest under a new number are met from the cache, without another
    // request.
    EXPECT_EQ(web.requestCount(), requests);
    // The archive also has an entry that climbs out of its folder with "..", and that one must not
    // be unpacked here.
    EXPECT_FALSE(fileExists(NetModel::cacheFolder() / "out.obj"));

    // A new digest for the same file name replaces the cached archive.
    const Bytes changed = makeZip({{"slab.obj", "v 0 0 0\nv 0 0 1\nv 1 0 0\nf 1 2 3\n"}});
    web.serve("/slab.zip", changed);
    match.tell(SE_RegisterModel, Payload().u16(3).text(web.addressOf("/slab.zip")).bytes(md5(changed)));
    ASSERT_TRUE(match.runUntilDoneElsewhere([] { return NetGame::Singleton->findModelForID(3)->isReady(); }));
    EXPECT_EQ(web.requestCount(), requests + 1);
    EXPECT_EQ(readFile(NetModel::cacheFolder() / "slab.zip"), changed);

    // What comes back is kept as it is: a page that is no archive is never a model, and neither is an archive that
    // cannot be read, which is not fetched again either.
    const Bytes page{'p', 'a', 'g', 'e'};
    // Sent without waiting for the acknowledgement, so that both downloads are under way together.
    // The digest is that of the archive and not of the page, so the page cannot pass for the
    // model.
    match.us().tell(SE_RegisterModel, Payload().u16(4).text(web.serve("/page.zip", page)).bytes(md5(archive)));
    // A folder with the archive's name makes a path that exists but cannot be read or written as a
    // file.
    std::filesystem::create_directories(NetModel::cacheFolder() / "locked.zip");
    match.us().tell(SE_RegisterModel, Payload().u16(5).text(web.addressOf("/locked.zip")).bytes(md5(archive)));
    ASSERT_TRUE(match.runUntilDoneElsewhere([&] { return web.requestCount() == requests + 2; }));
    // Gives a repeated download a second in which to show itself: the number of requests must
    // still be the same afterwards.
    match.run(1);
    const std::vector<std::string> errors = match.takeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(contains(errors[0], "locked.zip"));
    EXPECT_EQ(web.requestCount(), requests + 2);
    EXPECT_EQ(readFile(NetModel::cacheFolder() / "page.zip"), page);
    for (const int id : {4, 5}) EXPECT_FALSE(NetGame::Singleton->findModelForID(id)->isReady()) << id;
    // The download itself is complete even though the model will never be ready, so progress alone
    // does not tell whether a model can be used.
    EXPECT_EQ(NetGame::Singleton->findModelForID(4)->progress, 1);
    // The cache is on disk and outlives the test. Left behind, it would spare a later run the
    // downloads that are counted here.
    std::filesystem::remove_all(NetModel::cacheFolder());
}

TEST(Models, TakeOnlyPlainArchiveNamesAndWaitLongerAfterEachFailure) {
    // Rejected are names with nothing but dots before the ending, an empty name, and one with a
    // backslash, which some systems take for a folder separator.
    for (const char* url : {"http://h/...zip", "http://h/..zip", "http://h/.zip", "http://h/", "http://h/a\\b.zip"}) {
        EXPECT_FALSE(NetModel::archiveNameOf(url)) << url;
    }
    EXPECT_EQ(NetModel::archiveNameOf("https://h/m/slab.zip"), "slab.zip");
    // An address that cannot be fetched is still named, and tried again and again like any other that fails.
    EXPECT_EQ(NetModel::archiveNameOf("file:///a.zip"), "a.zip");
    std::vector<float> waits;
    for (int failures = 0; failures < 7; ++failures) waits.push_back(NetModel::retryDelay(failures));
    // The wait after no failure and after one is 1, then 3, 5 and 10. The last two values, for
    // five and six failures, are the number of failures plus one.
    EXPECT_EQ(waits, (std::vector<float>{1, 1, 3, 5, 10, 6, 7}));
}

// Small ids make the events meet each other's objects.
TEST(ServerEvents, NeverUpsetTheGameWhateverTheyCarry) {
    Match match;
    // The fixed seed gives the same events in each run, so a failure can be repeated.
    RandomStream random(3);
    const auto anyByte = [&] { return random.range(0, 3) > 0 ? random.range(0, 3) : random.range(0, 256); };
    for (int round = 0; round < 3000; ++round) {
        const ServerEvent kind{random.range(1, 85)};
        Bytes noise(2048);
        for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(anyByte());
        // Many payloads begin with a 16-bit number whose high byte this is. Zero keeps that number
        // below 256, where the events are likely to hit the same objects.
        noise[1] = 0;
        ByteReader in(noise);
        // Reading the noise here first shows how many bytes the event takes. Kinds that cannot be
        // read are left out, since the client could not get past them.
        if (!ServerEventTable::instance().read(kind, in)) continue;
        // Sends exactly the bytes that were read. One byte more or less would make the client read
        // the following events from the wrong place.
        match.us().tell(kind, Payload().bytes(ByteSpan(noise).first(in.position())));
        // Events pile up over the rounds in between and then arrive in bunches, together with a
        // new random player and health.
        if (round % 20 != 0) continue;
        match.server.extras = {{.playerID = anyByte() % 3,
                                .position = Match::kCenter,
                                .weapon = anyByte(),
                                .flags = random.next(),
                                .health = anyByte(),
                                .vehicleID = anyByte(),
                                .turretID = anyByte()}};
        match.us().record.health = anyByte();
        match.run(0.25f);
    }
    // Succeeds only when nothing is left unacknowledged, so it proves that the client has worked
    // through the whole backlog and still answers.
    match.tell(SE_TakeAll);
}

}  // namespace
}  // namespace skerry::game
