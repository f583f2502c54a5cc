/*
 * Carries out the extras bought in the shop window. OnExtraBought passes the id to perform, which
 * looks first among the parcels of items and then among the services, such as spawning bots or
 * timed powers. Either way an Outcome comes back: its message, if not empty, is shown to the
 * player, and its flag becomes Allow or Disallow. The ids are plain strings that have to match,
 * letter for letter, those of the rows set up in player_extras_list.cpp.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/building/buyable_extras.h"
#include "game/characters/character.h"
#include "game/core/edition.h"
#include "game/core/system_main.h"
#include "game/items/system_inventory.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mapobjects/spawn_zones.h"
#include "game/modes/raids/air_drop_manager.h"
#include "game/modes/raids/enemy_boat.h"
#include "game/modes/round/game_mode_br.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/system_time_of_day.h"

namespace skerry::game {
namespace {

using enum ItemType;

constexpr const char* kWentWrong = "Something went wrong!";
// Shared by flying, invisibility, speed and jumping. Their messages spell out one minute as fixed
// text, so a new value here needs new wording there.
constexpr float kSuperModeSeconds = 60;

/// How an extra turned out, and what the player is told. One that failed costs nothing.
struct Outcome {
    bool done = true;
    // Left empty, nothing is shown to the player.
    std::string message;
};

// Success, silent unless a message is given.
Outcome done(std::string message = "") {
    return {true, std::move(message)};
}

// Failure, with a general message by default. Pass an empty string to refuse without a word.
Outcome failed(std::string message = kWentWrong) {
    return {false, std::move(message)};
}

// Goods handed over together for one purchase. This list alone decides what the player receives;
// the price comes from the shop row with the same id.
struct Parcel {
    std::string_view id;
    std::vector<ItemStack> items;
    std::string name;  ///< As it reads after "You have received ".
};

// The list is built anew on each call. perform takes the first parcel whose id matches, so a
// second one with the same id would never be reached.
std::vector<Parcel> parcels() {
    return {
        {"give_akm", {{WP_Ak47, 30}, {Ammo_9mm, 300}}, "the AKM"},
        {"give_gkm", {{WP_G36, 30}, {Ammo_9mm, 300}}, "the GKM"},
        {"give_enfield", {{WP_Enfield, 8}, {Ammo_9mm, 300}}, "the Rifle"},
        {"give_machinegun", {{WP_HeavyMachineGun, 100}, {Ammo_9mm, 300}}, "heavy machinegun and lot's of ammo"},
        {"give_bazooka", {{WP_Bazooka, 1}, {Ammo_Rocket, 50}}, "the bazooka"},
        {"give_flamer", {{WP_Flamer, 100}, {Ammo_Flamer, 1000}}, "the flamethrower"},
        {"give_shotgun", {{WP_Shotgun, 8}, {Ammo_Shotgun, 100}}, "the shotgun"},
        {"give_sniper", {{WP_Sniper, 1}, {Ammo_9mm, 100}}, "the sniper rifle"},
        {"give_pistol", {{WP_Makarov, 8}, {Ammo_9mm, 300}}, "the Pistol"},
        {"give_revolver", {{WP_Revolver, 8}, {Ammo_9mm, 300}}, "the Revolver"},
        {"give_bomb", {{Bomb, 1}}, "bomb"},
        {"give_medkits", {{FirstAidKit, 5}, {Bandage, 5}}, "5 first aid kits"},

        {"give_hammer", {{Hammer, 1}}, "the Hammer"},
        {"give_wrench", {{WP_Wrench, 1}}, "the Wrench"},
        {"give_axe", {{Axe, 1}}, "the Axe"},
        {"give_fishingRod", {{FishingRod, 1}}, "the Fishing Rod"},
        {"give_emptyMug", {{EmptyMug, 10}}, "the empty mug"},
        {"give_10potato", {{Potato, 10}}, "the Potatoes"},
        {"give_10fish", {{Fish, 10}}, "the Fishes"},

        {"give_wood", {{Plank, 10}}, "10 Wood"},
        {"give_scrap", {{Scrap, 10}}, "10 Metal"},
        {"give_rope", {{Rope, 10}}, "10 Rope"},
        {"give_stone", {{Stone, 10}}, "10 Stone"},
        {"get_wood", {{Plank, 10}}, "10 wood"},

        {"give_Helmet_Spartan", {{Helmet_Spartan, 1}}, "the Spartan Helmet"},
        {"give_Helmet_Barbute", {{Helmet_Barbute, 1}}, "the Barbute Helmet"},
        {"give_Helmet_M88", {{Helmet_M88, 1}}, "the Assault Helmet"},
        {"give_Helmet_Bust", {{Helmet_Bust, 1}}, "the Bust Helmet"},
        {"give_Helmet_RX7GP", {{Helmet_rx7gp, 1}}, "the Biker Helmet"},
        {"give_Helmet_Stanhelm", {{Helmet_Stanhelm, 1}}, "the War Helmet"},
    };
}

Outcome deliver(const Parcel& parcel) {
    // Obvious fault: taking the gold for goods the inventory refuses would report a loss as received.
    if (!System_Inventory::singleton->addItems(parcel.items)) return failed(System_Inventory::kNoRoomMessage);
    // For "give_akm" this reads "You have received the AKM!", which is why the names carry their
    // own article where they need one.
    return done(format("You have received {}!", parcel.name));
}

Vec3 aheadOf(const PlayerCharacter& player, float metres) {
    const Object& body = *player.object();
    return body.position() + body.forward() * metres + body.up() * 2.f;
}

// Obvious fault: a bot that could not be made would be paid for and announced all the same; it fails instead.

Outcome spawnFriend(PlayerCharacter& player, ItemType weapon) {
    // The distance is random, so bots bought one after another seldom start on the same point.
    const bool came =
        AIManager::spawnAI(aheadOf(player, Random::range(0.5f, 2.f)), player.getSpawnFriendTeam(), weapon);
    return came ? done("You have spawned new friend!") : failed();
}

Outcome spawnEnemy(PlayerCharacter& player, ItemType weapon) {
    const bool came = AIManager::spawnAI(aheadOf(player, Random::range(0.5f, 2.f)), player.getSpawnEnemyTeam(), weapon);
    return came ? done("You have spawned new enemy!") : failed();
}

// The team is fixed whatever side the player is on, and the distance is greater than for the other
// bots: 3.5 to 6 metres instead of 0.5 to 2.
Outcome spawnZombie(PlayerCharacter& player) {
    const bool came = AIManager::spawnAI(aheadOf(player, Random::range(3.5f, 6.f)), AITeam::Zombies);
    return came ? done("You have spawned the Zombie!") : failed();
}

// The bot starts at a random parachuting spawn instead of near the player. Success is silent; a
// failed spawn shows the general message.
Outcome callParatrooper(PlayerCharacter& player) {
    const Vec3 sky = ParachutingSpawnZone::getRandomSpawnInAnyZone();
    return AIManager::spawnAI(sky, player.getSpawnFriendTeam(), None, CharacterType::Brompels, true) ? done()
                                                                                                     : failed();
}

Outcome callSupport(PlayerCharacter& player) {
    const std::string name = PlayerCharacter::getQueenName();
    // Any follower at all blocks the purchase, not just an earlier one of this kind.
    if (!player.ch->followers.empty()) return failed(format("You can't have two {}s at once.", name));
    // Joins the player's own team directly. getSpawnFriendTeam would put the support of a zombie
    // player among the Survivors.
    const auto support =
        AIManager::spawnAI(aheadOf(player, 0.75f), player.ch->team, WP_HeavyMachineGun, CharacterType::Queen);
    // Obvious fault: a follower who did not come would be paid for, counted and announced; it fails instead.
    if (!support) return failed();

    const bool heavyFighting = GameMode_Base::isAnyMode({AIGameMode::TankAttack, AIGameMode::DefendBeach});
    // In the two modes with heavy fighting the support gets three times the usual health.
    support->get<Character>()->setupHealth(heavyFighting ? 3000 : 1000);
    if (isEdition(1, 10, 12)) support->object()->setLocalScale(Vec3(2));
    support->setLeader(player.ch);
    support->accuracyMultiplier = 8;
    // Reached only once the support exists, so refused or failed purchases do not count in the
    // statistic.
    System_Main::IncreaseStat(StatCode::QueensSummoned, 1);
    return done(format("You have spawned the {}!", name));
}

// Obvious fault: a drop or raid that did not come would be paid for all the same; it fails instead.
Outcome callSupplyDrop(PlayerCharacter&) {
    if (!System_AirDrop::airDropMgr) return failed();
    // A drop the manager turns down is refused without a message, while a missing manager gives
    // the general one.
    return System_AirDrop::airDropMgr->doAirDropForPlayer() ? done() : failed("");
}

// Needs GameMode_BR::Singleton to be set. The row for it is offered only offline in raft-style
// games.
Outcome callEnemyBoat(PlayerCharacter&) {
    GameMode_BR::Singleton->forceNextAttackBoat();
    return done("Enemy boat will arrive soon!");
}

Outcome callEnemyParatrooper(PlayerCharacter&) {
    // Here true is taken as failure, the reverse of the spawn and drop calls above.
    return GameMode_BR::doNextAttackOnRaft_enemyPara() ? failed() : done();
}

// Removes the enemies already present, then holds back new attacks. The service table passes 60 or
// 600 seconds, matching the 1 and 10 minutes in the row titles.
Outcome callATruce(PlayerCharacter& player, float seconds) {
    player.removeAllEnemies();
    GameMode_BR::disableAttacksForSeconds(seconds);
    return done();
}

Outcome removeEnemies(PlayerCharacter& player) {
    player.removeAllEnemies();
    return done("All enemies removed!");
}

// Shows its own notification and returns an empty message, so OnExtraBought adds no second one.
// The rows for it are listed only where System_TimeOfDay exists.
Outcome setHour(float hour, std::string_view timeOfDay) {
    if (!System_TimeOfDay::singleton) return done();
    System_UINotification::SafeShow(format("You have changed time to {}!", timeOfDay));
    if (const Ref<DaySky> sky = System_TimeOfDay::sky()) sky->hour = hour;
    return done();
}

Outcome heal(PlayerCharacter& player) {
    player.ch->addHealth(100);
    return done("You have healed yourself!");
}

Outcome repairTank(PlayerCharacter& player) {
    return done(player.repairLastUsedVehicle() ? kWentWrong : "You have repaired the tank!");
}

Outcome fly(PlayerCharacter& player) {
    player.ch->enableFlyingMode(kSuperModeSeconds);
    return done("Now you can fly for 1 minutes!");
}

Outcome vanish(PlayerCharacter& player) {
    player.ch->enableInvisibleMode(kSuperModeSeconds);
    player.ch->SetTransparencyMode(true);
    return done("Now you are magically invisible! No one can see you for 1 minute.");
}

Outcome runFast(PlayerCharacter& player) {
    player.ch->enableSuperSpeedMode(kSuperModeSeconds);
    return done("Now you are as fast as lighting for 1 minute!");
}

Outcome jumpHigh(PlayerCharacter& player) {
    player.ch->enableSuperJumpMode(kSuperModeSeconds);
    return done("Now you can jump high for 1 minute!");
}

// An extra that acts instead of handing over items. A plain function pointer keeps the table
// constexpr, so a lambda used here must not capture anything; whatever it needs comes through the
// player.
struct Service {
    std::string_view id;
    Outcome (*perform)(PlayerCharacter& player);
};

// The small lambdas fix the extra argument of a shared function, such as the weapon or the number
// of seconds.
constexpr Service kServices[] = {
    {"heal_player", heal},
    {"repair_tank", repairTank},
    {"set_day", [](auto&) { return setHour(6, "day"); }},
    {"set_night", [](auto&) { return setHour(19, "night"); }},
    {"enable_flying_mode", fly},
    {"enable_invisible_mode", vanish},
    {"enable_speed_mode", runFast},
    {"enable_jump_mode", jumpHigh},

    {"summon_queen", callSupport},
    {"spawn_supplydrop", callSupplyDrop},
    {"spawn_para_friend", callParatrooper},
    {"spawn_friend", [](auto& player) { return spawnFriend(player, None); }},
    {"spawn_friend_bazooka", [](auto& player) { return spawnFriend(player, WP_Bazooka); }},
    {"spawn_friend_flamer", [](auto& player) { return spawnFriend(player, WP_Flamer); }},

    {"spawn_enemy", [](auto& player) { return spawnEnemy(player, None); }},
    {"spawn_enemy_bazooka", [](auto& player) { return spawnEnemy(player, WP_Bazooka); }},
    {"spawn_enemy_flamer", [](auto& player) { return spawnEnemy(player, WP_Flamer); }},
    {"spawn_ebola_virus", spawnZombie},
    {"spawn_enemy_boat", callEnemyBoat},
    {"spawn_para_enemy", callEnemyParatrooper},
    {"remove_all_enemies", removeEnemies},
    {"disable_attacks", [](auto& player) { return callATruce(player, 60); }},
    {"disable_attacks10", [](auto& player) { return callATruce(player, 600); }},
};

// Parcels are searched before services, so a parcel would hide a service with the same id. An id
// found in neither counts as done with no message, and the purchase is allowed.
Outcome perform(std::string_view id, PlayerCharacter& player) {
    for (const Parcel& parcel : parcels()) {
        if (parcel.id == id) return deliver(parcel);
    }
    const Service* service = std::ranges::find(kServices, id, &Service::id);
    return service == std::end(kServices) ? done() : service->perform(player);
}

}  // namespace

// The extra is carried out before the answer is given, so Allow means that the work has already
// been reported as done.
BuyableExtrasBuyResult PlayerCharacter::OnExtraBought(const BuyableExtras& e) {
    const Outcome outcome = perform(e.id, *this);
    if (!outcome.message.empty()) System_UINotification::SafeShow(outcome.message);
    return outcome.done ? BuyableExtrasBuyResult::Allow : BuyableExtrasBuyResult::Disallow;
}

// Everyone outside the player's team goes, whether hostile or not. Boats are no characters and
// need their own call. Respawning in the base game uses this too.
void PlayerCharacter::removeAllEnemies() {
    Character::removeAllCharactersExceptTeam(ch->team);
    if (EnemyBoatsManager::Singleton) EnemyBoatsManager::removeAllBoats();
}

// A zombie player's friends are Survivors; for everyone else they share the player's team.
AITeam PlayerCharacter::getSpawnFriendTeam() const {
    return ch->isZombie() ? AITeam::Survivors : ch->team;
}

// Only a player on Reds faces Blues. Every other team, Survivors and Zombies included, gets Reds
// as its enemy.
AITeam PlayerCharacter::getSpawnEnemyTeam() const {
    return ch->team == AITeam::Reds ? AITeam::Blues : AITeam::Reds;
}

bool PlayerCharacter::repairLastUsedVehicle() {
    // A missing character counts as a failure, and so answers true.
    return !ch || ch->repairLastUsedVehicle();
}

void PlayerCharacter::refreshQueenHealth() {
    ch->refreshSpecialConditionsText();
}

}  // namespace skerry::game
