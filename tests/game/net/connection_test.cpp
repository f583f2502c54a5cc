/*
 * These tests run the game client against servers inside the test process, over datagram sockets,
 * and check both what the client sends and what it makes of the replies. The first ones hand-build
 * datagrams and post them from bare ports, which lets them choose the sender, the damage and the
 * frame. The later ones join a match, edit the server's records or queue events, let frames pass
 * and then compare the client's state with the server's log. Time moves only when a test steps or
 * plays a script, so what is to be read must be sent before the step that reads it. The last test
 * plays against a second client in another process and therefore runs in real time.
 */
#include <future>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/characters/character_input.h"
#include "game/core/scenes/scene_play.h"
#include "game/items/system_inventory.h"
#include "game/modes/round/game_zone.h"
#include "game/net/connection/net_player.h"
#include "game/net/match.h"
#include "game/net/networked_game_settings.h"
#include "game/net/system_multiplayer.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"
#include "test-host/host/deathmatch.h"

namespace skerry::game {
namespace {

using enum ClientEvent;
using enum ServerEvent;

// Tells the kind of a logged datagram by its first byte, so an empty entry must never get into the
// log. The log grows until it is cleared, and the tests that count exactly clear it first.
std::ptrdiff_t countSent(const host::GameServer& server, C2G type) {
    return std::ranges::count(server.log, type, [](const Bytes& datagram) { return C2G{datagram.front()}; });
}

/// Turns the camera until a point is under the crosshair.
void aimAt(Lobby& game, Vec3 target) {
    PlayerCharacter& player = *PlayerCharacter::Singleton;
    // The eye is read anew in every frame because a step can move it along with the camera.
    // Halving the rest each time closes in quickly: 40 degrees off becomes 20, then 10, and after
    // 30 frames next to nothing.
    for (int frame = 0; frame < 30; ++frame) {
        const Object& eye = *Camera::main()->object();
        const Vec3 wanted = eulerOf(lookRotation(target - eye.position()));
        player.camYaw += deltaAngle(eye.angles().y, wanted.y) / 2;
        player.camPitch += deltaAngle(eye.angles().x, wanted.x) / 2;
        // The new yaw and pitch reach the camera only through a step, so without it each round
        // would measure the same error again.
        game.driver.step();
    }
}

TEST(Connection, KnocksUntilAnsweredAndReadsStatesEvenBefore) {
    Lobby lobby;
    host::DatagramPort silent;
    // This port answers only when the test sends something from it, so all knocks before that are
    // the client's own repeats.
    ServerInfo{.port = silent.port()}.beginConnecting("");
    lobby.run(1);
    const auto knocks = silent.receive();
    EXPECT_EQ(knocks.size(), 4U);

    const Bytes state =
        NetSecurity::Encode(3, fromHex("0000 0000 02 64 01 0700 000000000000 00 00 00 00000000 64 00 00"));
    // The state comes from the right server but before its answer to the knock. It is read all the
    // same, which sets the server state below, yet it does not count as the answer.
    silent.send(knocks[0].peer, state);
    // This is a proper answer, but it comes from a port on which we did not knock, so the client
    // must go on connecting.
    lobby.server.socket.send(knocks[0].peer, NetSecurity::Encode(1, Payload().text("Yard").u16(1).out.data()));
    lobby.run(0.2f);
    EXPECT_EQ(NetGame::state, NetGameState::Connecting);
    EXPECT_EQ(NetGame::serverState, ServerState::SS_Game);

    // An empty datagram is one datagram too, and must not hold up the next.
    silent.send(knocks[0].peer, {});
    // The same answer as before, now from the port we knocked on, completes the connection.
    silent.send(knocks[0].peer, NetSecurity::Encode(1, Payload().text("Yard").u16(1).out.data()));
    lobby.run(0.2f);
    EXPECT_EQ(NetGame::state, NetGameState::Playing);
}

TEST(Connection, ABadDatagramEndsTheWholeNetworkStepOfItsFrame) {
    Lobby lobby;
    host::DatagramPort silent;
    ServerInfo{.port = silent.port()}.beginConnecting("");
    lobby.step();
    const auto knocks = silent.receive();
    ASSERT_EQ(knocks.size(), 1U);

    // Asked for before the bad datagrams start, so that a request is waiting which a finished
    // network step would send.
    System_Multiplayer::RequestServerList();
    Bytes garbled = NetSecurity::Encode(1, Payload().text("Yard").u16(1).out.data());
    // One flipped bit leaves the length as it was and spoils only the content, so the datagram is
    // refused when it is decoded.
    garbled.back() ^= 1;
    for (int frame = 0; frame < 60; ++frame) {
        // Sent ahead of each step, so that no frame finds the socket empty and gets through to its
        // later work.
        silent.send(knocks[0].peer, garbled);
        lobby.step();
    }
    // In a full second neither a knock nor the lobby request went out, although the knocks alone
    // would have come to about four.
    EXPECT_TRUE(silent.receive().empty());
    EXPECT_TRUE(lobby.host.lobbyRequests.empty());
    EXPECT_EQ(NetGame::state, NetGameState::Connecting);

    // With the bad datagrams gone both resume by themselves. The request was held back and not
    // lost, and it goes out just once.
    lobby.run(0.5f);
    EXPECT_GE(silent.receive().size(), 2U);
    EXPECT_EQ(lobby.host.lobbyRequests.size(), 1U);
}

TEST(Connection, ReadsOneDatagramAFrameAndDropsThoseOfOtherSenders) {
    Lobby lobby;
    host::DatagramPort server;
    host::DatagramPort stranger;
    ServerInfo{.port = server.port()}.beginConnecting("");
    lobby.step();
    const auto knocks = server.receive();
    ASSERT_EQ(knocks.size(), 1U);

    const auto connected = [](std::string_view map) {
        return NetSecurity::Encode(1, Payload().text(map).u16(1).out.data());
    };
    // These three lie in the queue ahead of the real answer. Each uses up the one read of its
    // frame, so frames 0 to 2 drop them and only the fourth step reads the server's.
    for (int i = 0; i < 3; ++i) stranger.send(knocks[0].peer, connected("Elsewhere"));
    server.send(knocks[0].peer, connected("Yard"));
    for (int frame = 0; frame < 3; ++frame) {
        lobby.step();
        EXPECT_EQ(NetGame::state, NetGameState::Connecting) << frame;
    }
    lobby.step();
    // Only the end of connecting is checked here, as Playing may take some more frames; it is
    // checked after the next run.
    EXPECT_NE(NetGame::state, NetGameState::Connecting);
    EXPECT_EQ(NetGame::chosenServer.map, "Yard");
    lobby.run(0.2f);
    EXPECT_EQ(NetGame::state, NetGameState::Playing);
}

TEST(Connection, ReportsOurStateAndTakesOurHealthFromTheServer) {
    Match match;
    EXPECT_EQ(match.heard(CE_RequestTeamAssign).size(), 1U);
    // Drops what was sent while joining, so that the count covers just the four seconds that
    // follow: 30 states, or 7.5 a second.
    match.server.log.clear();
    match.run(4);
    EXPECT_EQ(countSent(match.server, C2G::C2G_PlayerState), 30);

    match.tell(SE_Teleport, Payload().place(Match::kCenter + Vec3(5, 0, 5)).u8(6));
    match.play("wait 0.5\nkey C 0.1\nwait 0.3");
    EXPECT_LT(distance(match.us().record.position, Match::kCenter + Vec3(5, 0, 5)), 0.5f);
    // The comparison is exact, so any further flag fails it. The player is one of the Reds, as the
    // next line shows, and still does not report PF_Reds.
    EXPECT_EQ(match.us().record.flags, PF_Respawned | PF_Crouched);
    EXPECT_EQ(match.player().team, AITeam::Reds);

    // From here on the server packs its states, so the health below also shows that the client can
    // unpack them.
    match.server.compresses = true;
    match.us().record.health = 37;
    match.play("expect 37% 0.5");
    match.us().record.health = 0;
    // A dead player asks for a new life between four and five seconds after his death, so both
    // sides of that span are checked.
    match.run(4);
    EXPECT_TRUE(match.heard(CE_RequestRespawnAtPos).empty());
    match.run(1);
    EXPECT_FALSE(match.heard(CE_RequestRespawnAtPos).empty());
}

TEST(Connection, DeliversEveryEventOnceAndInOrderInBadWeather) {
    Match match;
    match.server.socket.weather = {.drop = 0.3f, .duplicate = 0.3f, .reorder = 0.3f, .garble = 0.1f};
    Hexes said;
    for (int i = 0; i < 100; ++i) {
        // Items add up, so a lost event would leave fewer than 100 planks and one taken twice
        // would leave more.
        match.us().tell(SE_AddItem, Payload().u8(ItemType::Plank).u16(1));
        // The client says each text back as chat, so the one list compared at the end checks the
        // order in both directions.
        match.us().tell(SE_StuffText, Payload().text(std::to_string(i)));
        // Chat is heard as its bytes in hex with a closing zero: for i = 12 that is 313200.
        said.push_back(toHex(asBytes(std::to_string(i))) + "00");
        match.step(5);
    }
    // Leaves time for events lost near the end to be sent again.
    match.run(10);
    EXPECT_EQ(System_Inventory::singleton->getItemCount(ItemType::Plank), 100);
    EXPECT_EQ(match.heard(CE_PlayerSay), said);
}

TEST(Connection, EndsAsTheServerOrThePlayerWishesAndLeavesNothingBehind) {
    Match match;
    match.tell(SE_SetLifeFunctionsEnabled, Payload().u8(1));
    match.tell(SE_SetGameZone, Payload().u8(1));
    match.tell(SE_SetGameZoneRadius, Payload().half(50).half(-1));
    // This reason is a command to the client and not a text for the player: it joins again by
    // itself and is playing within the second.
    match.server.disconnect(match.us(), "$reconnect$");
    match.run(1);
    ASSERT_TRUE(NetGame::isPlaying());
    EXPECT_EQ(NetGame::gameType, MultiGameType::ENDLESS_DM);
    // The zone goes on as the last server left it, until the next one says otherwise.
    EXPECT_LT(System_GameZone::gameZone->radius, 50);
    // Unlike the zone, the override of the life functions goes when the connection ends.
    EXPECT_FALSE(NetworkedGameSettings::bLifeFunctionsOverrideSet);

    match.server.disconnect(match.us(), "Closed for repairs");
    match.play("expect \"Closed for repairs\" 1");
    EXPECT_EQ(NetGame::gameType, MultiGameType::ENDLESS_DM);
    // The socket outlives the connection, so a later leave still says goodbye on it.
    match.server.log.clear();
    NetGame::onGoToMenu();
    match.step(3);
    // Leaving on purpose sends the goodbye twice, whereas the rejoin in the next test sends it
    // once.
    EXPECT_EQ(countSent(match.server, C2G::C2G_Disconnect), 2);

    match.play("online\nwait 0.5\nkey Escape 0.1");
    match.server.log.clear();
    match.play("tap \"MAIN MENU\"\nwait 0.2");
    EXPECT_EQ(countSent(match.server, C2G::C2G_Disconnect), 2);
    // Seven bytes of header and the four of the seed make 11.
    EXPECT_EQ(match.server.log.back().size(), 11U);
    EXPECT_EQ(Scenes::main().name(), "MainMenu");
}

TEST(Connection, JoinsAgainBeforeItsEventNumbersRunOut) {
    Match match;
    // The reference is used again after the rejoin, so it relies on the queue being restarted in
    // place and not replaced.
    NetEventsQueue& queue = NetGame::Singleton->eventsQueue;
    while (queue.lastQueued() < std::numeric_limits<std::int16_t>::max()) queue.addEvent_RequestRespawn();
    const int seed = match.us().seed;
    match.server.log.clear();
    match.run(2);
    EXPECT_EQ(countSent(match.server, C2G::C2G_Disconnect), 1);
    // A single client with a new seed means that the old connection was given up and a new one
    // made, rather than two held side by side.
    ASSERT_EQ(match.server.clients.size(), 1U);
    EXPECT_NE(match.us().seed, seed);
    EXPECT_TRUE(NetGame::isPlaying());
    EXPECT_LT(queue.lastQueued(), 100);
}

TEST(Connection, AnnouncesTheMapsVehiclesElevenAtATime) {
    Match match;
    for (int i = 0; i < 13; ++i)
        match.spawn(format("{{use: JeepSpawner, at: [{}, 30, 500], VehicleSpawner: {{bAlsoForMultiplayer: true}}}}",
                           630 + i * 4));
    const auto announced = [] {
        return std::ranges::count_if(Vehicle::allVehs, [](const Ref<Vehicle>& v) { return v->bSentNotifToServer; });
    };
    match.driver.waitUntil([&] { return announced() > 0; }, 6, "the first vehicles");
    // The first batch takes 11 of the 13. The other two must wait for the next one, which comes
    // more than 4.5 but at most 5.5 seconds later.
    EXPECT_EQ(announced(), 11);
    match.run(4.5f);
    EXPECT_EQ(announced(), 11);
    match.run(1);
    EXPECT_EQ(announced(), 13);
    EXPECT_EQ(match.heard(CE_MakeSureThatServerIsAwareAboutMapVehicle).size(), 13U);
}

TEST(RemotePlayers, FollowTheirRecords) {
    Match match;
    // This refers to an element of the server's list, so the test can move the player by writing
    // to it. It stays valid only while nothing is added to the list, and must not be used after
    // the clear at the end.
    PlayerRecord& record = match.server.extras.emplace_back(
        PlayerRecord{.playerID = 7, .position = Match::kCenter + Vec3(3, 0, 8), .health = 100});
    match.run(0.2f);
    const Ref<NetPlayer> puppet = NetGame::Singleton->findNetPlayer(7);
    ASSERT_TRUE(puppet);
    const auto behind = [&] { return distance(puppet->object()->position(), record.position); };
    EXPECT_LT(behind(), 0.1f);

    record.position.x += 6;
    match.run(0.3f);
    // Six metres are walked and not jumped, so after 0.3 seconds the puppet has started but not
    // arrived.
    EXPECT_TRUE(behind() > 2 && behind() < 5.5f) << behind();
    // More than 20 metres is too far to walk, so the puppet is put in place at once and is there
    // 0.2 seconds later.
    record.position.z += 20;
    // A record carries the weapon's index plus one, so index 0 travels as 1.
    record.weapon = WeaponManager::Singleton->getIndexForitemType(ItemType::WP_Shotgun) + 1;
    record.flags = PF_Crouched | PF_Aiming | PF_Zombies | PF_Reds;
    match.run(0.2f);
    EXPECT_LT(behind(), 0.1f);
    match.run(5);
    EXPECT_TRUE(puppet->ch->isCrouched() && puppet->ch->inp->bAim && puppet->ch->isZombie());
    EXPECT_EQ(puppet->ch->getCurWeaponItemType(), ItemType::WP_Shotgun);

    // The name is asked for once, however many records have named the player. The ID 7 is sent as
    // two bytes, the low one first.
    EXPECT_EQ(match.heard(CE_RequestClientName), Hexes{"0700"});
    match.tell(SE_NotifyAboutClientName, Payload().u16(7).text("Bob"));
    EXPECT_EQ(puppet->ch->getNickName(), "Bob");

    record.health = 0;
    match.run(1);
    EXPECT_FALSE(puppet->ch->isEnabled());
    // The right side is built in full before it is assigned, so it still reads the old position.
    // The flag and the health bring the same puppet back to life.
    record = {.playerID = 7, .position = record.position + Vec3(5, 0, 0), .flags = PF_Respawned, .health = 80};
    match.run(0.2f);
    EXPECT_TRUE(puppet->ch->isAlive());
    EXPECT_LT(behind(), 0.1f);

    match.server.extras.clear();
    match.run(0.2f);
    // The reference empties itself when its object is destroyed, so this shows that the puppet is
    // gone and not just unlisted.
    EXPECT_FALSE(puppet);
}

// Each new player is a whole character to build, and a server may name a new crowd in every state.
TEST(RemotePlayers, AreBuiltAFewAStateAndLetGoWhenTheyLeave) {
    Match match;
    const std::vector<Ref<NetPlayer>>& puppets = NetGame::Singleton->netPlayers;
    const std::size_t others = Character::chars.size();
    const auto crowd = [&](int firstID) {
        match.server.extras.clear();
        for (int id = firstID; id < firstID + 40; ++id) {
            // Forty IDs in a row fill a grid of 8 by 5 without sharing a place. ID 100 stands at x
            // = 100 % 8 = 4 and z = 6 + 12 % 5 = 8.
            match.server.extras.push_back(
                {.playerID = id, .position = Match::kCenter + Vec3(id % 8, 0, 6 + id / 8 % 5), .health = 100});
        }
    };
    crowd(100);
    ASSERT_TRUE(match.runUntil([&] { return !puppets.empty(); }, 1));
    // One state builds at most 8 puppets, so the crowd of 40 needs five states.
    EXPECT_EQ(puppets.size(), 8U);
    match.run(1);
    EXPECT_EQ(puppets.size(), 40U);

    std::size_t most = 0;
    const int statesBefore = NetGame::stat_totalSVPacketsReceived;
    for (int frame = 0; frame < 120; ++frame) {
        // The first ID grows by 40 a frame, so no crowd shares an ID with an earlier one and every
        // state names only new players.
        crowd(1000 + frame * 40);
        match.step();
        // Until a new state has come, the 40 puppets of the first crowd are still there and would
        // spoil the maximum.
        if (NetGame::stat_totalSVPacketsReceived > statesBefore) most = std::max(most, puppets.size());
    }
    EXPECT_EQ(most, 8U);
    match.server.extras.clear();
    match.run(0.3f);
    EXPECT_TRUE(puppets.empty());
    // Back at the count from before the crowds, so the characters went together with their
    // puppets.
    EXPECT_EQ(Character::chars.size(), others);
}

TEST(RemotePlayers, TakeTheirTurretAgainWithEveryRecord) {
    Match match;
    match.tell(SE_SpawnTurret, Payload().u16(12).u8(ItemType::WP_Turret1).u8(0).place(Match::kCenter + Vec3(4, 0, 4)));
    const Ref<Turret> turret = Turret::findByNetTurretID(12);
    ASSERT_TRUE(turret);
    PlayerRecord& record = match.server.extras.emplace_back(PlayerRecord{.playerID = 7,
                                                                         .position = Match::kCenter + Vec3(4, 0, 4),
                                                                         .flags = PF_InTurret,
                                                                         .health = 100,
                                                                         .turretID = 12});
    match.run(0.3f);
    const Ref<NetPlayer> puppet = NetGame::Singleton->findNetPlayer(7);
    ASSERT_TRUE(puppet);
    EXPECT_EQ(puppet->ch->usingTurret.get(), turret.get());

    // Whoever else has taken the gun, the next record gives it back to its gunner.
    turret->owner = nullptr;
    match.run(0.3f);
    EXPECT_EQ(turret->owner.get(), puppet->ch.get());

    // Clearing the flag is enough to leave the gun, though the record still names turret 12.
    record.flags = 0;
    match.run(0.3f);
    EXPECT_FALSE(puppet->ch->usingTurret);
}

// The fixed fields make the puppet before the flagged parts are read; what those cannot give stays as it was.
TEST(RemotePlayers, AreMadeByARecordCutShortInItsFlaggedParts) {
    Match match;
    match.tell(SE_SpawnTurret, Payload().u16(12).u8(ItemType::WP_Turret1).u8(0).place(Match::kCenter + Vec3(4, 0, 4)));
    // The bytes 3200 are the player's ID, 50 with the low byte first, which is looked up below.
    const Bytes cut = NetSecurity::Encode(3, fromHex("0000 0000 02 64 01  3200 000000000000 00 00 00 00200000 64  0c"));
    match.server.socket.send(match.us().peer, cut);
    Ref<NetPlayer> puppet;
    // Stops at the first frame that has the puppet, because the server's ordinary states do not
    // name player 50 and the next one would remove it.
    for (int frame = 0; frame < 30 && !puppet; ++frame) {
        match.step();
        puppet = NetGame::Singleton->findNetPlayer(50);
    }
    ASSERT_TRUE(puppet);
    EXPECT_FALSE(puppet->ch->usingTurret);
}

TEST(RemotePlayers, CatchUpFasterTheFurtherBehindTheyAre) {
    TestWorld world;
    const Ref<Character> body = world.spawn<Character>("{use: Brompels}");
    body->inp = body->object()->add<CharacterInput>();
    const Ref<NetPlayer> puppet = body->object()->add<NetPlayer>();
    puppet->ch = body;
    puppet->inp = body->inp;
    const float run = puppet->ch->runSpeed * 0.95f;
    const float sprint = puppet->ch->sprintSpeed * 0.95f;
    // Up to a metre behind, the puppet keeps to its base speed. The expected extras fit 1.5 m/s
    // for each metre beyond the first: 5 m gives 4 * 1.5 = 6, and 9.9 m gives 8.9 * 1.5 = 13.35.
    for (const auto& [behind, flags, perSecond] : {std::tuple{0.5f, 0U, run},
                                                   {5.f, 0U, run + 6},
                                                   {5.f, std::uint32_t{PF_Sprinting}, sprint + 6},
                                                   {9.9f, 0U, run + 13.35f}}) {
        puppet->object()->setPosition({0, 50, 0});
        puppet->tgPos = {behind, 50, 0};
        puppet->tgFlags = flags;
        // Set to something other than zero, so that the check below sees the step reset it.
        puppet->timeSinceDeltaBecameZero = 1;
        world.step();
        EXPECT_NEAR(puppet->object()->position().x, perSecond / 60, 0.01f) << behind;
        EXPECT_EQ(puppet->timeSinceDeltaBecameZero, 0) << behind;
    }
    // A jump is no step, so the puppet counts as standing still in that frame.
    puppet->object()->setPosition({0, 50, 0});
    // Ten metres is where walking ends: at 9.9 the puppet still ran, here it arrives in a single
    // frame.
    puppet->tgPos = {10, 50, 0};
    puppet->timeSinceDeltaBecameZero = 1;
    world.step();
    EXPECT_NEAR(puppet->object()->position().x, 10, 0.01f);
    EXPECT_GT(puppet->timeSinceDeltaBecameZero, 1);
}

TEST(RemotePlayers, AreHurtOnlyByTheServer) {
    Match match;
    const Vec3 place = Match::kCenter + Vec3(0, 0, 8);
    match.server.extras = {{.playerID = 7, .position = place, .health = 100}};
    match.play("wait 1\ngive WP_Revolver\ngive Ammo_9mm 20\nhold WP_Revolver");
    aimAt(match, place + kUp);
    match.play("tap Shoot");
    const Hexes hits = match.heard(CE_HitPlayer);
    ASSERT_EQ(hits.size(), 1U);
    // The event names the player hit, 7, and the weapon's damage in one byte. The client only
    // reports the hit, and the health stays at the record's 100.
    EXPECT_EQ(hits[0], format("0700{:02x}", match.player().curWeapon->damage));
    EXPECT_EQ(NetGame::Singleton->findNetPlayer(7)->ch->health, 100);
}

/// Another player, who knocks, may take his team and a place, and is then heard no more: just enough to be counted.
class Stranger {
public:
    // Knocks as soon as it is made. In this body the name server means the parameter, while the
    // other methods see the member, which holds only the port.
    Stranger(const host::GameServer& server, int seed) : server(server.socket.port()), seed(seed) {
        send(C2G::C2G_Connect, ByteWriter().i32(seed).u8(18).u8(0).u8(0).u8(1).bytes(asBytes("Stranger")).u8(0));
    }

    /// Takes its team and its place at once.
    void play(Vec3 place) {
        ByteWriter state;
        state.i32(seed).i16(0).u8(2).i16(1).u8(static_cast<int>(CE_RequestTeamAssign));
        // The place is written twice, first as the argument of the respawn event and then as the
        // position in the state itself.
        state.u8(static_cast<int>(CE_RequestRespawnAtPos)).f32(place.x).f32(place.y).f32(place.z);
        state.f32(place.x).f32(place.y).f32(place.z).u8(0).u8(0).u8(0).u32(0).u16(0);
        send(C2G::C2G_PlayerState, state);
    }
    void sayGoodbye() { send(C2G::C2G_Disconnect, ByteWriter().i32(seed)); }

private:
    void send(C2G type, const ByteWriter& body) { socket.send(server, NetSecurity::Encode(type, body)); }

    // Each stranger has a socket of its own, so the server sees it as a separate sender.
    host::DatagramPort socket;
    std::uint16_t server;
    int seed;
};

// The count of players left standing must not go on counting one who has gone, however he went, nor one who is still
// knocking and whom nobody sees.
TEST(Deathmatch, CountsOnlyThePlayersInTheMatch) {
    for (const bool saysGoodbye : {true, false}) {
        Match match;
        host::Deathmatch rules(match.server);
        Stranger stranger(match.server, 4242);
        // Never calls play, so it stays at its knock. The 2 expected below is thus our own player
        // and the other stranger.
        const Stranger knocking(match.server, 4343);
        match.run(0.5f);
        stranger.play(Match::kCenter);
        match.play("expect \"ALIVE 2\" 2");
        if (saysGoodbye) stranger.sayGoodbye();
        // After a goodbye the count falls at once. Without one the server waits out a minute of
        // silence first, hence the 65 seconds.
        match.play(saysGoodbye ? "expect \"ALIVE 1\" 2" : "expect \"ALIVE 1\" 65");
    }
}

// The game has static state, so the second client is another process, and both keep real time.
TEST(TwoClients, SeeChatWithAndKillEachOther) {
    Lobby game({.realtime = true});
    game.server.map = "Arena";
    host::Deathmatch rules(game.server);
    const Path script = Application::options.dataDir / "guest.play";
    ASSERT_FALSE(writeFile(script, asBytes("online\n"
                                           "expect \"Ahoy there\" 120\n"
                                           "tap ChatInput\n"
                                           "type \"Spare me\\n\"\n"
                                           "expect \"killed Unknown Player\" 120\n")));
    // The driver program is looked for beside the running test, so both must be built into the
    // same directory.
    const Path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skerry-drive";
    const std::string command =
        format("'{}' --realtime --config '{}' '{}'", drive.string(), Lobby::settingsFile().string(), script.string());
    // The command blocks until the guest ends, so it runs on a thread of its own. It is captured
    // by reference, which holds because the future waits for the thread before the string is
    // destroyed.
    auto guest = std::async(std::launch::async, [&] { return std::system(command.c_str()); });

    game.play("online");
    game.driver.waitUntil([] { return NetGame::Singleton->netPlayers.size() == 1; }, 120, "the guest");
    const Ref<Character> other = NetGame::Singleton->netPlayers[0]->ch;
    NetGame::OnLocalPlayerChatSay("Ahoy there");
    // The guest speaks only after it has read our greeting, so this line proves the chat both ways
    // before any shot is fired.
    game.play("expect \"Unknown Player: Spare me\" 120\ngive WP_HeavyMachineGun\nhold WP_HeavyMachineGun");

    const Vec3 place = other->object()->position();
    PlayerCharacter::Singleton->setPlayerPosition(place + other->object()->forward() * 2.f);
    aimAt(game, place + kUp);
    game.play("finger 1 down Shoot\nexpect \"killed Unknown Player\" 60");
    // Asks without waiting, so that this process goes on stepping its client and server while the
    // guest finishes.
    game.driver.waitUntil([&] { return guest.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 120,
                          "the guest to leave");
    // Zero means that the guest's script ran to its end, including its own sight of the kill.
    EXPECT_EQ(guest.get(), 0);
    // A program that ends says no goodbye, so the server gives the guest up after a minute of silence.
    game.driver.waitUntil([&] { return !other; }, 75, "its puppet to go");
}

}  // namespace
}  // namespace skerry::game
