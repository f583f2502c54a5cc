/*
 * Decides which extras the shop window offers and at what price. setupExtras fills an empty window
 * through a short-lived ExtrasList, which picks rows by edition, game mode and whether the game is
 * online, and then registers the player as the window's handler. Each row carries only a title, an
 * id and a price; what a purchase does is looked up by that id in player_extras.cpp.
 */
#include <string>
#include <string_view>

#include "game/building/screens/ui_extras.h"
#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/system_main.h"
#include "game/items/item_manager.h"
#include "game/items/system_items.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_items.h"
#include "game/world/system_time_of_day.h"

namespace skerry::game {
namespace {

using enum ItemType;

struct ItemRow {
    std::string_view title;
    std::string_view id;
    ItemType item;
    // Affects the price alone. The parcel with the same id sets how many pieces are handed over.
    int pieces = 1;  ///< That are paid for.
};

struct GunRow {
    ItemRow row;
    // Ends in a space, because the wand's name is joined straight on to it.
    std::string_view wandTitle;  ///< Where guns are wands, the wand's name follows it.
};

// Rows are added to the window in the order of this table.
constexpr GunRow kGuns[] = {
    {{"Get AKM", "give_akm", WP_Ak47}, "Get Fast Spelling "},
    {{"Get GKM", "give_gkm", WP_G36}, "Get Quick Spelling "},
    {{"Get Rifle", "give_enfield", WP_Enfield}, "Get Medium Range "},
    {{"Get Heavy Machinegun", "give_machinegun", WP_HeavyMachineGun}, "Get Heavy Spelling "},
    {{"Get Bazooka", "give_bazooka", WP_Bazooka}, "Get Explosive "},
    {{"Get Flamer", "give_flamer", WP_Flamer}, "Get Flaming "},
    {{"Get Shotgun", "give_shotgun", WP_Shotgun}, "Get Scatter "},
    {{"Get Sniper", "give_sniper", WP_Sniper}, "Get Long Range "},
    {{"Give Pistol", "give_pistol", WP_Makarov}, "Give Slight "},
    {{"Give Revolver", "give_revolver", WP_Revolver}, "Give Light "},
};

constexpr ItemRow kFood[] = {
    {"Get 10x Raw Potatoes", "give_10potato", Potato, 10},
    {"Get 10x Raw Fishes", "give_10fish", Fish, 10},
    {"Get Empty Mug", "give_emptyMug", EmptyMug},
    {"Get Fishing Rod", "give_fishingRod", FishingRod},
};

constexpr ItemRow kHelmets[] = {
    {"Get Spartan Helmet", "give_Helmet_Spartan", Helmet_Spartan},
    {"Get Barbute Helmet", "give_Helmet_Barbute", Helmet_Barbute},
    {"Get Assault Helmet", "give_Helmet_M88", Helmet_M88},
    {"Get Bust Helmet", "give_Helmet_Bust", Helmet_Bust},
    {"Get Biker Helmet", "give_Helmet_RX7GP", Helmet_rx7gp},
    {"Get War Helmet", "give_Helmet_Stanhelm", Helmet_Stanhelm},
};

bool isTarvoEdition() {
    return isEdition(1, 10, 12);
}

// Without an ItemManager nothing exists, so the rows that ask this are left out.
bool exists(ItemType item) {
    return ItemManager::Singleton && ItemManager::Singleton->findPickupForItemType(item);
}

// The gold value of one piece times the pieces: at a value of 3, a row of 10 costs 30.
float priceOf(const ItemRow& row) {
    return System_Items::getGoldValue(row.item) * static_cast<float>(row.pieces);
}

/// Fills the window with the rows that suit this edition and this game.
class ExtrasList {
public:
    explicit ExtrasList(UI_Extras& window) : window(window) {}

    // The first two rows are decided on their own, then exactly one of the three branches runs. An
    // edition named in neither of the first two branches gets the usual rows.
    void fill() {
        if (GameMode_Base::isMode(AIGameMode::TankAttack)) add("Repair Tank", "repair_tank", 10);
        // The same id as the "Enable Flying Mode" row, which addSuperModes leaves out for edition
        // 13, so flying is not listed twice there.
        if (isEdition(13)) add("Enable Broom Flying", "enable_flying_mode", 20);
        if (isEdition(6, 7)) {
            addWeapons();
            addSupplyDrop();
            addHealing();
            addSuperModes();
        } else if (isEdition(8)) {
            addHealing();
            add({"Get 100x Wood", "give_wood", Plank, 100});
            add({"Get 100x Metal", "give_scrap", Scrap, 100});
            addSuperModes();
            addTimeOfDay();
        } else {
            addTheUsualRows();
        }
    }

private:
    // The views may point into a temporary string built by the caller, so the title and id are
    // copied into strings of their own before they go to the window.
    void add(std::string_view title, std::string_view id, float price) {
        window.AddExtra(UI_Extras::CreateBuyableExtra(std::string(title), std::string(id), price));
    }

    void add(const ItemRow& row) { add(row.title, row.id, priceOf(row)); }

    // Works from the rows open to everyone towards those for offline play, and last the helmets,
    // which raft-style games do not get.
    void addTheUsualRows() {
        if (survival && offline) {
            add("Disable enemy attacks (1 minute)", "disable_attacks", 50);
            add("Disable enemy attacks (10 minutes)", "disable_attacks10", 400);
        }
        addTimeOfDay();
        if (raft && offline) addRaids();
        if (!raft && offline) add("Call " + PlayerCharacter::getQueenName(), "summon_queen", 100);
        // Raft-style games get tools, materials and weapons only in the editions that
        // isTarvoEdition names.
        if (!raft || isTarvoEdition()) {
            addToolsAndMaterials();
            addWeapons();
        }
        addHealing();
        // Online the list ends here: supply drops, bots, super modes and helmets are for offline
        // games.
        if (!offline) return;

        addSupplyDrop();
        addBots();
        addSuperModes();
        if (raft) return;
        for (const ItemRow& helmet : kHelmets) add(helmet);
    }

    void addTimeOfDay() {
        if (!System_TimeOfDay::singleton) return;
        add("Set day immediately", "set_day", 5);
        add("Set night immediately", "set_night", 5);
    }

    void addRaids() {
        add("Start Enemy Paratrooper Attack", "spawn_para_enemy", 5);
        add("Start Enemy Boat Attack", "spawn_enemy_boat", 5);
        add("Remove All Enemies", "remove_all_enemies", 50);
    }

    void addToolsAndMaterials() {
        add({"Get Hammer for Building", "give_hammer", Hammer});
        if (exists(WP_Wrench)) add({"Get Wrench for Constructing", "give_wrench", WP_Wrench});
        if (exists(Axe)) add({"Get Axe for Destroying", "give_axe", Axe});
        // Food is offered in offline raft-style games and, in any style, on generated islands.
        const bool needsFood = (offline && raft) || System_Maps::isGeneratedIsland(Scene_Play::requestedMapName);
        for (const ItemRow& food : kFood) {
            if (needsFood && exists(food.item))
                add(food.title, food.id, PlayerCharacter::convertToMinus1IfTarvo(priceOf(food)));
        }
        // From here on the rows do not depend on needsFood.
        add({"Get Wood (20)", "give_wood", Plank, 20});
        add({"Get Metal (20)", "give_scrap", Scrap, 20});
        add({"Get Rope (20)", "give_rope", Rope, 20});
    }

    void addWeapons() {
        for (const auto& [gun, wandTitle] : kGuns) {
            // In edition 13 the AKM's title becomes "Get Fast Spelling " followed by the wand
            // name; elsewhere it stays "Get AKM". The id and price are the same either way.
            const std::string title =
                isEdition(13) ? format("{}{}", wandTitle, System_Main::MAGIC_WAND_NAME) : std::string(gun.title);
            add(title, gun.id, priceOf(gun));
        }
        // Priced as five first aid kits, though the parcel also holds five bandages.
        add({"Get 5x Medkits", "give_medkits", FirstAidKit, 5});
    }

    void addHealing() { add("Heal Player", "heal_player", 5); }

    void addSupplyDrop() {
        if (Scene_Play::requestedMapName != "NewMap") add("Call for Supply Drop", "spawn_supplydrop", 100);
    }

    void addBots() {
        using enum AIGameMode;
        const bool hasSides = GameMode_Base::isAnyMode({TeamDeathMatch, DefendBeach, TankAttack, OceanSurvival});
        // Only the wording changes with the mode; the ids, and so what is spawned, stay the same.
        const std::string spawn = hasSides ? "Spawn Friendly Bot" : "Spawn Bot";
        add("Call for Friendly Paratrooper Bot", "spawn_para_friend", 100);
        add(spawn, "spawn_friend", 250);
        add(spawn + " (with Bazooka)", "spawn_friend_bazooka", 500);
        add(spawn + " (with Flamer)", "spawn_friend_flamer", 500);
        add("Spawn Zombie", "spawn_ebola_virus", 5);
        // Enemy bots are sold only in modes with sides, and never in the survival style.
        if (!hasSides || survival) return;
        add("Spawn enemy bot", "spawn_enemy", 5);
        add("Spawn enemy bot (with Bazooka)", "spawn_enemy_bazooka", 5);
        add("Spawn enemy bot (with Flamer)", "spawn_enemy_flamer", 5);
    }

    void addSuperModes() {
        if (!isEdition(13)) add("Enable Flying Mode", "enable_flying_mode", 20);
        if (isTarvoEdition()) add("Enable Invisible Mode", "enable_invisible_mode", 20);
        add("Enable Super Speed Mode", "enable_speed_mode", 20);
        add("Enable Super Jump Mode", "enable_jump_mode", 20);
    }

    UI_Extras& window;
    // These three are read once, when the list is made, so all rows of one fill are chosen from
    // the same state.
    const bool offline = !NetGame::isOnline();
    const bool raft = AIManager::IsAnyRaftGameStyle();
    const bool survival = Scene_Play::pref_wantedRaftGameStyle == RaftGameStyle::Survival;
};

}  // namespace

void PlayerCharacter::setupExtras() {
    const Ref<UI_Extras> window = System_UIItems::singleton ? System_UIItems::singleton->ui_extras : nullptr;
    if (!window) return;
    // Obvious fault: online the player is made anew for each connection while the window stays, and every new
    // player would add the rows again.
    if (window->uiExtrasList.empty()) ExtrasList(*window).fill();
    // Runs even when the rows were already there: they stay with the window, but each new player
    // has to register to hear of purchases.
    window->eventHandlers.AddHandler(this);
}

// In those editions the price is replaced by -1 whatever it was; in others it passes through, so
// 50 stays 50. Only the food rows use it.
float PlayerCharacter::convertToMinus1IfTarvo(float val) {
    return isTarvoEdition() ? -1 : val;
}

}  // namespace skerry::game
