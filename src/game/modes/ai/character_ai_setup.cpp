/*
 * Equips a bot when it enters the game and clears up after it. onCreate gives it a number and
 * finds its body; onStart then collects the other components, dresses it, chooses its senses and
 * arms it, in an order where later steps build on earlier ones. onDestroy removes the objects that
 * belong to the bot but are separate from it. makeSureThatAIHasWeapon is also called again during
 * play, so it must be harmless to repeat.
 */
#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_input.h"
#include "game/characters/character_names.h"
#include "game/core/interaction/system_interaction.h"
#include "game/core/system_main.h"
#include "game/items/item_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_base.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon_looks.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/vehicle_spawner.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

// The comparison includes this value, so the 25 draws from 0 to 24 give a helmet.
constexpr int kHighestHelmetDraw = 24;  ///< Of a hundred.
constexpr int kBoatFriendColors = 15;
constexpr std::array kCoopFriendColors{Color::red, Color::green, Color::blue, Color{1, 0.9215686f, 0.0156863f}};

/// Random garments and skin, each garment in a colour from `nextColor`.
template <class ColorSource>
void wearRandomOutfit(CharacterClothes* clothes, ColorSource nextColor) {
    // A body without clothes to change keeps its looks.
    if (!clothes) return;
    clothes->setShirt(clothes->getRandomShirtIndex());
    clothes->setLegs(clothes->getRandomLegsIndex());
    clothes->setShoes(clothes->getRandomShoesIndex());
    // The source is asked once per garment, so a random one can give three different colours and a
    // fixed one gives a uniform.
    clothes->setShirtColor(nextColor());
    clothes->setLegsColor(nextColor());
    clothes->setShoesColor(nextColor());
    clothes->SetSkinColor(System_Main::GetRandomSkinColorForNormalPeople());
}

bool mayMeetVehicles() {
    return GameMode_Base::isAnyMode({TankAttack, Arena}) || CharacterAI::isThereAnyVehicleSpawner();
}

}  // namespace

void CharacterAI::onCreate() {
    myUniqueID = nextAIUniqueID++;
    // Obvious fault: a tank's brain skips its set-up, yet the hostility test of its shots and hits reads its body's
    // team; without the body it would read nothing.
    ch = get<Character>();
    if (ch) ch->myAI = this;
}

void CharacterAI::onStart() {
    if (myVeh) return;
    // Works with the ch found in onCreate, as the queen test and the team's name both need the
    // body.
    chooseNameAndHearing();
    target_dummy = Object::create("target_dummy");
    ch = get<Character>();
    ci = get<CharacterInput>();
    cc = get<CharacterClothes>();
    ch->myAI = this;
    System_Interaction::RegisterInteraction(this);

    // Comes before the zombie and team skins, so those are applied on top of the random outfit and
    // not the other way round.
    dress();
    chooseFieldOfView();
    ch->setZombieSkinIfNeeded();
    ch->setupSkinForTeamIfRequired();
    putOnHelmet();
    notifyLeaderAboutHealthChange();
    if (mayMeetVehicles()) addBodyForVehicles();
    object()->setLayer(Layers::named("Bot"));
    object()->setLocalPose(kZero, kNoRotation);
    // Zombies start without a weapon here; a zombie queen can still receive one from a later look.
    if (!ch->isZombie()) makeSureThatAIHasWeapon();
    if (GameMode_Base::isMode(CoopZombies)) {
        setMyLeaderToPlayerIfSameTeam();
        // Runs after dress, so the coop colours replace the random ones.
        CoopFriendAISetup::setupCoopFriendAI(*this);
    }
    if (isUnderwaterEdition()) {
        enableFlyingMode();
        callAfter(0.5f, &CharacterAI::forceAlwaysSwimmingMode);
    }
}

void CharacterAI::onDestroy() {
    if (agent) agent->setEnabled(false);
    // The carrier is an object of its own and would stay behind if the bot alone were destroyed.
    if (carrier) {
        carrier->setActive(false);
        carrier->destroy();
    }
    // Nothing else would ever take the aiming mark away.
    if (target_dummy) target_dummy->destroy();
    // This also covers a bot that was removed by an order and did not die, so its leader does not
    // keep counting on it.
    if (myLeader) myLeader->onFollowerDeath(this);
    System_Interaction::UnregisterInteraction(this);
}

void CharacterAI::chooseNameAndHearing() {
    nickName = isQueen() ? PlayerCharacter::getQueenName() : CharacterNames::getRandomNameAnyStyle();
    object()->name = format("AI_{}_{}", nameOf(ch->team), nickName);

    hearingScale = drawHearingScale();
}

float CharacterAI::drawHearingScale() {
    // A draw above 5 gives the fixed low value 0.1, any other a value between 0.1 and 1. In
    // MazeGame a second draw of 4 or more turns the result into 0.
    const float hearing = Random::range(0, 10) > 5 ? 0.1f : Random::range(0.1f, 1.f);
    return GameMode_Base::isMode(MazeGame) && Random::range(0, 10) >= 4 ? 0 : hearing;
}

float CharacterAI::drawFieldOfView() const {
    if (GameMode_Base::isMode(TankAttack)) return 360;
    if (GameMode_Base::isMode(DefendBeach)) return Random::range(0, 10) > 7 ? 180 : 360;
    return fieldOfView;
}

void CharacterAI::chooseFieldOfView() {
    fieldOfView = drawFieldOfView();
    // Half the field, in radians, as a cosine for canSee_noRay: 180 degrees gives 0, the whole
    // front half. It must be worked out again whenever fieldOfView changes.
    fieldOfViewDot = std::cos(fieldOfView * 0.017453292f * 0.5f);
}

void CharacterAI::dress() {
    if (GameMode_Base::isMode(OceanSurvival)) {
        ch->team == AITeam::Reds ? setupClothesForBoatFriend() : setupClothesForBoatEnemy();
    } else if (!GameMode_Base::isAnyMode({TeamDeathMatch, DefendBeach})) {
        wearRandomOutfit(cc, getRandomColor);
    }
}

void CharacterAI::putOnHelmet() {
    if (isQueen()) return;
    const bool helmetsFit = !isEdition(6) && HelmetsConfig::areHelmetsEnabled();
    if (Random::range(0, 100) <= kHighestHelmetDraw && helmetsFit)
        ch->ca->setHelmet(ItemManager::getRandomHelmetType());
}

Color CharacterAI::getRandomColor() {
    return System_Main::ClothColorIdToColor(Random::range(0, System_Main::clothColorNum));
}

void CharacterAI::setupClothesForBoatFriend() {
    wearRandomOutfit(cc, [] { return System_Main::ClothColorIdToColor(Random::range(0, kBoatFriendColors)); });
}

void CharacterAI::setupClothesForBoatEnemy() {
    wearRandomOutfit(cc, [] { return Color::black; });
}

void CoopFriendAISetup::setupCoopFriendAI(CharacterAI& ai) {
    // A negative index would become a huge number in this conversion and fail the size test. So
    // does the index 4, one past the last colour, and that bot keeps its earlier outfit.
    const auto index = static_cast<std::size_t>(Character::findIndexInTeamExceptPlayer(ai.ch));
    if (index < kCoopFriendColors.size()) wearRandomOutfit(ai.cc, [index] { return kCoopFriendColors[index]; });
}

bool CharacterAI::isThereAnyVehicleSpawner() {
    return findComponent<VehicleSpawner>();
}

void CharacterAI::addBodyForVehicles() {
    const auto sphere = object()->add<SphereCollider>();
    // Collider sizes are in local units, so dividing by the scale keeps them constant in the
    // world. At scale 2 the radius becomes 0.25, which is again half a unit.
    const float scale = object()->worldScale().y;
    sphere->setCenter(kUp / scale);
    sphere->setRadius(0.5f / scale);
    // Kinematic, so the bot goes on being moved by code and is not pushed about by the physics.
    object()->getOrAdd<Rigidbody>()->setKinematic(true);
}

bool CharacterAI::isQueen() const {
    return ch->isQueen();
}

void CharacterAI::makeSureThatAIHasWeapon() {
    // A weapon that is still on its way counts as well; without that, repeated calls would create
    // another one before the first is in hand.
    const bool isArmed = ch->curWeapon || ch->nextWeapon;
    if (ch->isZombie() && !isQueen()) {
        // Also disarms a body that has become a zombie while it held a gun.
        if (isArmed) ch->immediatelyRemoveNextOrCurWeapon();
        return;
    }
    const Ref<WeaponManager> weapons = WeaponManager::Singleton;
    if (isArmed || !weapons) return;
    const int id =
        wantedWeapon == ItemType::None ? weapons->getRandomGunId() : weapons->getIndexForitemType(wantedWeapon);
    ch->setNextWeapon(weapons->instanceWeaponForId(id));
}

void CharacterAI::setMyLeaderToPlayerIfSameTeam() {
    // On another team, or without a local player, the leader stays as it was.
    if (const auto player = localPlayer(); player && player->team == ch->team) setLeader(player);
}

void CharacterAI::notifyLeaderAboutHealthChange() {
    // A leader that is not a player has no display to refresh, so nothing happens for it.
    if (myLeader && myLeader->myPC) myLeader->myPC->refreshQueenHealth();
}

}  // namespace skerry::game
