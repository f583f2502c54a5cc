/*
 * Builds clips from content and turns them into poses. A definition takes in what it inherits,
 * then each channel becomes a curve over one cycle, with time running from 0 to 1, and a missing
 * side can be filled by mirroring. `framesFor` evaluates the curves into evenly spaced poses once
 * per set of body measures, and `sample` blends two neighbours of those. The frames are kept, so
 * the curves must be complete before the first are worked out.
 */
#include "engine/animation/clip.h"

#include <cctype>

#include "engine/base/asset_caches.h"
#include "engine/base/text.h"
#include "engine/content/content.h"

namespace skerry::engine {
namespace {

constexpr float kFramesPerSecond = 40;
/// Places in clips are for a body with its hips this high, and grow with any other.
constexpr float kReferenceHipsHeight = 0.88f;
constexpr std::string_view kOffset = "offset";

/// An arm or leg that a clip may place by its end.
struct Limb {
    HumanBone tip;
    std::string_view goal;
    std::string_view bend;
    Vec3 usualBend;
};

constexpr std::array kLimbs{
    Limb{HumanBone::LeftHand, "leftHand", "leftElbow", {-0.5f, -1, -0.6f}},
    Limb{HumanBone::RightHand, "rightHand", "rightElbow", {0.5f, -1, -0.6f}},
    Limb{HumanBone::LeftFoot, "leftFoot", "leftKnee", {-0.1f, 0.1f, 1}},
    Limb{HumanBone::RightFoot, "rightFoot", "rightKnee", {0.1f, 0.1f, 1}},
};

const Catalogue& catalogue() {
    static const Catalogue clips("clip", {"animations/clips"});
    return clips;
}

bool isChannel(std::string_view key) {
    return key == kOffset || enumFromName<HumanBone>(key) ||
           std::ranges::any_of(kLimbs, [&](const Limb& limb) { return key == limb.goal || key == limb.bend; });
}

std::string otherSide(const std::string& channel) {
    for (const auto& [one, other] :
         {std::pair{"Left", "Right"}, {"Right", "Left"}, {"left", "right"}, {"right", "left"}}) {
        if (channel.starts_with(one)) return replaceAll(channel, one, other);
    }
    return channel;
}

/// A definition with the keys of the clip that it is `like`.
Node withInherited(const Node& definition) {
    const Node like = definition["like"];
    // The nearest definition wins along a chain of `like`, and the chain must not come back to
    // itself.
    return like ? withInherited(catalogue()[like]).overlaid(definition.without({"like"})) : definition;
}

}  // namespace

Clip::Curve Clip::Curve::read(const Node& node, bool loops) {
    Curve curve;
    if (node.isMap()) {
        for (const auto& [time, value] : node.entries()) {
            const float when = value.withText(time).as<float>();
            // `at` finds its place by binary search, which needs rising times.
            if (!curve.keys.empty() && when <= curve.keys.back().first) value.fail("keys must be in the order of time");
            curve.keys.emplace_back(when, value.as<Vec3>());
        }
    } else if (node.isList() && node.items().size() > 1 && node.items().front().isList()) {
        // Four values in a loop fall at 0, 0.25, 0.5 and 0.75, leaving a gap that leads back to
        // the first. Without a loop they fall at 0, 1/3, 2/3 and 1.
        const auto gaps = static_cast<float>(node.items().size() - (loops ? 0 : 1));
        for (const Node& value : node.items())
            curve.keys.emplace_back(static_cast<float>(curve.keys.size()) / gaps, value.as<Vec3>());
    }
    if (curve.keys.empty()) curve.keys.emplace_back(0.f, node.as<Vec3>());
    return curve;
}

Vec3 Clip::Curve::at(float time, bool loops) const {
    const int count = static_cast<int>(keys.size());
    if (loops) time = repeat(time + phase, 1);
    // Beyond its ends a loop goes round again, and any other curve stays where it is.
    const auto key = [&](int index) {
        // In a loop of four keys, index -1 is key 3 one lap earlier: a time of 0.75 becomes -0.25.
        // Without a loop the first key repeats one unit earlier, so that no span has zero length,
        // even with a single key.
        const int laps = floorToInt(static_cast<float>(index) / static_cast<float>(count));
        const auto& [when, value] = keys[loops ? index - laps * count : std::clamp(index, 0, count - 1)];
        return std::pair{when + static_cast<float>(loops ? laps : index - std::clamp(index, 0, count - 1)), value};
    };
    // Level wherever a value turns round or rests, so that the curve never overshoots its keys.
    const auto slope = [&](int index) {
        // Worked out for each axis alone: a rise of 2 and then a fall of 1 multiply to -2, which
        // makes the slope 0.
        const Vec3 before = key(index).second - key(index - 1).second;
        const Vec3 after = key(index + 1).second - key(index).second;
        return (before + after) / (key(index + 1).first - key(index - 1).first) *
               Vec3(greaterThan(before * after, kZero));
    };

    const int next =
        static_cast<int>(std::ranges::upper_bound(keys, time, {}, &std::pair<float, Vec3>::first) - keys.begin());
    const auto [start, from] = key(next - 1);
    const auto [end, to] = key(next);
    const float t = inverseLerp(start, end, time);
    // This is 0 at both ends, so the curve still passes through its keys while it takes on the
    // slopes there.
    const Vec3 bow = (slope(next - 1) * (1 - t) - slope(next) * t) * (end - start) * t * (1 - t);
    return lerp(from, to, smoothStep(0, 1, t)) + bow;
}

Clip::Clip(const Node& definition) {
    read(withInherited(definition));
}

void Clip::read(const Node& definition) {
    length = definition.get("length", length);
    if (length <= 0) definition.fail("a clip's length is above 0");
    loops = definition.get("loop", loops);
    stride = definition.get("stride", stride);
    const Node channels = definition.without({"length", "loop", "stride", "mirror", "flip"});
    for (const auto& [channel, keys] : channels.entries()) {
        if (!isChannel(channel)) keys.fail(format("unknown field '{}'", channel));
        curves[channel] = Curve::read(keys, loops);
    }

    if (const Node phase = definition["mirror"]) {
        // `emplace` leaves a channel that is already there alone, so an authored side beats a
        // mirrored one. A phase of 0.5 puts the image half a cycle ahead; a clip that does not
        // loop ignores it.
        for (const auto& [channel, keys] : channels.entries())
            curves.emplace(otherSide(channel), mirrored(channel, phase.as<float>()));
    }
    if (definition.get("flip", false)) {
        // A new map, as swapping sides in place would overwrite a curve before its image was
        // taken.
        decltype(curves) flipped;
        for (const auto& [channel, curve] : curves) flipped[otherSide(channel)] = mirrored(channel, 0);
        curves = std::move(flipped);
        stride.x = -stride.x;
    }
}

Clip::Curve Clip::mirrored(const std::string& channel, float phase) const {
    // Bones' channels begin with a capital and hold angles: (10, 20, 30) becomes (10, -20, -30).
    // Places only change sides: (0.1, 1, 0) becomes (-0.1, 1, 0).
    const bool holdsAngles = std::isupper(static_cast<unsigned char>(channel.front())) != 0;
    Curve image = curves.at(channel);
    image.phase += phase;
    for (auto& [time, value] : image.keys) value *= holdsAngles ? Vec3(1, -1, -1) : Vec3(-1, 1, 1);
    return image;
}

std::shared_ptr<const Clip> Clip::find(std::string_view name) {
    static AssetCache<const Clip> loaded;
    // Asked first, so that an unknown name leaves no empty entry in the cache.
    if (!catalogue().has(name)) return nullptr;
    auto& clip = loaded.entries[std::string(name)];
    if (!clip) clip = std::make_shared<Clip>(catalogue()[name]);
    return clip;
}

std::shared_ptr<const Clip> Clip::fromContent(const Node& name) {
    auto clip = find(name.text());
    if (!clip) name.fail(format("unknown clip '{}'", name.text()));
    return clip;
}

std::vector<std::string> Clip::names() {
    return catalogue().names();
}

Pose Clip::evaluate(float time, const Joints& body) const {
    const auto value = [&](std::string_view channel, Vec3 fallback) {
        const auto curve = curves.find(channel);
        return curve == curves.end() ? fallback : curve->second.at(time, loops);
    };
    // Hips at 0.44 halve the offset and the goals. Bends are passed on as written.
    const float growth = body[HumanBone::Hips].y / kReferenceHipsHeight;

    Pose pose;
    pose.hipsOffset = value(kOffset, kZero) * growth;
    for (const HumanBone bone : enumValues<HumanBone>()) pose.turns[bone] = euler(value(nameOf(bone), kZero));
    for (const Limb& limb : kLimbs) {
        // Limbs come after all turns, since `reach` is given the tip's turn. A limb without a goal
        // keeps its turns as written.
        if (!curves.contains(limb.goal)) continue;
        pose.reach(limb.tip, value(limb.goal, kZero) * growth, value(limb.bend, limb.usualBend), pose.turns[limb.tip],
                   body);
    }
    return pose;
}

const Clip::Frames& Clip::framesFor(const Joints& body) const {
    for (const auto& [joints, frames] : workedOut) {
        if (joints == body) return frames;
    }
    Frames& frames = workedOut.emplace_back(body, Frames()).second;
    // A clip of 1 second has 40 gaps and 41 frames. The least is one gap, so `sample` has two
    // frames to blend.
    const int gaps = std::max(ceilToInt(length * kFramesPerSecond), 1);
    for (int i = 0; i <= gaps; ++i) frames.push_back(evaluate(static_cast<float>(i) / static_cast<float>(gaps), body));
    return frames;
}

Pose Clip::sample(const Frames& frames, float cycles) const {
    const int gaps = static_cast<int>(frames.size()) - 1;
    const float place = (loops ? repeat(cycles, 1) : clamp01(cycles)) * static_cast<float>(gaps);
    // At the end of a clip that does not loop, place 40 becomes frame 39 with a blend of 1, which
    // keeps `frame + 1` inside the list.
    const int frame = std::clamp(floorToInt(place), 0, gaps - 1);
    return blend(frames[frame], frames[frame + 1], place - static_cast<float>(frame));
}

}  // namespace skerry::engine
