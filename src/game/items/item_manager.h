#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/items/item_type.h"

namespace skerry::game {

class ItemPickup;

/// The scene's pickup templates, from which everybody puts items into the world.
class ItemManager : public Component {
public:
    static inline Ref<ItemManager> Singleton;
    /// The helmets that bots are given.
    static constexpr std::array helmetTypes{ItemType::Helmet_AmericanFootball,
                                            ItemType::Helmet_Barbute,
                                            ItemType::Helmet_Bust,
                                            ItemType::Helmet_M88,
                                            ItemType::Helmet_rx7gp,
                                            ItemType::Helmet_Spartan,
                                            ItemType::Helmet_Stanhelm};

    std::vector<Ref<ItemPickup>> pickups;

    static void describe(Fields<ItemManager>& fields);
    void onCreate() override;
    void onStart() override;

    /// The template, if there is one.
    Ref<ItemPickup> findPickupForItemType(ItemType t) const;

    /// @name Making pickups
    /// Each answers nothing for a type without a template. A `removeTime` above 0 is its life in seconds.
    /// @{
    Ref<ItemPickup> instantiateItemPickup(ItemType t) const;
    Ref<ItemPickup> instantiateItemPickup(ItemType t, Vec3 p, int itemCount, int netItemIndex, float removeTime) const;
    /// It falls until it lies still.
    Ref<ItemPickup> instantiateItemPickupAndSetupPhysics(ItemType t, Vec3 p, int itemCount, int netItemIndex,
                                                         float removeTime) const;
    /// A helmet to wear, which cannot be picked up.
    Ref<Object> instanceHelmetForId(ItemType v) const;
    /// A copy of the template as it stands.
    static Ref<ItemPickup> internalInstantiate(Ref<ItemPickup> pfb);
    /// @}

    static ItemType getRandomHelmetType();

    void registerNewItems(std::span<const Ref<ItemPickup>> items);
    /// Forgets the raft items in an online game that does not use them.
    void removeUnwantedItems();
    void removeRaftItems();
    /// What was forgotten stays so.
    void addRaftItems() {}
    void forgetAboutItem(ItemType t);
};

}  // namespace skerry::game
