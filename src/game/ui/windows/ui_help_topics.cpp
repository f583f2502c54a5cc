/*
 * Holds the wording of the in-game help and answers two questions about a topic: what its title is
 * and what its text says. Both answers come from one constant table, searched from the front for
 * the entry with the wanted id. Nothing here changes at run time, so the two functions can be
 * called in any order, before or without a UI_Help window. A topic that has no entry still gets a
 * usable answer, so callers need no error path.
 */
#include <algorithm>
#include <array>

#include "game/ui/windows/ui_help.h"

namespace skerry::game {
namespace {

using enum HelpTopics;

// One row of the help table. The views point at string literals, which live as long as the
// program, so a row can be copied and its views handed out without anybody owning the characters.
struct Topic {
    // The search key. A search stops at the first match, so a second row with the same id would
    // never be found.
    HelpTopics id;
    // What the player reads in place of the enumerator's name. TopicTitleToHelpTopic turns a title
    // back into its topic and takes it in capitals, so two titles should differ in more than their
    // case.
    std::string_view title;
    // Line breaks are written out as \n. Adjacent literals are joined with nothing between them,
    // so a piece that ends without \n runs on into the next one and needs its own trailing space.
    std::string_view text;
};

// The array's size is deduced from the rows, so adding a topic takes an enumerator in HelpTopics
// and a row here, with no count to update. Every enumerator except MaxTopic has a row. The rows
// follow the order of the enum, but the two functions below search by id and don't index, so they
// would still work if the order differed. Since the table is constexpr, it is built at compile
// time and is ready before any static initialiser asks for it.
constexpr std::array kTopics{
    Topic{None, "Choose a help topic...", ""},
    Topic{
        GettingStarted, "Getting Started",
        "Build a base and extend it, plank by plank, until it is a fortress.\n"
        "Play online against other players, or set up a custom match against bots. You can build during matches too.\n"
        "Move with the left stick, drag anywhere else to look around, and hold [Shoot] to fire.\n"
        "+13 Epic Gamemodes!\n"
        "+25 Amazing Maps!"},
    Topic{Gamemodes, "Custom Matches",
          "In CUSTOM MATCH you choose the gamemode, the map, the number of bots and how well they fight.\n"
          "Find a hammer and some wood, and you can build your own cover in the middle of a match.\n"
          "Defeated bots sometimes drop gold. Pick it up and it is yours to keep."},
    Topic{OnlineGamemodes, "Online Matches",
          "Tap MULTIPLAYER to pick a server, or QUICK MATCH to have the host find you a game.\n"
          "Compete with players from all over the world, or build together with them."},
    Topic{AboutBuilding, "Building / Using Hammer",
          "Equip the hammer to build floors, walls, stairs, doors and more.\n"
          "The arrow buttons choose the part and the rotation button turns it. Its cost is shown beside your bars.\n"
          "The preview is green when you can afford the part and red when you cannot. Tap the hammer button to place "
          "it.\n"
          "An axe or a gun destroys what has been built."},
    Topic{AboutConstructing, "Constructing / Using Wrench",
          "Equip the wrench to place stations, furniture and turrets.\n"
          "The arrow buttons choose what to place, and it goes where you look.\n"
          "The preview is green when you have the materials and the ground is level, and red otherwise."},
    Topic{AboutItems, "About Items",
          "Items lie around the map, drift by on the sea, fall with supply drops and are dropped by enemies. Trees and "
          "rocks give materials when you hit them with the right tool.\n"
          "What you cannot find, you can craft or buy in the Item Shop. Special items are in the Extras window.\n"
          "Your inventory describes each item."},
    Topic{AboutInventory, "Inventory - Backpack & Equipment",
          "Your backpack holds what you carry, and your equipment slots what you have at hand.\n"
          "Drag an item to move it, or tap it for its menu.\n"
          "Weapons and tools must be equipped before you can use them."},
    Topic{
        AboutConsumables, "Consumable Items",
        "Bandages, pills, first aid kits, food and drink restore your health, your stamina or your stomach, and are "
        "used up.\n"
        "Put one in the consumable slot of your equipment, and the first aid button uses it in the middle of a fight."},
    Topic{ItemShop, "Buying Items / Item Shop",
          "Do you need some more items? Would you like to get them fast?\n"
          "It's possible in Item Shop!\n"
          "You can buy anything you want there!"},
    Topic{Crafting, "Crafting",
          "Crafting makes items out of other items: leaves become rope, and rope and wood become a fishing rod.\n"
          "Open the crafting window with the anvil button and tap a recipe to see what it takes."},
    Topic{Teammates, "Teammates",
          "Spawn Teammates (from Extras window) for company!\n"
          "You can play together with your teammates!\n"
          "They will help you to fight or defend! \n"
          "You can give them orders!"},
    Topic{GoddessSupport, "Goddess Support",
          "Call Support from the Extras window, and a mighty teammate joins your match.\n"
          "He has 500 HP!\n"
          "He rarely misses, and he takes your orders."},
    Topic{Gold, "Gold",
          "Gold is the only currency.\n"
          "Get it for free in the gold window, claim your daily reward, or loot it from defeated enemies.\n"
          "Spend it in the Item Shop, on extras and on apparel."},
    Topic{BaseBuilding, "Base Building",
          "Open BASE BUILDING in the main menu. [Create Base] starts a new base on a map of your choice, and "
          "[Load Base] takes you back to one.\n"
          "In the Survival gamemode, raiders come by boat and by parachute to tear your base down.\n"
          "In the Sandbox gamemode, nobody attacks and you can build in peace.\n"
          "Your base is saved whenever you pause the game."},
    Topic{BaseBuildingEnemies, "Enemies attacking the Base",
          "In Base Building Gamemodes you can meet various Enemies.\n"
          "Defend yourself and your base using Melee Weapons, Guns, Turrets, Teammates and much more!"},
    Topic{BaseBuildingSurvival, "Survival Gamemode",
          "Start by hooking the items that drift past.\n"
          "Water comes first: craft a mug and place a distiller.\n"
          "Then see to food: craft a fishing rod and place a cooker.\n"
          "Once you are fed, grow potatoes and palms, and you will never run out.\n"
          "Extend your base as you go, and always carry a weapon: you are not alone out here."},
    Topic{AboutHook, "How to use Grappling Hook?",
          "Grappling Hook is very useful for catching items.\n"
          "Hold [Shoot] button to control power of the throw.\n"
          "Hold [Shoot] to pull back grappling hook.\n"},
    Topic{Fishing, "Fishing",
          "Equip the fishing rod, cast it into the sea with [Shoot], and press again when the float goes under.\n"
          "Raw fish will do at a pinch, but cook it in the cooker and it restores much more."},
    Topic{AboutHealing, "Healing yourself",
          "Food, drink and medical items all restore your health.\n"
          "Cooked food heals more than raw food.\n"
          "Salt water is not drinkable: distil it first."},
    Topic{AboutFood, "Getting Food",
          "Food is very important for your survival.\n"
          "You will die if you don't eat."},
    Topic{AboutWater, "Getting Water",
          "Water is very important for your survival.\n"
          "You will die if you don't drink."},
    Topic{Distiller, "Water Distiller",
          "Craft an empty mug, go to the water's edge and use the sea to fill it with salt water.\n"
          "Place a water distiller with the wrench, and use it to put the mug in.\n"
          "Wait until it has done its work, then use it again to take a mug of drinkable water."},
    Topic{Cooker, "Cooker",
          "Place a cooker with the wrench.\n"
          "Use it and choose a potato or a fish to cook.\n"
          "Wait until the food is done, then use the cooker again to take it."},
    Topic{AboutCatchingNet, "Items Catcher",
          "The items catcher is a net that you build with the hammer, like a piece of floor.\n"
          "It catches every item that drifts into it, so put it where the current meets your base.\n"
          "The catch stays in the net until you pick it up."},
    Topic{AboutPotatoes, "Farming - Potatoes",
          "Place a seedbox with the wrench, and use it to plant potatoes.\n"
          "Each seedbox has room for 3 potatoes.\n"
          "Harvest them when they have grown, and keep some to plant again."},
    Topic{AboutPalms, "Farming - Palms",
          "Palm seeds can be found in floating boxes and barrels.\n"
          "Place a palm box with the wrench, and use it to plant a seed.\n"
          "When the tree has grown, fell it with an axe for wood."},
    Topic{SupplyDrops, "Supply Drops",
          "Call for Supply Drop (from Extras window) to receive better equipment and items."},
    Topic{OnlineBaseBuilding, "Base Building - Multiplayer",
          "Build Bases & Structures with other players around the world or with your friends!\n"
          "Various Base Building Gamemodes!\n"},
};

}  // namespace

// Gives a topic's title as the player sees it, which need not resemble the enumerator: Gamemodes
// gives "Custom Matches". The result is a string of its own, independent of the table.
std::string UI_Help::GetHelpTopicTitle(HelpTopics topic) {
    // The projection &Topic::id makes find compare each row's id with the topic, so no lambda is
    // needed.
    const auto entry = std::ranges::find(kTopics, topic, &Topic::id);
    // MaxTopic, or a new enumerator without a row, falls back to nameOf. The view has to be turned
    // into a string explicitly, because a string_view does not convert to std::string by itself.
    return entry == kTopics.end() ? nameOf(topic) : std::string(entry->title);
}

// Gives the body text for a topic. The view refers to a literal in the table, so it stays valid
// after the call and the caller must not free or change it.
std::string_view UI_Help::GetTextForHelpTopics(HelpTopics topic) {
    const auto entry = std::ranges::find(kTopics, topic, &Topic::id);
    // A topic without a row gets a single space, not an empty view. That space is a literal too,
    // so returning a view of it leaves nothing dangling.
    return entry == kTopics.end() ? " " : entry->text;
}

}  // namespace skerry::game
