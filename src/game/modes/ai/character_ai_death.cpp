/*
 * Winds up a bot at its death and decides what it leaves on the ground. onCharacterDeath first
 * releases camp spots, targets and the navigation agent and informs the leader, then builds a Loot
 * for the pickups. Loot holds references to the bot and its body, so it must not outlive that
 * call. The weapon is dropped first, and the other supplies follow depending on distance, mode,
 * killer and chance.
 */
#include <array>

#include "engine/navigation/nav_agent.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_base.h"
#include "game/player/weapons/weapon_manager.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

/// What one dead bot leaves behind. The support follower, who was paid for, is the most generous.
class Loot {
public:
    explicit Loot(CharacterAI& bot) : bot(bot), body(*bot.ch), lifetime(lifetimeFor(bot)) {}

    /// Also for empty hands: no pickup comes of it, but the dead still use up a pickup number.
    void dropWeapon() const { drop(body.getCurWeaponItemType(), body.getCurWewaponMaxClipCount(), body.getEyes()); }

    /// The beach would drown in pickups if the distant dead dropped everything.
    bool isWorthMore() const {
        const auto camera = cameraPosition();
        if (!camera) return true;
        constexpr float kNearSquared = 400;
        constexpr float kFarSquared = 1000;
        const float distance2 = distanceSquared(*camera, body.object()->position());
        // Nearer than 20 units, or in any mode but DefendBeach, the answer is yes. On the beach a
        // body 30 units away (900) still gets a draw, while one 35 units away (1225) gets none.
        if (distance2 < kNearSquared || !GameMode_Base::isMode(DefendBeach)) return true;
        return distance2 < kFarSquared && Random::range(0, 10) < 6;
    }

    void dropSupplies(const Character* killer) const {
        // Empties the hand, so dropWeapon must have run before: it reads type and clip size from
        // the current weapon.
        body.immediatelyRemoveNextOrCurWeapon();
        releaseHelmet();
        dropAmmunition();
        if (bot.isQueen()) {
            spawnDroppedGoldbar();
            spawnDroppedGoldbar();
        }
        if (GameMode_Base::isMode(BaseBuilding)) spawnDroppedWood();
        // The reward is for a player whom this bot would itself have attacked, so killing a
        // friendly bot earns nothing extra.
        if (killer && killer->myPC && bot.shouldAttackOther(killer)) rewardPlayer(*killer);
        if (GameMode_Base::isMode(Arena) && Random::range(0, 10) > 8) spawnRandomMedkitOrBandage();
        if (bot.isQueen()) {
            for (int i = 0; i < 3; ++i) spawnRandomMedkitOrBandage();
        }
        if (!GameMode_Base::isMode(TankAttack) || Random::range(0, 100) <= 10) dropExtras();
    }

private:
    static float lifetimeFor(const CharacterAI& bot) {
        // A queen's loot lasts 1000 seconds longer: 1030 in DefendBeach or TankAttack, 1300
        // elsewhere.
        return (GameMode_Base::isAnyMode({DefendBeach, TankAttack}) ? 30.f : 300.f) + (bot.isQueen() ? 1000.f : 0.f);
    }

    void drop(ItemType type, int count, Vec3 place) const {
        // Taken before the manager is looked for, so the counter moves on even when there is
        // nobody to create the pickup.
        const int netId = ItemPickup::getAndIncreaseNetItemCounter();
        if (ItemManager::Singleton) {
            ItemManager::Singleton->instantiateItemPickupAndSetupPhysics(type, place, count, netId, lifetime);
        }
    }

    void scatter(ItemType type, int count = 1) const {
        // The random offset is at most as long as the upward one, so an item starts at eye height
        // or above, never more than half a unit from the eyes.
        drop(type, count, body.getEyes() + (kUp + Random::inUnitSphere()) * 0.25f);
    }

    void releaseHelmet() const {
        const Ref<Object> helmet = body.ca ? body.ca->curHelmet : nullptr;
        // The worn helmet already carries a pickup that is switched on here, so no new item is
        // created and no pickup number used.
        if (const auto pickup = helmet ? helmet->get<ItemPickup>() : nullptr) pickup->setEnabled(true);
    }

    void dropAmmunition() const {
        const bool bulletsAreUseless = WeaponManager::isOnlyBazookaGame() || WeaponManager::isOnlyFlamerGame();
        if (bulletsAreUseless && !bot.isQueen()) return;
        const int chance = GameMode_Base::isMode(TankAttack) ? 20 : GameMode_Base::isMode(Arena) ? 95 : 75;
        // A queen's chance is five times as high, which makes 100 even from the lowest value, 20.
        // The amount is a multiple of 25: a draw of 4 gives 100 rounds.
        if (percentChance(bot.isQueen() ? 5 * chance : chance)) scatter(ItemType::Ammo_9mm, Random::range(3, 7) * 25);
    }

    void spawnDroppedGoldbar() const { scatter(ItemType::GoldBar); }
    void spawnDroppedWood() const { scatter(ItemType::Plank); }

    void spawnRandomMedkitOrBandage() const {
        const ItemType type = Random::range(0, 10) < 6 ? ItemType::FirstAidKit : ItemType::Bandage;
        scatter(type, Random::range(1, 3));
    }

    void rewardPlayer(const Character& player) const {
        // The weaker the player, the likelier the help: at 20 health the chance is 75, at 40 it is
        // 50, and from 50 upward it is 25.
        if (percentChance(player.health < 25 ? 75 : player.health < 50 ? 50 : 25)) spawnRandomMedkitOrBandage();
        if (percentChance(GameMode_Base::isAnyMode({TankAttack, Arena, DefendBeach}) ? 40 : 75)) spawnDroppedGoldbar();
    }

    void dropExtras() const {
        constexpr std::array kExtras{ItemType::Ammo_9mm, ItemType::Bandage, ItemType::FirstAidKit, ItemType::Pills};
        if (Random::range(0, 100) < 76) return;
        // The smallest number of extras also sets the upper bound of the draw, three times as
        // high: 3 and 9 for a queen, 2 and 6 in MazeGame, 1 and 3 otherwise.
        const int least = bot.isQueen() ? 3 : GameMode_Base::isMode(MazeGame) ? 2 : 1;
        for (int left = Random::range(least, 3 * least); left > 0; --left) {
            const ItemType type = Random::pick(kExtras);
            scatter(type, type == ItemType::Ammo_9mm ? Random::range(2, 5) * 30 : 1);
        }
    }

    CharacterAI& bot;
    Character& body;
    float lifetime;  ///< Seconds.
};

}  // namespace

// Releases what others could still see as belonging to this bot before any loot is made, so the
// early return for DropOutGame skips the loot but none of the release.
void CharacterAI::onCharacterDeath(Character* killer) {
    // Also a spot that it set out from and never came back to: a bot keeps its reservation until it dies.
    for (const auto& spot : AI_CampSpot::allCampSpots) {
        if (spot && spot->owner == this) spot->owner = nullptr;
    }
    target = nullptr;
    target_campSpot = nullptr;
    // Holds back the first check of updateAutoRagdollRemoval for five seconds; after that it
    // checks once a second.
    timeUntilNextRagdollCheck = 5;
    if (agent) {
        // The stop flag is set just for an agent that stands on the mesh, whereas disabling and
        // destroying happen in either case.
        if (agent->isOnMesh()) agent->isStopped = true;
        agent->setEnabled(false);
        agent->destroy();
    } else {
        Log::info("onCharacterDeath: [{}] agent is null", object()->name);
    }
    notifyLeaderAboutHealthChange();

    if (GameMode_Base::isMode(DropOutGame)) {
        // The weapon vanishes without a pickup, and since no Loot is built, nothing else is
        // dropped either.
        ch->immediatelyRemoveNextOrCurWeapon();
        return;
    }
    // A body left too far away to be looted keeps its gun in hand.
    const Loot loot(*this);
    // Must stay ahead of dropSupplies, which takes the weapon out of the hand.
    loot.dropWeapon();
    if (loot.isWorthMore()) loot.dropSupplies(killer);
}

}  // namespace skerry::game
