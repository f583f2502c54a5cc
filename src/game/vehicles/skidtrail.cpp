#include "game/vehicles/skidtrail.h"

#include "engine/content/objects.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"
#include "game/vehicles/vehicle_physics.h"

namespace skerry::game {
namespace {

constexpr float kSecondsAMarkLasts = 10;

}  // namespace

void Skidtrail::onStart() {
    // Can't be built: the wheel collider is made at assembly, after the template is read, so no template can name
    // it; the mark takes the one on its wheel.
    if (!wc) wc = get<WheelCollider>();
    if (skidParticles) {
        skidParticles->stop();
    } else {
        Log::warning(" no particle system found on car to generate smoke particles");
    }
}

void Skidtrail::onUpdate() {
    // A wheel that has lost its collider, as a wrecked tank's do, keeps the mark that it has.
    if (!wc) return;
    isSkiding = isSlipping();
    if (isSkiding && !skidding()) startSkidTrail();
    if (!isSkiding && skidding()) endSkidTrail();
}

bool Skidtrail::isSlipping() const {
    if (!wc->groundHit()) return false;
    const WheelHit& hit = *wc->groundHit();
    return std::max(std::abs(hit.forwardSlip), std::abs(hit.sidewaysSlip)) >= VehiclePhysics::SlipLimit;
}

void Skidtrail::startSkidTrail() {
    m_SkidTrail = instantiate(Templates::get("SkidTrail"), object());
    m_SkidTrail->setLocalPosition(kDown * wc->radius);
    m_SkidTrail->setLocalScale(kOne);
    m_SkidTrail->setAngles({180, 0, 0});
}

void Skidtrail::endSkidTrail() {
    m_SkidTrail->setParent(nullptr);
    m_SkidTrail->destroyAfter(kSecondsAMarkLasts);
    m_SkidTrail = nullptr;
}

void Skidtrail::describe(Fields<Skidtrail>& fields) {
    fields.add("skidParticles", &Skidtrail::skidParticles).add("wc", &Skidtrail::wc);
}

}  // namespace skerry::game
