#pragma once

#include <vector>

#include "game/core/system.h"
#include "game/items/item_type.h"

namespace skerry::game {

class Constructable;

/// Loads the scene that holds the `ConstructingSystem`.
class System_Constructing : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Constructing> singleton;

    void Load() override;
    void Unload() override {
        ISystem::Unload();
        singleton = nullptr;
    }
};

/// What the wrench does: previews a template where the player looks, places it, and lists what has been placed.
class ConstructingSystem : public Component {
public:
    static inline Ref<ConstructingSystem> Singleton;

    std::vector<Ref<Constructable>> constructed;  ///< Oldest first. Destroyed ones stay until the next save.
    std::vector<Ref<Constructable>> pfbConstructables;
    float build_cooldown = 0.5f;  ///< Seconds between two placements.
    Ref<Object> tempObject;       ///< The preview.

    static void describe(Fields<ConstructingSystem>& fields);
    void onStart() override;
    void onUpdate() override;

    void setupBuildable(int bi);
    void selectedNextBuildable();
    void selectedPrevBuildable();
    int getAvailableBuildables() const { return int(pfbConstructables.size()); }
    int getCurrentBuildableIndex() const { return curBi; }
    Ref<Constructable> getActiveBuildable() const;
    ItemType getActiveBuildableType() const;
    void onPlayerAttackDownAfterInterval() { placeCurrentBuildable(); }
    void placeCurrentBuildable();
    static void refreshBuildingHUD();

    Ref<Constructable> getPrefabForItemType(ItemType t) const;
    /// A listed copy of the template for the caller to position; nothing without a template.
    Ref<Object> instantiateConstructable(ItemType it);
    Ref<Constructable> findConstructibleByNetID(int netTurretID) const;
    Ref<Constructable> findConstructibleAtPos(ItemType it, Vec3 p) const;
    Ref<Constructable> findConstructibleAtPos(ItemType it, float x, float y, float z) const;
    /// False over a cooker or a palm box.
    static bool canAirDropToThisPosXZ(Vec3 point);

    void checkForDeletedObjects();
    void deleteAllConstructs();
    void removeNullPrefabs();
    void forgetAboutConstructable(ItemType t);

private:
    void setupPlacingObject(Ref<Object> pfb);
    void updatePlacingObjectColor();
    void updateBuilding();
    bool canAffordPreview() const;
    void tryPlacePreviewedObject();
    /// Places a copy of `pfb` where the preview stands. Always answers false.
    bool spawnConstructible(const Object& preview, const Ref<Object>& pfb);

    Ref<Object> tempObjectPfb;
    int curBi = 0;
    float cooldownLeft = 0;
    bool bCurrentPlaceOK = false;  ///< The preview stands on ground that is flat enough.
};

/// Lets any scene add templates to the constructing system. Its object is destroyed once they are handed over.
class ConstructablesList : public Component {
public:
    std::vector<Ref<Constructable>> pfbConstructables;

    static void describe(Fields<ConstructablesList>& fields);
    void onUpdate() override;
};

}  // namespace skerry::game
