/*
 * Runs matches of different game types and checks what the type decides: names over other players,
 * the kit after a respawn, whether a gun fires; and also what fire does to a remote player. A test
 * changes the server's players or plays scripted commands, lets the match run, then reads the
 * local game's state.
 */
#include "engine/render/world_text.h"
#include "game/items/system_inventory.h"
#include "game/net/connection/net_player.h"
#include "game/net/match.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon_manager.h"

namespace skerry::game {
namespace {

/// Puts a remote player 8 m north of the middle.
Character& addRemotePlayer(Match& match) {
    match.server.extras = {{.playerID = 7, .position = Match::kCenter + Vec3(0, 0, 8), .health = 100}};
    // The remote player can be looked up only once the match has run and the server's entry has
    // reached the client.
    match.run(1);
    return *NetGame::Singleton->findNetPlayer(7)->ch;
}

bool showsName(const Character& ch) {
    return ch.getInChildren<WorldText>() != nullptr;
}

TEST(CharacterOnline, ADeathmatchHidesNamesAndRespawnsWithTenClipsForOneGun) {
    Match match(MultiGameType::ENDLESS_DM);
    EXPECT_FALSE(showsName(addRemotePlayer(match)));

    // The planks must be gone afterwards: a respawn replaces the inventory instead of adding to
    // it.
    match.play("give Plank 5");
    Match::player().handleRespawn(false, false);
    const std::vector<SlotPtr>& slots = System_Inventory::singleton->slots;
    ASSERT_FALSE(slots.empty());
    const Ref<Weapon> gun = WeaponManager::Singleton->getWeaponDefForItemType(slots.front()->type);
    ASSERT_TRUE(gun);
    EXPECT_EQ(slots.front()->count, gun->maxClip);
    EXPECT_EQ(System_Inventory::singleton->getItemCount(gun->ammoType), 10 * gun->maxClip);
    EXPECT_EQ(System_Inventory::singleton->getItemCount(ItemType::Plank), 0);
}

TEST(CharacterOnline, APeacefulServerShowsNamesAndLetsNobodyFire) {
    Match match(MultiGameType::NOFIGHTING);
    EXPECT_TRUE(showsName(addRemotePlayer(match)));
    EXPECT_FALSE(showsName(Match::player()));

    match.play("give WP_Revolver\nhold WP_Revolver\nwait 2\ntap Shoot");
    // A shot would have left the clip short by a round.
    EXPECT_TRUE(PlayerCharacter::Singleton->isClipFull());
}

TEST(CharacterOnline, FlamesOnARemotePlayerGoOutAndCostNothing) {
    Match match;
    Character& other = addRemotePlayer(match);
    Match::player().doFlamerRay(other.object()->position() + Vec3(0, 1.1f, -3), kForward);
    ASSERT_TRUE(other.isBurning());
    match.run(2.1f);
    EXPECT_FALSE(other.isBurning());
    EXPECT_EQ(other.health, 100);
}

}  // namespace
}  // namespace skerry::game
