/*
 * Simulates particles and draws them as camera-facing squares or as small meshes. Starting a
 * system only arms it; `advanceAll` then moves its particles, fires the burst and emits at the set
 * rate, and `submit` queues what is left alive. Positions and velocities are kept either in the
 * world or in the object's own space, and each step that uses them has to respect that choice.
 * Playing, stopping and clearing act on the systems found through the object's children as well.
 */
#include "engine/render/particles.h"

#include "engine/render/draw_queue.h"

namespace skerry::engine {
namespace {

// The limit for each system; particles beyond it are dropped without notice.
constexpr std::size_t kMostParticles = 500;
/// Within this many metres of the eye solid particles shrink away, so that they never wall off the view.
constexpr float kClearView = 3;

// The enabled systems, not owned. `onEnable` adds and `onDisable` removes, so that no pointer
// outlives its component.
std::vector<ParticleSystem*> systems;

// Reads evenly spaced keys at a share from 0 to 1. With keys 0, 1, 0 a share of 0.25 lands at
// place 0.5 and gives 0.5. At a share of 1 both keys are the last one, so nothing is read past the
// end.
template <class Value>
Value along(const std::vector<Value>& keys, float share, Value fallback) {
    if (keys.empty()) return fallback;
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto key = std::min(static_cast<std::size_t>(place), keys.size() - 1);
    return lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
}

std::vector<Ref<ParticleSystem>> familyOf(const ParticleSystem& system) {
    return system.object()->getAllInChildren<ParticleSystem>();
}

}  // namespace

ParticleSystem::ParticleSystem() {
    static std::uint64_t made = 0;
    // A running number as the seed gives each system a sequence of its own, so that two of a kind
    // don't look alike.
    random = RandomStream(++made);
    castsShadows = false;
}

void ParticleSystem::play() {
    // A looping system that is already emitting carries on, so repeated calls don't set off its
    // burst again. One that isn't looping starts over, and its old particles live on.
    for (const auto& system : familyOf(*this))
        if (!system->looping || !system->emitting) system->begin();
}

void ParticleSystem::stop() {
    // Also cancels a burst that hasn't fired yet. Particles already out age and vanish as usual.
    for (const auto& system : familyOf(*this)) system->emitting = system->burstDue = false;
}

void ParticleSystem::clear() {
    for (const auto& system : familyOf(*this)) system->particles.clear();
}

// The burst waits for the frame's end, as whoever starts an effect usually goes on to place it.
void ParticleSystem::begin() {
    emitting = burstDue = true;
    elapsed = 0;
    owed = 0;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn(0);
}

void ParticleSystem::spawn(float headStart) {
    if (particles.size() >= kMostParticles) return;
    const auto draw = [this](Vec2 range) { return random.range(range.x, range.y); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding its axis. A `spread` of 0 is straight along z, and 180 is the whole sphere.
    const float ahead = random.range(std::cos(spread * kDegToRad), 1.f);
    const float turn = random.range(0.f, 2 * kPi);
    const Vec3 direction(Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - square(ahead), 0.f)), ahead);

    // Age runs from 0 to 1 whatever the lifetime, so a life of 2 seconds ages by 0.5 a second. The
    // lower limit on life avoids a division by zero.
    Particle particle{.position = random.inUnitSphere() * radius,
                      .velocity = direction * draw(speed),
                      .ageing = 1 / std::max(draw(life), 0.001f),
                      .size = draw(size),
                      .angle = random.range(0.f, 360.f),
                      .spin = random.range(-spin, spin)};
    // Moves the particle to where it would be had it left at its proper moment within the frame.
    particle.position += particle.velocity * headStart;
    if (worldSpace) {
        particle.position = object()->toWorldPoint(particle.position);
        particle.velocity = transformVector(object()->worldMatrix(), particle.velocity);
    }
    particles.push_back(particle);
}

void ParticleSystem::advance(float seconds) {
    const Vec3 pull = worldSpace ? kDown * std::abs(object()->worldScale().y) : object()->toLocalDirection(kDown);
    // Exponential decay makes drag independent of the frame rate: two half steps leave as much
    // speed as one whole step.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + pull * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += particle.ageing * seconds;
    }
    // Done before emitting, so that the dead make room under the limit. New particles come after
    // the movement above and first move in the next step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });

    if (!emitting) return;
    // Cleared as it is read, so a burst fires once for each `begin`.
    if (std::exchange(burstDue, false)) emit(burst);
    // Fractions carry over between frames. At a rate of 30, a step of 0.05 s owes 1.5: one
    // particle spawns with a head start of 0.5 / 30 s, and 0.5 is kept. With a rate of 0 the debt
    // stays below 1, so the division is never reached.
    for (owed += rate * seconds; owed >= 1; owed -= 1) spawn((owed - 1) / rate);
    elapsed += seconds;
    // Without looping or a rate, emission ends after the first step, which leaves just the burst.
    emitting = looping || (rate > 0 && elapsed < duration);
}

void ParticleSystem::advanceAll(float seconds) {
    for (ParticleSystem* system : systems) {
        // For removal, `elapsed` must be above 0, which shows that the system has run since it was
        // started; one that never played keeps its object. The whole family must be finished too,
        // as destroying the object would cut the children short.
        if (system->isAlive())
            system->advance(seconds);
        else if (system->removeWhenDone && system->elapsed > 0 &&
                 std::ranges::none_of(familyOf(*system), [](const auto& member) { return member->isAlive(); }))
            system->object()->destroy();
    }
}

Bounds ParticleSystem::bounds() const {
    Bounds box;
    for (const Particle& particle : particles) box.include(particle.position);
    if (box.isEmpty()) return Bounds::around(object()->position(), kZero);
    if (!worldSpace) box = box.transformed(object()->worldMatrix());
    // The box so far holds only the centres. The upper limit of `size` is added on every side to
    // take in the squares around them.
    const float reach = size.y * std::abs(object()->worldScale().x);
    return {box.min - reach, box.max + reach};
}

void ParticleSystem::submit(DrawQueue& queue) {
    if (particles.empty() || !queue.select(bounds(), castsShadows)) return;
    const float scale = std::abs(object()->worldScale().x);
    const Look plain = look();
    for (const Particle& particle : particles) {
        const Vec3 position = worldSpace ? particle.position : object()->toWorldPoint(particle.position);
        // Only meshes shrink: one 1.5 m from the eye is drawn at half its size.
        const float room = mesh ? clamp01(distance(position, queue.view().eye) / kClearView) : 1;
        const float width = particle.size * along(sizeOverLife, particle.age, 1.f) * scale * room;
        const Color color = along(colors, particle.age, Color::white);
        if (width <= 0) continue;
        if (mesh && !mesh->submeshes.empty()) {
            // `detailScale` stretches the distance: at 2, a particle 50 m away counts as 100 m
            // away.
            const bool isFar = farMesh && !farMesh->submeshes.empty() &&
                               distance(position, queue.view().eye) * queue.view().detailScale > farDistance;
            // The spin, constant for each particle, doubles as a second angle, so that particles
            // tumble about differing axes.
            const Mat4 pose = poseMatrix(position, euler(particle.angle, particle.spin, 0), Vec3(width));
            queue.addMesh({plain.material, plain.texture, plain.tint * color}, isFar ? *farMesh : *mesh, 0, pose);
        } else {
            submitSquare(queue, particle, position, width, color);
        }
    }
}

void ParticleSystem::submitSquare(DrawQueue& queue, const Particle& particle, Vec3 position, float width,
                                  Color color) const {
    const View& view = queue.view();
    const Vec3 velocity = worldSpace ? particle.velocity : transformVector(object()->worldMatrix(), particle.velocity);
    // Only motion across the view lengthens the square; motion along the line of sight wouldn't be
    // seen.
    const Vec3 streak = projectOnPlane(velocity, view.forward) * stretch;
    // With hardly any streak there is no direction to normalize, so the particle's own angle turns
    // the square instead.
    const Vec3 heading =
        lengthSquared(streak) > 1e-6f ? normalized(streak) : rotationAbout(view.forward, particle.angle) * view.up;
    // Half the height: a width of 0.2 and a streak of 0.6 make a square 0.8 long and still 0.2
    // wide.
    const Vec3 up = (heading * width + streak) / 2.f;
    const Vec3 right = cross(heading, view.forward) * (width / 2);
    const auto corner = [&](float x, float y) {
        return Vertex{.position = position + right * x + up * y, .color = color, .uv = Vec2(x + 1, y + 1) / 2.f};
    };
    queue.addQuad(look(), {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void ParticleSystem::describe(Fields<ParticleSystem>& fields) {
    fields.inherit<Renderer>()
        .add("playOnEnable", &ParticleSystem::playOnEnable)
        .add("looping", &ParticleSystem::looping)
        .add("duration", &ParticleSystem::duration)
        .add("rate", &ParticleSystem::rate)
        .add("burst", &ParticleSystem::burst)
        .add("removeWhenDone", &ParticleSystem::removeWhenDone)
        .add("spread", &ParticleSystem::spread)
        .add("radius", &ParticleSystem::radius)
        .add("life", &ParticleSystem::life)
        .add("speed", &ParticleSystem::speed)
        .add("size", &ParticleSystem::size)
        .add("gravity", &ParticleSystem::gravity)
        .add("drag", &ParticleSystem::drag)
        .add("spin", &ParticleSystem::spin)
        .add("stretch", &ParticleSystem::stretch)
        .add("worldSpace", &ParticleSystem::worldSpace)
        .add("sizeOverLife", &ParticleSystem::sizeOverLife)
        .add("colors", &ParticleSystem::colors)
        .add("mesh", &ParticleSystem::mesh)
        .add("farMesh", &ParticleSystem::farMesh)
        .add("farDistance", &ParticleSystem::farDistance);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    systems.push_back(this);
    if (playOnEnable) begin();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    std::erase(systems, this);
    particles.clear();
    // Lets `play` start a looping system again once it is back, as it skips those that are still
    // emitting.
    emitting = false;
}

}  // namespace skerry::engine
