#pragma once

#include <memory>

#include "game/prelude.h"

namespace skerry::engine {
class Material;
class Mesh;
}  // namespace skerry::engine

namespace skerry::game {

class HelmetsConfig {
public:
    /// Hoods and wizards' hats leave no room for a helmet.
    static bool areHelmetsEnabled();
};

/// In the magic edition, hides a held weapon behind its holder's wand.
class MagicWeaponChanger : public Component {
public:
    bool fakeRozdzka = true;  ///< Cleared on a weapon that is a wand itself, which hides the holder's instead.

    static void describe(Fields<MagicWeaponChanger>& fields);
    void onStart() override;
};

/// In the magic edition, makes a weapon pickup look like a wand.
class MagicPickupItemChanger : public Component {
public:
    std::shared_ptr<Mesh> rozdzkaModel;
    std::shared_ptr<Material> rozdzkaMat;

    static void describe(Fields<MagicPickupItemChanger>& fields);
    void onStart() override;
};

}  // namespace skerry::game
