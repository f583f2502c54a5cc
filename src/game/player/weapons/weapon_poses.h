#pragma once

#include <vector>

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

/// Puts what is seen of a weapon where it belongs, whatever pose the weapon's own object is given. The children of the
/// template are authored around the grip, in metres, with the barrel along +z or the shaft along +y.
class WeaponModel : public Component {
public:
    Vec3 turnInHand;   ///< Euler angles about the fist.
    Vec3 placeInView;  ///< Of the grip, in metres from the first-person camera.
    Vec3 turnInView;   ///< Euler angles.

    void fitToHand(const Object& hand);
    void fitToView(const Object& holder);
    /// For the hook, which flies head first along its object's -x.
    void fitInFlight();

    static void describe(Fields<WeaponModel>& fields);

private:
    struct Part {
        Ref<Object> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void placeGrip(Vec3 position, Quat rotation, float scale);

    std::vector<Part> parts;  ///< The children as they were authored.
};

}  // namespace skerry::game
