#pragma once

#include "game/prelude.h"

// Where a weapon sits in the hand and before the first-person camera.

namespace skerry::game {

class Weapon;

/// The bone of a character that weapons hang from. Rigs differ in how their hand is turned and scaled, so all but the
/// modular human get an adapter under it, made at the first call. Empty for a rig without a known hand.
Ref<Object> findGunHand(Object& character, bool isPallidorSoldier);

/// These pose a weapon that is already a child of the hand, or of the holder under the camera.
void poseInHand(Weapon& weapon);
void poseInView(Weapon& weapon);
/// The rod is held low, and raised while it is cast.
void poseFishingRod(Weapon& rod, bool casting);

}  // namespace skerry::game
