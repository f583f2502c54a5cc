/*
 * Connects the game's own happenings to the network: gameplay code calls these hooks, and most of
 * them queue one event for the server through report, which does nothing while offline. Hits are
 * filtered by isUs, so that a client reports only its own player's, and stations go through
 * reportStation, which needs an id other than 0. The rest shows chat and the dialogs that the
 * server asks for, and queues the player's answers. Nothing is sent from here; the events wait in
 * the eventsQueue of NetGame::Singleton.
 */
#include "game/building/constructable.h"
#include "game/characters/character.h"
#include "game/core/windows/system_simply_dialog.h"
#include "game/items/box_of_items.h"
#include "game/items/item_pickup.h"
#include "game/net/net_game.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

using Queue = NetEventsQueue;

// How long a chat line said offline is given to the HUD for.
constexpr float kOfflineChatSeconds = 500;

/// Queues an event through that writer, unless we are offline.
template <class Writer, class... Args>
void report(Writer writer, Args&&... args) {
    // The caller has evaluated the arguments before this test, so a pointer that a hook reads an
    // id or a position from must be valid offline as well.
    if (NetGame::isOnline() && NetGame::Singleton) std::invoke(writer, NetGame::Singleton->eventsQueue, args...);
}

/// The same for a station, which the server must have numbered first.
template <class Writer, class... Args>
void reportStation(Writer writer, const Component* station, Args... args) {
    // An id of 0 stops the event here. The id is passed ahead of the other arguments, so a writer
    // used with this must take the station's id as its first parameter.
    if (const int id = NetGame::getConstructibleID(station)) report(writer, id, args...);
}

/// Every client sees a puppet's shots, but only its own player's client may count them.
bool isUs(const Character* character) {
    // A null character counts as not us, so the hit hooks can be called without a known attacker.
    return character && character->myPC;
}

}  // namespace

void NetGame::onCharacterHitCharacter(const Character* attacker, const Character* victim, int damage) {
    // Hitting oneself is not reported. The victim is read for its id, so it must not be null when
    // the attacker is us.
    if (isUs(attacker) && attacker != victim) report(&Queue::addEvent_HitPlayer, victim->getNetClientId(), damage);
}

void NetGame::OnLocalPlayerHitVehicle(const Character* shooter, const Vehicle* vehicle, int damage, ItemType weapon) {
    // Obvious fault: every client sees a remote player's shots, so each would report his hits on a vehicle again and
    // multiply the damage; only the shooter's own client does.
    if (isUs(shooter)) report(&Queue::addEvent_LocalPlayerHitVehicle, vehicle->networkedID, damage, weapon);
}

void NetGame::onRocketHitCharacter(const Character* owner, const Character* victim, int damage) {
    // There is no test for owner and victim being the same, so our own rocket hitting us is
    // reported, unlike a hit in onCharacterHitCharacter.
    if (isUs(owner)) report(&Queue::addEvent_MyRocketHitPlayer, victim->getNetClientId(), damage);
}

void NetGame::onRocketHitVehicle(const Character* owner, const Vehicle* vehicle, int damage) {
    if (isUs(owner)) report(&Queue::addEvent_MyRocketHitVehicle, vehicle->networkedID, damage);
}

void NetGame::onBuildableHitByLocalPlayer(const Character* character, int netBuildID) {
    // The weapon's item type comes from the manager, so without one there is nothing to report.
    if (!WeaponManager::Singleton) return;
    const int next = character->getNextWeaponID();
    // A next weapon takes precedence, and -1 stands for none: next 4 with current 2 reports 4,
    // next -1 with current 2 reports 2.
    const int weapon = next != -1 ? next : character->getCurWeaponID();
    report(&Queue::addEvent_BuildableHitByPlayer, netBuildID,
           WeaponManager::Singleton->getItemTypeForWeaponIndex(weapon));
}

void NetGame::onTankShoot(const Vehicle* vehicle) {
    report(&Queue::addEvent_TankShoot, vehicle->networkedID);
}

void NetGame::onLocalPlayerZoneDamage() {
    report(&Queue::addEvent_LocalPlayerZoneDamage);
}

void NetGame::onFellBelowKillPlaneY() {
    report(&Queue::addEvent_FellBelowKillPlaneY);
}

// Ambiguous: the heal is once said to be queued whether or not a game is online and once only online; this follows
// the rule of the event itself, online only.
void NetGame::sendAddHealth(int healthToAdd) {
    report(&Queue::addEvent_Heal, healthToAdd);
}

void NetGame::requestRespawnAtPos(Vec3 position) {
    report(&Queue::addEvent_RequestRespawnAtPos, position);
}

void NetGame::onAFKTimeReached(int seconds) {
    report(&Queue::addEvent_AFKTimeReached, seconds);
}

void NetGame::OnLocalPlayerChatSay(std::string_view text) {
    // Online the text only goes to the queue and is not shown from here. Offline it goes straight
    // to the HUD, and is dropped if there is none.
    if (isOnline()) {
        if (Singleton) Singleton->onLocalPlayerSay(text);
    } else if (const Ref<UI_HUD> hud = System_HUD::hud()) {
        hud->CHAT_OUTPUT(text, Color::green, kOfflineChatSeconds);
    }
}

// Blanks alone say nothing; other text goes as it is, blanks and all.
void NetGame::onLocalPlayerSay(std::string_view text) {
    // Only spaces count as blanks, so a lone tab is sent; an empty text finds nothing and is not.
    // The queue is used directly, since OnLocalPlayerChatSay has already checked that we are
    // online.
    if (text.find_first_not_of(' ') != std::string_view::npos) eventsQueue.addEvent_LocalPlayerSay(text);
}

void NetGame::OnItemPickedUp(const ItemPickup* pickup) {
    report(&Queue::addEvent_ItemPickedUp, pickup->netPickupID);
}

void NetGame::OnItemDropped(const ItemPickup* pickup) {
    // The position is read at the time of the call, so the event keeps the place where the item
    // was then, even if it moves before the datagram goes out.
    report(&Queue::addEvent_ItemDropped, pickup->netPickupID, pickup->object()->position());
}

void NetGame::SendItemSpawn(int count, ItemType itemType, Vec3 position) {
    report(&Queue::addEvent_ItemSpawn, count, itemType, position);
}

void NetGame::onLocalPlayerDeathDropItems(std::span<const ItemOnList> items) {
    // clientID is read before report makes its own checks, so this relies on isPlaying being true
    // only while Singleton is set. The items are copied into the payload during the call, so the
    // span need not outlive it.
    if (isPlaying()) report(&Queue::addEvent_ClientSpawnItemsList, Singleton->clientID, items);
}

// Ambiguous: opening a chest is once said to ask in every state and once only online; this follows the rule of the
// event itself, online only.
void NetGame::onBoxOpened(const BoxOfItems* box) {
    report(&Queue::addEvent_GetBoxContents, box->netBoxID);
}

void NetGame::onLocalPlayerTryTakeItemFromChest(const BoxOfItems* box, ItemType type, int count) {
    report(&Queue::addEvent_TryToTakeItemFromChest, box->netBoxID, type, count);
}

void NetGame::onLocalPlayerTryAddItemToChest(const BoxOfItems* box, ItemType type, int count) {
    report(&Queue::addEvent_TryToAddItemToChest, box->netBoxID, type, count);
}

void NetGame::OnDoorStartedOpening(int doorID) {
    report(&Queue::addEvent_DoorStartedOpening, doorID);
}

void NetGame::OnDoorStartedClosing(int doorID) {
    report(&Queue::addEvent_DoorStartedClosing, doorID);
}

void NetGame::sendPlayerTryToGetIntoProp(int propID) {
    report(&Queue::addEvent_LocalPlayerTryGetIntoProp, propID);
}

void NetGame::onLocalPlayerLeavesHisProp(int netElementID) {
    report(&Queue::addEvent_LocalPlayerLeavesHisProp, netElementID);
}

void NetGame::onBuildablePlaced(BuildableType type, int gridX, int gridY, int gridZ, int rotIndex) {
    report(&Queue::addEvent_PlacedBuildable, type, gridX, gridY, gridZ, rotIndex);
}

void NetGame::onConstructablePlaced(ItemType type, Vec3 position, Vec3 eulerAngles) {
    // Only the turn around y is sent; the other two angles are left out.
    report(&Queue::addEvent_SpawnConstructable, type, position, eulerAngles.y);
}

int NetGame::getConstructibleID(const Component* station) {
    // A null station, one without a Constructable and one whose netTurrID is still 0 all give 0,
    // which reportStation takes as not numbered.
    const Ref<Constructable> constructable = station ? station->get<Constructable>() : nullptr;
    return constructable ? constructable->netTurrID : 0;
}

void NetGame::onLocalPlayerStartedPurifier(const Component* purifier) {
    // A purifier without an id is skipped silently, and the event is not made up for once it gets
    // one. The same holds for the other station hooks below.
    reportStation(&Queue::addEvent_LocalPlayerStartedPurifier, purifier);
}

void NetGame::onWaterTakenFromPuri(const Component* purifier) {
    reportStation(&Queue::addEvent_WaterTakenFromPuri, purifier);
}

void NetGame::onLocalPlayerStartedCooker(const Component* cooker, ItemType food) {
    // The writer receives the station's id and then the food, in the order of its parameters.
    reportStation(&Queue::addEvent_LocalPlayerStartedCooker, cooker, food);
}

void NetGame::onLocalPlayerTakenFoodFromCooker(const Component* cooker) {
    reportStation(&Queue::addEvent_LocalPlayerTakenFoodFromCooker, cooker);
}

void NetGame::onLocalPlayerAddedSeed(const Component* seedBox, ItemType seed, int slot) {
    reportStation(&Queue::addEvent_LocalPlayerAddedSeed, seedBox, seed, slot);
}

void NetGame::onLocalPlayerTakenPlantsFromSeedBox(const Component* seedBox, bool took0, bool took1, bool took2) {
    // The three flags stay separate up to the queue's writer, which packs them into one byte.
    reportStation(&Queue::addEvent_LocalPlayerTakenPlantsFromSeedBox, seedBox, took0, took1, took2);
}

void NetGame::onLocalPlayerToggledTorch(const Component* torch, bool active) {
    // The torch's new state is sent, not just the fact that it changed.
    reportStation(&Queue::onLocalPlayerToggledTorch, torch, active);
}

void NetGame::onServerEventMessageBox(std::string_view title, std::string_view text) {
    System_SimplyDialog::SHOW_MESSAGEBOX_DIALOG(title, text, true);
}

void NetGame::onServerEventYesNoBox(std::string_view title, std::string_view text) {
    System_SimplyDialog::SHOW_YESNO_DIALOG(title, text, true);
}

void NetGame::onServerEventChooseBox(std::string_view title, std::span<const std::string> options) {
    const Ref<UI_ActionChooser> chooser = UI_ActionChooser::singleton;
    if (!chooser) return;
    std::vector<UIActionDef> actions;
    // Each option's code name is its place in the list, as the size is read before the push: two
    // options get "0" and "1".
    for (const std::string& option : options) actions.push_back({option, std::to_string(actions.size())});
    chooser->SetTitle(title);
    // This game object is handed over along with the actions; OnActionChoosed below is its handler
    // for a pick.
    chooser->ShowActions(std::move(actions), this);
}

void NetGame::onNetSimpleDialogYES() {
    // The three dialog answers share one event type and differ only in the result byte.
    report(&Queue::addEvent_ClientGUIResult, ClientGUIResult::CGR_Yes);
}

void NetGame::onNetSimpleDialogNO() {
    report(&Queue::addEvent_ClientGUIResult, ClientGUIResult::CGR_No);
}

void NetGame::onNetSimpleDialogCLOSE() {
    report(&Queue::addEvent_ClientGUIResult, ClientGUIResult::CGR_Closed);
}

// The protocol has no event for the pick.
void NetGame::OnActionChoosed(int /*id*/, const std::string& /*codeName*/, const std::string& /*label*/) {
    // The singleton is tested again, as the chooser that showed the actions may be gone by now.
    if (UI_ActionChooser::singleton) UI_ActionChooser::singleton->HideActions();
}

}  // namespace skerry::game
