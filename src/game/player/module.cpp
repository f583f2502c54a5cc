/*
 * Registers the player's component types in one call: the character, the flashlight, the weapons
 * with their manager, rocket, sniper zoom and changers, and the hunger and thirst system; a type
 * left out of the list is not registered here.
 */
#include "game/modules.h"
#include "game/player/life_functions.h"
#include "game/player/localplayer_flashlight.h"
#include "game/player/player_character.h"
#include "game/player/weapons/effect_pools.h"
#include "game/player/weapons/rocket.h"
#include "game/player/weapons/slider_sniper_zoom.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_looks.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/player/weapons/weapon_poses.h"

namespace skerry::game {

void installPlayer() {
    registerComponents<PlayerCharacter, LocalplayerFlashlight, Weapon, WeaponManager, ExtraWeaponPack, Rocket,
                       ParticleStream, MagicWeaponChanger, MagicPickupItemChanger, SliderSniperZoom,
                       PlayerLifeFunctionsSystem>();
}

}  // namespace skerry::game
