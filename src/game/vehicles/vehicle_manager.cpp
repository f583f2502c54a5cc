/*
 * Builds working vehicles out of template models by reading the names of their nodes.
 * `spawnVehicle` finds a template by its handling's name, copies it and passes the copy to
 * `LoadVehicle`, which walks the node tree and adds doors, panels, wheels, physics and a
 * controller. The walk leaves its findings in `processingVehicle`, `wheel_dummy` and `tag_wheels`,
 * so one model must be finished before the next is begun.
 */
#include "game/vehicles/vehicle_manager.h"

#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "game/core/util/helpers.h"
#include "game/vehicles/driving_controls.h"
#include "game/vehicles/handling.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_physics.h"

namespace skerry::game {
namespace {

// Compared as prefixes, so "boot_ok" and "boot_dam" both give `Boot`. No prefix here begins
// another, so a node fits one at most.
constexpr std::array<std::pair<std::string_view, VehicleComponentType>, 4> kPanelPrefixes{{
    {"bonnet", VehicleComponentType::Bonnet},
    {"boot", VehicleComponentType::Boot},
    {"bump_front", VehicleComponentType::FrontBumper},
    {"bump_rear", VehicleComponentType::RearBumper},
}};

// Compared as whole names. Another node that starts with "wheel_" still becomes a wheel, but with
// alignment `None`, so it is neither steered nor pushed as a rear wheel.
constexpr std::array<std::pair<std::string_view, WheelAlignment>, 8> kWheelNames{{
    {"wheel_rf_dummy", WheelAlignment::RightFront},
    {"wheel_lf_dummy", WheelAlignment::LeftFront},
    {"wheel_rm_dummy", WheelAlignment::RightMid},
    {"wheel_lm_dummy", WheelAlignment::LeftMid},
    {"wheel_rb_dummy", WheelAlignment::RightRear},
    {"wheel_lb_dummy", WheelAlignment::LeftRear},
    {"wheel_front", WheelAlignment::MidFront},
    {"wheel_rear", WheelAlignment::MidRear},
}};

WheelAlignment alignmentOf(std::string_view nodeName) {
    for (const auto& [name, alignment] : kWheelNames) {
        if (name == nodeName) return alignment;
    }
    return WheelAlignment::None;
}

VehicleComponentState stateOf(std::string_view nodeName) {
    if (nodeName.ends_with("_ok")) return VehicleComponentState::Ok;
    return nodeName.ends_with("_dam") ? VehicleComponentState::Dam : VehicleComponentState::Unkown;
}

VehicleComponentSide sideOf(std::string_view nodeName) {
    // Keeps the name from its first underscore on: "door_lf_ok" leaves "_lf_ok", which is `Left`.
    // Without an underscore `find` gives `npos`, where `substr` would throw; the `min` turns that
    // into an empty rest.
    const std::string_view rest = nodeName.substr(std::min(nodeName.find('_'), nodeName.size()));
    if (rest.starts_with("_l")) return VehicleComponentSide::Left;
    return rest.starts_with("_r") ? VehicleComponentSide::Right : VehicleComponentSide::Unkown;
}

int seatBehind(std::string_view doorName) {
    const auto door =
        std::find_if(kSeatDoors.begin(), kSeatDoors.end(), [&](auto name) { return doorName.starts_with(name); });
    // The place in `kSeatDoors` is the seat's number, so "door_rf_ok" gives 1. A door that matches
    // none leads to seat 0, the same as "door_lf".
    return door == kSeatDoors.end() ? 0 : static_cast<int>(door - kSeatDoors.begin());
}

}  // namespace

std::optional<std::string_view> VehicleManager::findVehicleNameForItemType(ItemType it) {
    if (it == ItemType::Tank) return "Tank";
    if (it == ItemType::Jeep) return "Jeep1";
    return std::nullopt;
}

Ref<Object> VehicleManager::findVehicleDefForItemType(ItemType it) const {
    const auto name = findVehicleNameForItemType(it);
    return name ? findVeheicleDefForName(*name) : nullptr;
}

Ref<Object> VehicleManager::findVeheicleDefForName(std::string_view name) const {
    // A handling that names nothing is no vehicle of that name.
    if (name.empty()) return nullptr;
    // The first match wins. Empty entries and templates without a `Handling` are passed over.
    for (const Ref<Object>& original : loadVehicles) {
        const Ref<Handling> handling = original ? original->get<Handling>() : nullptr;
        if (handling && handling->handlingName == name) return original;
    }
    return nullptr;
}

Ref<Object> VehicleManager::spawnVehicle(ItemType tt, Vec3 pos, Vec3 eu) {
    const auto name = findVehicleNameForItemType(tt);
    return name ? spawnVehicle(*name, pos, eu) : nullptr;
}

Ref<Object> VehicleManager::spawnVehicle(std::string_view name, Vec3 pos, Vec3 eu) {
    const Ref<Object> original = findVeheicleDefForName(name);
    if (!original) return nullptr;
    // Assembly destroys nodes and adds components, so it is done on a copy and the template stays
    // fit for the next spawn.
    const Ref<Object> model = LoadVehicle(instantiate(original));
    model->setActive(true);
    model->setPose(pos, euler(eu));
    return model;
}

Ref<Object> VehicleManager::LoadVehicle(Ref<Object> model) {
    // Must exist before the walk, which stores parts and seats in it.
    processingVehicle = model->add<Vehicle>();
    tag_wheels.clear();
    wheel_dummy = nullptr;
    setUpNode(*model);
    // Wheels wait until the walk is over, because the mesh they share may come later in the tree
    // than the nodes that need it.
    for (const Ref<Object>& node : tag_wheels) addWheel(*node);
    if (wheel_dummy) wheel_dummy->destroyNow();
    processingVehicle->turret = TransformDeepChildExtension::FindDeepChild(*model, "main_gun");
    processingVehicle->gun = TransformDeepChildExtension::FindDeepChild(*model, "gun");
    processingVehicle->tag_muzzle = TransformDeepChildExtension::FindDeepChild(*model, "tag_muzzle");
    // Only now are both nodes of each part known. This shows the intact one and hides the damaged
    // one.
    for (const auto& part : processingVehicle->components) part->SetState(false);
    // Comes after the wheels are added, since it tunes the colliders in the vehicle's list.
    model->add<VehiclePhysics>()->InitializePhysics(processingVehicle, model->get<Handling>());
    model->add<PlayerVehicleController>();
    return model;
}

void VehicleManager::setUpNode(Object& node) {
    const std::string& name = node.name;
    // Returns before the children are visited, so nothing beneath this node becomes a part.
    if (name == "collisions_dummy") return node.destroyNow();
    if (name.starts_with("door")) addDoor(node);
    if (node.get<MeshRenderer>()) setUpMesh(node);
    if (name == "ped_frontseat") processingVehicle->ped_frontseat = &node;
    if (name == "ped_backseat") processingVehicle->ped_backseat = &node;
    // With the underscore it is a place for a wheel; the bare name is the mesh to be copied to
    // those places.
    if (name.starts_with("wheel_")) {
        tag_wheels.emplace_back(&node);
    } else if (name == "wheel") {
        wheel_dummy = &node;
    }
    for (const Ref<Object>& child : node.children()) setUpNode(*child);
}

void VehicleManager::setUpMesh(Object& node) {
    if (node.name == "chassis") return node.setActive(true);
    if (node.name.ends_with("_vlo")) return node.setActive(false);
    for (const auto& [prefix, type] : kPanelPrefixes) {
        if (node.name.starts_with(prefix)) addPart(node, type);
    }
}

// Brings the intact and damaged nodes of a panel together in one part. "bonnet_ok" and
// "bonnet_dam" both shorten to "bonnet", so the second call finds the entry the first one made and
// fills its other half. A name with neither ending is kept whole, and its node counts as the
// intact one.
std::shared_ptr<VehicleComponent> VehicleManager::addPart(Object& node, VehicleComponentType type) {
    const VehicleComponentState state = stateOf(node.name);
    const std::string name =
        state == VehicleComponentState::Unkown ? node.name : node.name.substr(0, node.name.rfind('_'));
    auto& parts = processingVehicle->components;
    const auto known = std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return part->name == name; });
    const auto part = known != parts.end() ? *known : parts.emplace_back(std::make_shared<VehicleComponent>());

    part->owner = processingVehicle;
    part->name = name;
    part->type = type;
    part->side = sideOf(node.name);
    (state == VehicleComponentState::Dam ? part->dam : part->ok) = &node;
    return part;
}

void VehicleManager::addDoor(Object& node) {
    const auto door = node.add<VehicleComponentInteraction>();
    // The "_ok" and "_dam" nodes of a door each get an interaction of their own, but both point to
    // the same part.
    door->vehComponent = addPart(node, VehicleComponentType::Door);
    door->seat = seatBehind(node.name);
}

void VehicleManager::addWheel(Object& node) {
    const auto ownMesh = node.get<MeshRenderer>();
    Ref<Object> visible;
    if (wheel_dummy || ownMesh) {
        // The visible wheel is a child of its own, so that physics can move and turn it without
        // moving the collider's node. It is copied before that node gets its `WheelCollider`, so a
        // copy of the node carries none.
        visible = instantiate(wheel_dummy ? wheel_dummy : Ref<Object>(&node));
        visible->setParent(&node, false);
        visible->setLocalPose(kZero, kNoRotation);
        visible->setActive(true);
        // The copy now shows the mesh; leaving the node's own would draw the wheel twice.
        if (!wheel_dummy) ownMesh->destroyNow();
    }
    processingVehicle->wheels.push_back({alignmentOf(node.name), visible, node.add<WheelCollider>()});
}

void VehicleManager::describe(Fields<VehicleManager>& fields) {
    fields.add("loadVehicles", &VehicleManager::loadVehicles);
}

}  // namespace skerry::game
