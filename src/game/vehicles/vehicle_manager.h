#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/items/item_type.h"
#include "game/prelude.h"

namespace skerry::game {

/// Makes vehicles. A template is only a model with a `Handling`; the names of its nodes say what each one is.
class VehicleManager : public Component {
public:
    static inline Ref<VehicleManager> Singleton;

    std::vector<Ref<Object>> loadVehicles;  ///< The templates.

    static bool isVehicle(ItemType it) { return findVehicleNameForItemType(it).has_value(); }
    static std::optional<std::string_view> findVehicleNameForItemType(ItemType it);
    Ref<Object> findVehicleDefForItemType(ItemType it) const;
    /// By its `Handling::handlingName`.
    Ref<Object> findVeheicleDefForName(std::string_view name) const;

    /// Empty for what is not a vehicle. `eu` is in degrees.
    Ref<Object> spawnVehicle(ItemType tt, Vec3 pos, Vec3 eu) const;
    Ref<Object> spawnVehicle(std::string_view name, Vec3 pos, Vec3 eu) const;
    /// Turns a model into a vehicle, and returns it.
    static Ref<Object> LoadVehicle(Ref<Object> model);

    void onStart() override { Singleton = this; }
    static void describe(Fields<VehicleManager>& fields);
};

}  // namespace skerry::game
