#pragma once

#include <memory>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace skerry::engine {

/// Throws out particles along its object's +z: copies of `mesh`, or squares that face the camera.
/// A `Vec2` below is a range to draw from. The controls also reach the systems on the object's descendants.
class ParticleSystem : public Renderer {
public:
    bool playOnEnable = true;
    bool looping = false;
    float duration = 1;           ///< Of emission at `rate`, in seconds.
    float rate = 0;               ///< Particles a second.
    int burst = 0;                ///< Particles at the moment of `play`.
    bool removeWhenDone = false;  ///< Destroy the object when this and the systems below it have played out.

    float spread = 25;  ///< Degrees off the axis; 180 for all round.
    float radius = 0;   ///< Of the ball that they start in.
    Vec2 life{1};
    Vec2 speed{1};
    Vec2 size{0.2f};
    float gravity = 0;                        ///< Downward, in m/s². Smoke has less than none.
    float drag = 0;                           ///< The share of speed lost in a second.
    float spin = 0;                           ///< At most, in degrees a second.
    float stretch = 0;                        ///< Squares are drawn out over this many seconds of their path.
    bool worldSpace = true;                   ///< Particles stay behind when the object moves.
    std::vector<float> sizeOverLife{1};       ///< Evenly spaced keys.
    std::vector<Color> colors{Color::white};  ///< Evenly spaced over a particle's life.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Mesh>
        farMesh;  ///< A coarser copy for particles beyond `farDistance`, as `View::detailScale` counts it.
    float farDistance = 15;

    ParticleSystem();

    /// Starts afresh, unless it is looping and already playing.
    void play();
    /// Ends the emission; the particles live on.
    void stop();
    void clear();
    /// From this system alone.
    void emit(int count);
    /// Emitting, or with particles left.
    bool isAlive() const { return emitting || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }

    static void advanceAll(float seconds);
    Bounds bounds() const override;
    void submit(DrawQueue& queue) override;
    static void describe(Fields<ParticleSystem>& fields);
    void onEnable() override;
    void onDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;  ///< As a share of its lifetime.
        float ageing = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void begin();
    void advance(float seconds);
    void spawn(float headStart);
    void submitSquare(DrawQueue& queue, const Particle& particle, Vec3 position, float width, Color color) const;

    std::vector<Particle> particles;
    RandomStream random;
    float elapsed = 0;
    float owed = 0;  ///< Particles due but not yet emitted.
    bool emitting = false;
    bool burstDue = false;
};

}  // namespace skerry::engine
