/*
 * Runs the offers that trade a video or gold for starting equipment or for a revoked death. Both
 * equipment offers share one path: a payment leads to closeAndGrant, which shuts the window and
 * schedules GiveItemsWithDelay, where each offer hands out its own items. A declined revocation
 * leads on to one of those equipment offers, found through its static singleton.
 */
#include "game/ui/money/offers.h"

#include "engine/ui/graphics.h"
#include "game/core/scenes/scene_play.h"
#include "game/modes/ai/ai_manager.h"
#include "game/player/player_character.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

// Charged alike for equipment and for a revoked death.
constexpr int kOfferPrice = 10;
constexpr float kDeliverySeconds = 0.5f;
constexpr int kZombieTeamIndex = 1;

// Both must hold: a zombie mode, and the team with index 1 chosen in it.
bool playsAsZombie() {
    const AIGameMode mode = Scene_Play::prefs_singleplayer_gamemode_id;
    return (mode == AIGameMode::Zombie1vsAll || mode == AIGameMode::ZombieTDM) &&
           Scene_Play::prefs_singleplayer_gamemode_team_id == kZombieTeamIndex;
}

}  // namespace

void EquipmentOffer::Response_Yes_forRewardAd() {
    AdsFramework::ShowRewardVideo(placement(), this);
}

// With too little gold the window stays open, and TryTakeGold has already told the player why.
void EquipmentOffer::Response_Yes_forGold() {
    if (System_Gold::TryTakeGold(kOfferPrice)) closeAndGrant();
}

// Kept apart from closeAndGrant because the free gun's Show grants without touching a window.
void EquipmentOffer::grant() {
    callAfter(kDeliverySeconds, &EquipmentOffer::GiveItemsWithDelay);
}

void EquipmentOffer::closeAndGrant() {
    window->setActive(false);
    grant();
}

void EquipmentOffer::describe(Fields<EquipmentOffer>& fields) {
    fields.add("window", &EquipmentOffer::window)
        .operation("Response_Yes", &EquipmentOffer::Response_Yes)
        .operation("Response_Yes_forRewardAd", &EquipmentOffer::Response_Yes_forRewardAd)
        .operation("Response_Yes_forGold", &EquipmentOffer::Response_Yes_forGold)
        .operation("Response_No", &EquipmentOffer::Response_No);
}

void Dialog_DialogFreeGun::Show() {
    Singleton = this;
    if (!playsAsZombie() && !AIManager::IsAnyRaftGameStyle()) grant();
}

void Dialog_DialogFreeGun::GiveItemsWithDelay() {
    // The character is looked up when the delay ends, and without one the items are dropped.
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->giveStartingItems();
}

void Dialog_BaseBetterStart::Show() {
    singleton = this;
    window->setActive(true);
}

void Dialog_BaseBetterStart::OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult result) {
    // Obvious fault: the offer's own object holds the other offers and must stay active for the offer to be found;
    // turned off, it would leave any offer shown later unseen but holding the game still. The window closes instead.
    if (result == AdsFrameworkRewardVideoResult::Finished) closeAndGrant();
}

void Dialog_BaseBetterStart::GiveItemsWithDelay() {
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->giveOneTimeRaftBaseStarterItemsPack();
}

void Dialog_RevokeDeath::Show(std::string_view deathReason) {
    System_UINotification::SafeShow(
        "You're dead. You can revoke your death, otherwise you'll lose your entire inventory!");
    window->setActive(true);
    label_deathReason->text = deathReason;
}

void Dialog_RevokeDeath::ReqRevokeDeathForAd() {
    AdsFramework::ShowRewardVideo("revokeDeath", this);
}

void Dialog_RevokeDeath::ReqRevokeDeathForGold() {
    // Goes on only once the gold is taken; a short balance leaves the dialog open for another
    // choice.
    if (System_Gold::TryTakeGold(kOfferPrice)) RevokeDeathResult(true);
}

// Ends the dialog for either answer. The window closes first; a revocation then returns early, so
// that only a refusal reaches the equipment offers below.
void Dialog_RevokeDeath::RevokeDeathResult(bool revoked) {
    Hide();
    if (revoked) {
        System_UINotification::SafeShow("You revoked your death!");
        return PlayerCharacter::Singleton->onRevokeDeath_Revoke();
    }
    System_UINotification::SafeShow("You didn't revoke your death!");
    PlayerCharacter::Singleton->onRevokeDeath_No();
    // Raft styles get the base starter pack's window, the others the free weapons, whose Show
    // still turns zombies away.
    if (!AIManager::IsAnyRaftGameStyle()) {
        if (Dialog_DialogFreeGun::Singleton) Dialog_DialogFreeGun::Singleton->Show();
    } else if (Dialog_BaseBetterStart::singleton) {
        Dialog_BaseBetterStart::singleton->Show();
    }
}

void Dialog_RevokeDeath::describe(Fields<Dialog_RevokeDeath>& fields) {
    fields.add("window", &Dialog_RevokeDeath::window)
        .add("label_deathReason", &Dialog_RevokeDeath::label_deathReason)
        .operation("ReqRevokeDeathForAd", &Dialog_RevokeDeath::ReqRevokeDeathForAd)
        .operation("ReqRevokeDeathForGold", &Dialog_RevokeDeath::ReqRevokeDeathForGold)
        .operation("ReqQuitRevokeDeathWin", &Dialog_RevokeDeath::ReqQuitRevokeDeathWin);
}

}  // namespace skerry::game
