#pragma once

#include <string>

#include "game/characters/damage_source.h"
#include "game/items/item_type.h"
#include "game/prelude.h"

namespace skerry::game {

class PlayerCharacter;

/// Hears what happens to the local player, and of every death. Register with `System_Characters::eventHandlers`.
class IListener_Character {
public:
    /// `pos` is the attacker's position, or zero without one.
    virtual void OnLocalPlayerDamage(Vec3 /*pos*/, DamageSource /*source*/) {}
    virtual void OnLocalPlayerChangedActiveWeapon(SlotType /*slot*/) {}
    virtual void OnLocalPlayerFire(SlotType /*slot*/) {}
    virtual void OnPlayerDeath(const std::string& /*nicknameVictim*/, const std::string& /*nicknameAttacker*/,
                               ItemType /*weapon*/) {}
    virtual void OnPlayerSpawn(Ref<PlayerCharacter> /*character*/) {}
    virtual void OnLocalPlayerBecameSpectator() {}

protected:
    virtual ~IListener_Character() = default;
};

}  // namespace skerry::game
