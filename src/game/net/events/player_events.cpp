/*
 * Registers what server events about people do: the local player, remote players, the round, and
 * chat or dialogs. The parameter list of each effect doubles as its payload format, so the table
 * can decode the fields first and run the effect later. The wrappers at the top look up a
 * singleton or a remote player's component when the effect runs, not at registration. Reordering,
 * retyping or removing a parameter changes which bytes are read, even if the body never uses it.
 */
#include "engine/render/lines.h"
#include "game/characters/blocky_character.h"
#include "game/characters/character.h"
#include "game/characters/prop_camo.h"
#include "game/core/system_main.h"
#include "game/items/system_inventory.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/game_summary.h"
#include "game/modes/round/system_game_mode_br.h"
#include "game/net/connection/net_player.h"
#include "game/net/events/server_events.h"
#include "game/net/net_game.h"
#include "game/net/objects/net_element.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

using namespace wire;
using enum ServerEvent;

constexpr float kChatSeconds = 900;
constexpr float kCenterPrintSeconds = 10;
constexpr float kSecondsUntilNextRound = 15;

/// An effect on something that may be absent, and is then skipped: `effect` takes that thing before the payload.
template <class Target, class... Fields>
auto with(const Ref<Target>& target, void (*effect)(Target&, Fields...)) {
    // The target is captured by reference, so a singleton that is set, replaced or cleared after
    // registration is seen as it stands when the effect runs. `target` must therefore outlive the
    // returned callable.
    return [&target, effect](Fields... fields) {
        if (target) effect(*target, fields...);
    };
}

template <class Effect>
auto onPlayer(Effect effect) {
    // The unary plus turns a captureless lambda into a plain function pointer, from which `with`
    // can deduce the target and field types. A named function arrives as a pointer already.
    return with(PlayerCharacter::Singleton, +effect);
}

template <class Effect>
auto onInventory(Effect effect) {
    return with(System_Inventory::singleton, +effect);
}

/// An effect on a component of the remote player whose id the payload begins with.
template <class Part, class... Fields>
auto onPuppet(void (*effect)(Part&, Fields...)) {
    return [effect](u16 playerID, Fields... fields) {
        const Ref<NetPlayer> puppet = NetGame::Singleton->findNetPlayer(playerID);
        const Ref<Part> part = puppet ? puppet->get<Part>() : nullptr;
        if (!part) return;
        effect(*part, fields...);
        // Runs after the effect, so that the look it has just set is in place when the team skin
        // is checked.
        puppet->makeSureThatTeamGameSkinIsSet();
    };
}

// The local player

void teleport(PlayerCharacter& player, Vec3 to, u8 flags) {
    Character& character = *player.ch;
    character.setEnabled(true);
    // With neither team bit set the character keeps its team; with both set Reds wins, being
    // assigned last. Flags of 12, for example, are 4 + 8: the player joins the Blues and gets a
    // parachute, but is no spectator.
    if (flags & RESPAWNFLAG_TEAM_BLUES) character.team = AITeam::Blues;
    if (flags & RESPAWNFLAG_TEAM_REDS) character.team = AITeam::Reds;
    // Has to follow the team assignment, as the skin depends on it.
    character.setupSkinForTeamIfRequired();
    player.respawnAt(to.x, to.y, to.z, flags & RESPAWNFLAG_SPECTATOR, flags & RESPAWNFLAG_WITH_PARACHUTE);
    NetGame::Singleton->bRespawnPingPong = !NetGame::Singleton->bRespawnPingPong;
}

struct SpecialModeSwitch {
    SpecialMode mode;
    void (Character::*enable)(float seconds);
    void (Character::*stop)();

    // SM_All matches each row, while SM_Bad or an undeclared value matches none and so has no
    // effect. A byte of 1 means flying alone; a byte of 5 is SM_All and reaches all four rows.
    bool isMeantBy(SpecialMode wanted) const { return wanted == mode || wanted == SpecialMode::SM_All; }
};

constexpr auto kSpecialModes = std::to_array<SpecialModeSwitch>({
    {SpecialMode::SM_Flying, &Character::enableFlyingMode, &Character::stopFlyingMode},
    {SpecialMode::SM_Speed, &Character::enableSuperSpeedMode, &Character::stopSpeedMode},
    {SpecialMode::SM_Jumping, &Character::enableSuperJumpMode, &Character::stopJumpMode},
    {SpecialMode::SM_Invis, &Character::enableInvisibleMode, &Character::stopInvisibleMode},
});

void enableSpecialMode(PlayerCharacter& player, SpecialMode mode, float seconds) {
    for (const SpecialModeSwitch& special : kSpecialModes) {
        if (special.isMeantBy(mode)) std::invoke(special.enable, *player.ch, seconds);
    }
}

void stopSpecialMode(PlayerCharacter& player, SpecialMode mode) {
    for (const SpecialModeSwitch& special : kSpecialModes) {
        if (special.isMeantBy(mode)) std::invoke(special.stop, *player.ch);
    }
}

void wearProp(PlayerCharacter& player, u16 elementID) {
    const Ref<NetElement> element = NetElement::getNetElementByID(elementID);
    if (const Ref<PropCamo> prop = element ? element->get<PropCamo>() : nullptr) player.ch->warpToProp(prop);
}

void showWhereDamageCameFrom(Vec3 source) {
    System_Characters::Trigger_OnLocalPlayerDamage(source, DamageSource::Character);
}

void addLocalPlayerEvents(ServerEventTable& table) {
    using Player = PlayerCharacter;
    table.on(SE_Teleport, onPlayer(teleport));
    table.on(SE_WarpTo, onPlayer([](Player& player, Vec3 to) { player.setPlayerPosition(to); }));
    table.on(SE_ForceSpectator, onPlayer([](Player& player) { player.startSpectator(); }));
    table.on(SE_YouHaveBeenZombified, onPlayer([](Player& player) { player.onNetEventZombify(); }));
    table.on(SE_EnableSpecialMode, onPlayer(enableSpecialMode));
    table.on(SE_StopSpecialMode, onPlayer(stopSpecialMode));
    table.on(SE_LocalPlayer_WearProp, onPlayer(wearProp));
    table.on(SE_ForceLocalPlayerLeaveHisProp, onPlayer([](Player& player) { player.ch->removeFromProp(); }));
    table.on(SE_NotifDamage_Pos, showWhereDamageCameFrom);
    // The id and the name are not used, but they precede the position in the payload and must be
    // listed for it to be read correctly.
    table.on(SE_NotifDamage_IDNamePos, [](u16, const Str&, Vec3 source) { showWhereDamageCameFrom(source); });

    using Inventory = System_Inventory;
    table.on(SE_AddItem, onInventory([](Inventory& items, ItemType type, u16 count) { items.addItem(type, count); }));
    table.on(SE_TakeAll, onInventory([](Inventory& items) { items.deleteAllIventorySlots(); }));
    table.on(SE_TakeAllItemsOfTypeFromPlayer,
             onInventory([](Inventory& items, ItemType type) { items.removeAllItemsOfType(type); }));
}

// Remote players

void setName(NetPlayer& puppet, const Str& name) {
    puppet.playerName = name;
}

void setClothes(CharacterClothes& clothes, u8 legs, u8 shirt, u8 shoes, u8 colors) {
    using Main = System_Main;
    clothes.setLegs(legs);
    clothes.setShirt(shirt);
    clothes.setShoes(shoes);
    clothes.setLegsColor(Main::ClothColorIdToColor(Main::GetLegsClothColorIdFromTorsoAndLegsClothIdByte(colors)));
    clothes.setShirtColor(Main::ClothColorIdToColor(Main::GetTorsoClothColorIdFromTorsoAndLegsClothIdByte(colors)));
}

void setAddons(CharacterAddons& addons, std::array<u8, 4> choices, std::array<u8, 4> colors, u8 skin) {
    // The two arrays are parallel: entry i of each belongs to category i. With the player id and
    // the skin the payload takes 2 + 4 + 4 + 1 = 11 bytes.
    for (std::size_t category = 0; category < choices.size(); ++category) {
        addons.setAddon(static_cast<int>(category), choices[category],
                        System_Main::ClothColorIdToColor(colors[category]));
    }
    if (const Ref<Character> character = addons.get<Character>()) character->SetSkin(skin);
}

void setBlockyLook(BlockyCharacter& blocky, u8 model, u8 skinColor) {
    blocky.SetModel(model);
    blocky.SetSkinColor(System_Main::SkinColorIdToColor(skinColor));
}

void addRemotePlayerEvents(ServerEventTable& table) {
    table.on(SE_NotifyAboutClientName, onPuppet(setName));
    table.on(SE_SetPlayerSkinKestra, onPuppet(setClothes));
    table.on(SE_SetPlayerSkinTarvo, onPuppet(setAddons));
    table.on(SE_SetPlayerSkinBlocky, onPuppet(setBlockyLook));
}

// The round

void announceDeath(const Str& attacker, const Str& victim, u8 alive, u16 weaponNumber) {
    NetGame& game = *NetGame::Singleton;
    // Team and zombie games have count events of their own, so this number is left alone there.
    // The payload carries no total, hence the reuse of the last known one.
    if (!NetGame::isTeamGame() && !NetGame::isZombieGame()) game.updateAliveNumber(alive, game.lastTotalPlayers);
    const Ref<WeaponManager> weapons = WeaponManager::Singleton;
    // The number sent is one above the index, so 3 selects index 2. The u16 is promoted to int
    // before the subtraction, so 0 gives -1 and not 65535.
    const ItemType weapon = weapons ? weapons->getItemTypeForWeaponIndex(weaponNumber - 1) : ItemType::None;
    System_Characters::Trigger_OnPlayerDeath(victim, attacker, weapon);
}

void setTeamCounts(u8 redsAlive, u8 redsTotal, u8 bluesAlive, u8 bluesTotal) {
    NetGame& game = *NetGame::Singleton;
    game.last_redsAlive = redsAlive;
    game.last_redsTot = redsTotal;
    game.last_bluesAlive = bluesAlive;
    game.last_bluesTot = bluesTotal;
    // This call is handed no counts, so the four fields have to be stored before it.
    game.force_updateAliveNumberTeam();
}

void setZombieCounts(u8 zombiesAlive, u8 zombiesTotal, u8 survivorsAlive, u8 survivorsTotal) {
    NetGame::updateAliveNumberZombie(zombiesAlive, zombiesTotal, survivorsAlive, survivorsTotal);
}

void showSummary(const std::vector<std::tuple<Str, u8>>& scores, u8 ourRow) {
    const Ref<UI_GameSummary> window = System_GameSummary::summary();
    if (!window) return;
    std::vector<PlayerSummary> rows;
    for (const auto& [name, kills] : scores) {
        // While a row is being built, rows.size() is its index in the server's order, which is
        // what `ourRow` refers to, so the mark must be set before sorting. A count byte allows
        // indexes 0 to 254 at most, so 255 marks nobody.
        rows.push_back({.nickname = name, .kills = kills, .bLocalPlayer = rows.size() == ourRow});
    }
    // Most kills first, with ties kept in the server's order. Kills of 3, 7 and 7 become 7, 7 and
    // 3 with ranks 1, 2 and 3, so equal kills do not share a rank.
    std::ranges::stable_sort(rows, std::greater(), &PlayerSummary::kills);
    for (int rank = 0; PlayerSummary & row : rows) row.rank = ++rank;
    window->OnGameSummaryPlayerListReceived(std::move(rows));
    window->Show("ROUND FINISHED");
    window->StartRoundEndTimer(kSecondsUntilNextRound);
}

// This event numbers the teams the other way round from `AITeam`.
void pickRespawnPlace(u8 team) {
    // A value other than 1 or 2 means no team. The team is stored before the respawn is requested.
    GameMode_Base::playerTeam = team == 1 ? AITeam::Reds : team == 2 ? AITeam::Blues : AITeam::None;
    System_GameMode_BR::respawnPlayer();
}

void overrideSpawnTeam(AITeam team) {
    // Unlike in pickRespawnPlace, the byte is taken as an AITeam value without renumbering.
    Log::info("SE_SpawnOverrideTeam: {}", nameOf(team));
    System_GameMode_BR::setSpawnOverrideTeam(team);
}

void addRoundEvents(ServerEventTable& table) {
    table.on(SE_NotifDeath, announceDeath);
    table.on(SE_AlivePlayersCount, [](u8 alive, u8 total) { NetGame::Singleton->updateAliveNumber(alive, total); });
    table.on(SE_AlivePlayersCountTeamGame, setTeamCounts);
    table.on(SE_AlivePlayersCountZombieGame, setZombieCounts);
    table.on(SE_ServerEnding, showSummary);
    table.on(SE_RequestRespawnPosForTeam, pickRespawnPlace);
    table.on(SE_SpawnOverrideTeam, overrideSpawnTeam);
}

// Words

void showChat(const Str& text, Color color) {
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->CHAT_OUTPUT(text, color, kChatSeconds);
}

// The returned lambda holds just a view of `fate`, so callers must pass text that lives as long as
// the table, such as a string literal.
auto killNotice(std::string_view fate) {
    return [fate](const Str& name) { System_HUD::TriggerKillNotifcation_Custom(format("Player {} {}", name, fate)); };
}

void addMessageEvents(ServerEventTable& table) {
    table.on(SE_ChatTextWhite, [](const Str& text) { showChat(text, Color::white); });
    table.on(SE_ChatTextGreen, [](const Str& text) { showChat(text, Color::green); });
    table.on(SE_ChatTextColorRGB, showChat);
    table.on(SE_StuffText, [](const Str& text) { NetGame::OnLocalPlayerChatSay(text); });
    table.on(SE_GlobalMessage_Notification, [](const Str& text) { System_UINotification::SafeShow(text); });
    table.on(SE_CenterPrint,
             [](const Str& text) { System_HUD::TriggerFastNotifcation(text, "", kCenterPrintSeconds); });
    table.on(SE_NotifPlayerKilledForInactivity, killNotice("has been killed by System for inactivity."));
    table.on(SE_NotifPlayerSuicide, killNotice("commited suicide."));
    table.on(SE_NotifPlayerKilledByZone, killNotice("was killed by ZONE."));
    // Registered as it is, so the parameter list of drawDebugLine is this event's format.
    table.on(SE_DebugLine, drawDebugLine);

    table.on(SE_GUI_MessageBox,
             [](const Str& title, const Str& text) { NetGame::onServerEventMessageBox(title, text); });
    table.on(SE_GUI_YesNo, [](const Str& title, const Str& text) { NetGame::onServerEventYesNoBox(title, text); });
    // The text is not passed on, but it must be read to reach the options, which are a count byte
    // followed by that many strings.
    table.on(SE_GUI_Choose, [](const Str& title, const Str& /*text*/, const std::vector<Str>& options) {
        NetGame::Singleton->onServerEventChooseBox(title, options);
    });
}

}  // namespace

void addPlayerEvents(ServerEventTable& table) {
    // A kind holds one reader, and a later registration replaces an earlier one. These groups have
    // no kind in common, so their order is free.
    addLocalPlayerEvents(table);
    addRemotePlayerEvents(table);
    addRoundEvents(table);
    addMessageEvents(table);
}

}  // namespace skerry::game
