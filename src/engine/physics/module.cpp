/*
 * Registers the physics components and ties the simulation to three phases of the frame, the last
 * of which shows the bodies part of the way between steps.
 */
#include "engine/modules.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/internal/touches.h"
#include "engine/physics/joints.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace skerry::engine {

void installPhysics() {
    registerComponents<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, CharacterController,
                       Rigidbody, HingeJoint, RagdollJoint, WheelCollider>();
    Frame::add(Phase::BeforePhysicsStep, [] { Simulation::instance().beginStep(); });
    Frame::add(Phase::PhysicsStep, [] {
        Simulation::instance().step();
        // Shares a phase with the step, so that touches are reported right after the bodies have
        // moved.
        reportTouches();
    });
    Frame::add(Phase::AfterPhysics, [] { Simulation::instance().show(Time::stepFraction()); });
}

}  // namespace skerry::engine
