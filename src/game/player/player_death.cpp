/*
 * Carries the local player from death to spectating and back into play. onPlayerDeath frees the
 * body from its weapon, turret and vehicle, then picks between the revoke dialog, a respawn notice
 * and the summary. startSpectator hands the main camera and the player's input record to a
 * SpectatorCamera. Offline, both answers to the dialog go through respawnPlayerForBaseGame and
 * differ in the health, food and items left afterwards. Online, the respawn is only scheduled
 * here, by setting timeUntilAutoNetRespawn.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/characters/character.h"
#include "game/characters/character_input.h"
#include "game/characters/spectator_camera.h"
#include "game/core/core.h"
#include "game/core/interaction/system_interaction.h"
#include "game/items/system_inventory.h"
#include "game/layers.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/game_summary.h"
#include "game/net/events/net_events_queue.h"
#include "game/net/net_game.h"
#include "game/net/server_info.h"
#include "game/player/life_functions.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/money/offers.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

// In seconds. It must stay above 0, because a timeUntilAutoNetRespawn of 0 means that no respawn
// is due.
constexpr float kAutoRespawnDelay = 5;
/// With less of the round left than this, no respawn is promised.
constexpr float kLastRespawnSeconds = 30;
constexpr float kOnlineZombieHealth = 500;
constexpr const char* kKilled = "You were killed!";

// True where a death leads to spectating instead of the summary. The two listed modes count
// offline as well as online; the endless match types count only online.
bool bringsPlayerBack() {
    const bool endless =
        NetGame::gameType == MultiGameType::ENDLESS_DM || NetGame::gameType == MultiGameType::ENDLESS_TDM;
    // Obvious fault: the type of the last online game outlives it, and would leave an offline death spectating for
    // ever, with neither respawn nor summary.
    return (NetGame::isOnline() && endless) ||
           GameMode_Base::isAnyMode({AIGameMode::DefendBeach, AIGameMode::TankAttack});
}

void announceComingRespawn() {
    const Ref<GameMode_BR> round = GameMode_Base::Singleton.as<GameMode_BR>();
    // The comparison is strict: with 31 seconds left a respawn is promised, with exactly 30 it is
    // not. If the current mode is no GameMode_BR, the plain message is shown.
    const bool inTime = round && round->timeLeft > kLastRespawnSeconds;
    System_UINotification::SafeShow(inTime ? "You were killed! You will respawn soon..." : kKilled);
}

void setFoodAndDrink(float level) {
    if (!PlayerLifeFunctionsSystem::Singleton) return;
    PlayerLifeFunctionsSystem::Singleton->food.set(level);
    PlayerLifeFunctionsSystem::Singleton->drink.set(level);
}

}  // namespace

// Only one of the three branches runs. With bShowKilledNotif false, the respawn notice and the
// summary are dropped, but offline OceanSurvival still shows its message and dialog.
void PlayerCharacter::onPlayerDeath(ItemType atkWpn, bool bShowKilledNotif) {
    lastDeathPosition = object()->position();
    // The weapon hangs from the camera, which no longer is the player's eyes.
    if (bFirstPerson && ch->curWeapon) ch->curWeapon->object()->destroy();
    ch->removeFromTurret();
    if (ch->currentVehicle) ch->removeFromVehicle();

    if (!NetGame::isOnline() && GameMode_Base::isMode(AIGameMode::OceanSurvival)) {
        System_UINotification::SafeShow(kKilled);
        if (Dialog_RevokeDeath::singleton) Dialog_RevokeDeath::singleton->Show(getReasonForWeapon(atkWpn));
        startSpectator();
    } else if (bringsPlayerBack()) {
        if (bShowKilledNotif) announceComingRespawn();
        startSpectator();
    } else if (bShowKilledNotif && System_GameSummary::singleton) {
        // The rank counts from 0, so the best player's 0 is shown as place 1.
        System_GameSummary::singleton->ui_playerSummary->Show(ch->rank + 1, static_cast<int>(Character::chars.size()),
                                                              ch->kills, kKilled, "");
    }

    if (!NetGame::isOnline()) return;
    // Online, every death ends in spectating, whichever branch ran above. In the endless modes
    // this is the second call, and getOrAdd then finds the SpectatorCamera already there.
    startSpectator();
    if (NetGame::isAutoRespawnEnabled()) timeUntilAutoNetRespawn = kAutoRespawnDelay;
}

std::string PlayerCharacter::getReasonForWeapon(ItemType weapon) {
    switch (weapon) {
        case ItemType::Zone: return "Zone";
        case ItemType::WP_Flamer: return "Burnt";
        case ItemType::Thirst: return "Thirst";
        case ItemType::Hunger: return "Hunger";
        case ItemType::Drowning: return "Drowned";
        case ItemType::WP_Bazooka: return "Exploded";
        default: return "Shot";
    }
}

// Without a main camera there is no spectator view, but the player still leaves vehicle and
// turret, and the interaction system and HUD still switch over.
void PlayerCharacter::startSpectator() {
    const Ref<Camera> camera = Camera::main();
    const Ref<SpectatorCamera> spectator = camera ? camera->object()->getOrAdd<SpectatorCamera>() : nullptr;
    ch->removeFromVehicle();
    ch->removeFromTurret();
    // The spectator camera reads this same input record, so a button held at the moment of death
    // would otherwise stay pressed while spectating.
    inp->bAim = inp->bSprint = inp->bAimScope = inp->bAttack = false;
    if (spectator) {
        spectator->setEnabled(true);
        spectator->inp = inp;
    }
    if (System_Interaction::singleton) System_Interaction::singleton->SetActive(false);
    System_Characters::Trigger_OnLocalPlayerBecameSpectator();
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->SetSpecMode(true);
}

// Mind the two flags: handleRespawn takes them in the opposite order to this method.
void PlayerCharacter::respawnAt(float x, float y, float z, bool bSpectatorMode, bool bUsePara) {
    object()->setPosition({x, y, z});
    ch->handleRespawn(bUsePara, bSpectatorMode);
    onScopeAimChanged();
}

void PlayerCharacter::respawnPlayerForBaseGame() {
    removeAllEnemies();
    const Ref<Buildable> floor = BuildSystem::Singleton ? BuildSystem::Singleton->findFloorFarFromEnemies() : nullptr;
    // With no build system or no suitable floor, the player comes back where the body is now.
    const Vec3 place = floor ? floor->object()->position() + kUp : object()->position();
    respawnAt(place.x, place.y, place.z, false, false);
    ch->setEnabled(true);
    System_Characters::clearActiveItem();
}

// The mild outcome: the inventory is kept, and food and drink go to 90.
void PlayerCharacter::onRevokeDeath_Revoke() {
    Core::DebugLog("PlayerCharacter: onRevokeDeath_Revoke!");
    respawnPlayerForBaseGame();
    ch->setupHealth(100);
    setFoodAndDrink(90);
}

// The harsh outcome. The inventory is emptied before the harpoon is added, or the harpoon would be
// deleted with the rest.
void PlayerCharacter::onRevokeDeath_No() {
    Core::DebugLog("PlayerCharacter: onRevokeDeath_No!");
    respawnPlayerForBaseGame();
    System_Inventory::singleton->deleteAllIventorySlots();
    ch->setupHealth(100);
    // Through the setter, so that the health bar shows it too.
    ch->setHealth(25);
    System_Inventory::singleton->addItem(ItemType::WP_Harpoon, 1);
    setFoodAndDrink(30);
}

void PlayerCharacter::teleportToCampSpot() {
    const Ref<AI_CampSpot> spot = CharacterAI::getRandomCampSpot(ch->team, true);
    if (spot) object()->setPosition(spot->object()->position() + kUp);
}

void PlayerCharacter::makeSureThatPlayerIsOverTerrain() {
    const Vec3 feet = object()->position();
    // The ray starts 5000 above the feet and is 6000 long, so it still finds ground up to 1000
    // below them. With feet at height -3 and ground at 2, the player is moved to just above 2. If
    // nothing is hit, or the feet are at or above the hit, the player stays put.
    const auto ground =
        Physics::raycast({feet + kUp * 5000.f, kDown}, 6000, layerBit(Layer::Default) | layerBit(Layer::Rock));
    if (ground && feet.y < ground->point.y) object()->setPosition(ground->point + kUp);
}

// The team changes first, since the skin calls after it depend on the character's side.
void PlayerCharacter::onNetEventZombify() {
    ch->team = AITeam::Zombies;
    ch->health = kOnlineZombieHealth;
    ch->setZombieSkinIfNeeded();
    ch->setupSkinForTeamIfRequired();
    // The drop list is read from the inventory slots, so it has to be sent before they are
    // cleared.
    sendAllItemsDropToServer();
    System_Inventory::singleton->deleteAllIventorySlots();
}

void PlayerCharacter::sendAllItemsDropToServer() {
    if (!System_Inventory::singleton) return;
    std::vector<ItemOnList> items;
    for (const SlotPtr& slot : System_Inventory::singleton->slots) {
        items.push_back({.type = slot->type, .count = slot->count});
    }
    NetGame::onLocalPlayerDeathDropItems(items);
}

}  // namespace skerry::game
