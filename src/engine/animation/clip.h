#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/content/node.h"

namespace skerry::engine {

/// A movement of the human body, from content/animations/clips. See docs/content/animation.md.
class Clip {
public:
    /// The clip worked out for one body: evenly spaced poses from its start to its end.
    using Frames = std::vector<Pose>;

    float length = 1;  ///< In seconds.
    bool loops = false;
    /// How far and which way one cycle carries the body; zero for a clip that stays in place.
    Vec3 stride;

    explicit Clip(const Node& definition);

    static std::shared_ptr<const Clip> find(std::string_view name);
    static std::shared_ptr<const Clip> fromContent(const Node& name);
    static std::vector<std::string> names();

    /// Worked out once for each build of body. The reference stays good.
    const Frames& framesFor(const Joints& body) const;
    /// The pose at a time counted in cycles.
    Pose sample(const Frames& frames, float cycles) const;

private:
    /// One value over the clip, smooth through its keys.
    struct Curve {
        std::vector<std::pair<float, Vec3>> keys;
        float phase = 0;  ///< Added to the time.

        static Curve read(const Node& node, bool loops);
        Vec3 at(float time, bool loops) const;
    };

    void read(const Node& definition);
    Curve mirrored(const std::string& channel, float phase) const;
    Pose evaluate(float time, const Joints& body) const;

    std::map<std::string, Curve, std::less<>> curves;
    mutable std::deque<std::pair<Joints, Frames>> workedOut;
};

}  // namespace skerry::engine
