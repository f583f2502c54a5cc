/*
 * Gives scripts direct control of the player's character: items, weapon in hand, place, view and
 * immortality, and reports the characters in the driver's state. Commands reach the character
 * through player(), which fails the command when there is none, while the state describer reports
 * a null player instead. Most changes are written straight into the game's objects; switching
 * weapons and turning the view also run frames, so that the game catches up before the next
 * command.
 */
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "game/characters/character.h"
#include "game/items/item_pickup.h"
#include "game/items/system_inventory.h"
#include "game/modes/ai/character_ai.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/vehicle.h"

namespace skerry {
namespace {

using namespace game;

// In seconds, the time limit that hold gives waitUntil.
constexpr float kLongestWeaponSwitch = 5;
/// How far from the player the pickups that `state` lists may lie, in metres.
constexpr float kPickupsListedWithin = 10;

PlayerCharacter& player() {
    if (!PlayerCharacter::Singleton) throw CommandFailed("there is no player");
    return *PlayerCharacter::Singleton;
}

/// More than any chest or backpack could hold, so every real use fits.
constexpr int kMostGiven = 1000000;

ItemType itemNamed(const std::string& name) {
    const auto type = enumFromName<ItemType>(name);
    if (!type) throw UsageError("there is no item " + name);
    return *type;
}

void give(const Command& command) {
    const ItemType type = itemNamed(command.word(0));
    if (!System_Inventory::singleton || !WeaponManager::Singleton) throw CommandFailed("there is no inventory");
    // Without a count, one full clip is given, and at least 1 for an item whose clip size is 0: a
    // clip size of 30 makes "give NAME" give 30.
    const int usual = std::max(WeaponManager::Singleton->getMaxClipSizeForItemType(type), 1);
    const int count = command.wholeNumber(1, 1, kMostGiven, usual);
    if (!System_Inventory::singleton->receiveItem(type, count)) throw CommandFailed("there is no room for it");
}

void hold(Driver& driver, ItemType type) {
    // Steps through the weapons until the wanted one is active, with no press if it already is.
    // The limit is one press more than there are slots, 5 for 4 slots, so an item that is not
    // carried ends the loop too; the wait below then times out and reports it.
    for (std::size_t i = 0; i <= System_Characters::mySlots.size() && System_Characters::activeItemType != type; ++i) {
        System_Characters::onNextWeaponButton();
    }
    const Character& ch = *player().ch;
    // The active item is just the selection. The character must also have the weapon and have
    // finished switching before the next command may rely on it.
    driver.waitUntil([&] { return ch.getCurWeaponItemType() == type && !ch.isSwitchingWeapon(); }, kLongestWeaponSwitch,
                     nameOf(type) + " in hand");
}

/// Puts the player a few steps from the nearest living bot, or as far as asked, facing it, and a little to its left so
/// that the body does not hide it in third-person view.
void meet(const Command& command) {
    constexpr float kFewSteps = 3.5f;
    constexpr float kAside = 1.2f;
    const Vec3 here = player().ch->object()->position();
    Ref<Character> nearest;
    for (const Ref<Character>& ch : Character::chars) {
        if (!ch->myAI || ch->health <= 0) continue;
        // The strict comparison keeps the earlier bot in the list when two are equally far.
        if (!nearest || distance(ch->object()->position(), here) < distance(nearest->object()->position(), here)) {
            nearest = ch;
        }
    }
    if (!nearest) throw CommandFailed("there is no bot");
    const Vec3 bot = nearest->object()->position();
    Vec3 away = here - bot;
    // Only the ground direction counts, so the player ends up at the bot's height even when coming
    // from above or below.
    away.y = 0;
    // Standing almost on top of the bot leaves no usable direction, and normalizing a zero vector
    // would give NaN, so a fixed one takes over.
    away = length(away) > 0.1f ? normalize(away) : Vec3(0, 0, 1);
    const Vec3 right(-away.z, 0, away.x);
    // With the bot at the origin and away (0, 0, 1), right is (-1, 0, 0) and the player lands at
    // (1.2, 0, 3.5). The asked distance runs along away, so the true one is slightly more, here
    // 3.7.
    player().setPlayerPosition(bot + away * command.number(1, kFewSteps) - right * kAside);
    player().clearVelocity();
    // The angle is that of the direction towards the bot. camYaw lies half a turn from the
    // heading, as in the face command: away (1, 0, 0) gives -90 + 180 = 90.
    player().camYaw = glm::degrees(std::atan2(-away.x, -away.z)) + 180;
    // The first argument is the pitch and the second, used above, the distance, so a distance can
    // be given only after a pitch.
    player().camPitch = command.number(0, 0);
}

nlohmann::json positionOf(const Object& object) {
    // A braced list of plain numbers becomes a JSON array, [x, y, z].
    const Vec3 position = object.position();
    return {position.x, position.y, position.z};
}

nlohmann::json positionOf(const Character& ch) {
    return positionOf(*ch.object());
}

nlohmann::json pickupsNear(const Character& ch) {
    nlohmann::json near = nlohmann::json::array();
    for (const Ref<ItemPickup>& pickup : ItemPickup::netItems) {
        // A pickup at exactly the limit is still listed.
        if (distance(pickup->object()->position(), ch.object()->position()) > kPickupsListedWithin) continue;
        near.push_back({{"item", nameOf(pickup->itemType)},
                        {"count", pickup->count},
                        {"position", positionOf(*pickup->object())}});
    }
    return near;
}

/// What the character sits in, mans or wears, if anything.
std::string ridingOf(const Character& ch) {
    // The first match wins: a character in a vehicle is reported by vehicle type and seat number,
    // even if it also uses a turret.
    if (ch.currentVehicle)
        return format("{} seat {}", nameOf(ch.currentVehicle->getVehicleType()), ch.currentVehicleSeat);
    if (ch.usingTurret) return "turret";
    if (ch.curProp) return "prop";
    return "";
}

void describeCharacters(nlohmann::json& state) {
    // Set first, so the field exists as null when there is no player. Testing the singleton here
    // avoids the exception that player() would throw.
    state["player"] = nullptr;
    if (PlayerCharacter::Singleton) {
        const Character& ch = *player().ch;
        state["player"] = {{"position", positionOf(ch)},
                           {"health", ch.health},
                           {"weapon", nameOf(ch.getCurWeaponItemType())},
                           {"clip", player().getCurClipCount()},
                           {"kills", ch.kills},
                           {"pickups", pickupsNear(ch)},
                           {"riding", ridingOf(ch)}};
    }
    state["characters"] = nlohmann::json::array();
    for (const Ref<Character>& ch : Character::chars) {
        // Bots and people get the same keys; a character without an AI has an empty task, as there
        // is no currentTask to read.
        state["characters"].push_back({{"name", ch->getNickName()},
                                       {"team", nameOf(ch->team)},
                                       {"position", positionOf(*ch)},
                                       {"health", ch->health},
                                       {"kills", ch->kills},
                                       {"bot", ch->myAI != nullptr},
                                       {"weapon", nameOf(ch->getCurWeaponItemType())},
                                       {"task", ch->myAI ? nameOf(ch->myAI->currentTask) : ""}});
    }
}

}  // namespace

void addCharacterCommands(Driver& driver) {
    driver.addCommand("immortal", [](const Command& command) {
        // Just the exact word "off" turns it off; no word, or a different one, turns it on.
        player().ch->isImmortal = command.wordCount() == 0 || command.word(0) != "off";
    });
    driver.addCommand("give", give);
    driver.addCommand("hold", [&](const Command& command) { hold(driver, itemNamed(command.word(0))); });
    driver.addCommand("teleport", [](const Command& command) {
        // The three numbers are read before the player moves, so a missing or bad one leaves the
        // position as it was.
        player().setPlayerPosition({command.number(0), command.number(1), command.number(2)});
        player().clearVelocity();
    });
    driver.addCommand("meet", meet);
    // The camera follows in the next frame, so that a shot right after shows the new view.
    driver.addCommand("face", [&driver](const Command& command) {
        player().camYaw = command.number(0) + 180;
        player().camPitch = command.number(1, 0);
        driver.step();
    });
    driver.addState(describeCharacters);
}

}  // namespace skerry
