#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/items/item_type.h"
#include "game/prelude.h"
#include "game/vehicles/vehicle_parts.h"

namespace skerry::game {

class Vehicle;

/// Makes vehicles. A template is only a model with a `Handling`; the names of its nodes say what each one is.
class VehicleManager : public Component {
public:
    static inline Ref<VehicleManager> Singleton;

    /// @name The model being assembled
    /// @{
    Ref<Vehicle> processingVehicle;
    Ref<Object> wheel_dummy;  ///< The mesh that all its wheels share.
    std::vector<Ref<Object>> tag_wheels;
    /// @}
    std::vector<Ref<Object>> loadVehicles;  ///< The templates.

    static bool isVehicle(ItemType it) { return findVehicleNameForItemType(it).has_value(); }
    static std::optional<std::string_view> findVehicleNameForItemType(ItemType it);
    Ref<Object> findVehicleDefForItemType(ItemType it) const;
    /// By its `Handling::handlingName`.
    Ref<Object> findVeheicleDefForName(std::string_view name) const;

    /// Empty for what is not a vehicle. `eu` is in degrees.
    Ref<Object> spawnVehicle(ItemType tt, Vec3 pos, Vec3 eu);
    Ref<Object> spawnVehicle(std::string_view name, Vec3 pos, Vec3 eu);
    /// Turns a model into a vehicle, and returns it.
    Ref<Object> LoadVehicle(Ref<Object> model);

    void onStart() override { Singleton = this; }
    void onDestroy() override {
        if (Singleton == this) Singleton = nullptr;
    }
    static void describe(Fields<VehicleManager>& fields);

private:
    void setUpNode(Object& node);
    void setUpMesh(Object& node);
    std::shared_ptr<VehicleComponent> addPart(Object& node, VehicleComponentType type);
    void addDoor(Object& node);
    void addWheel(Object& node);
};

}  // namespace skerry::game
