/*
 * Turns the options of a placement line into marks relative to an origin, and those into spots in
 * the ground's space. The constructor reads the whole line: some options add marks, while repeat,
 * around and mirror multiply the marks made so far, so their written order matters. Scatter
 * options are only noted until spots() throws the random points. That call adds marks and uses up
 * random numbers, so it is meant to run once for each layout.
 */
#include "engine/maps/spot_layout.h"

#include "engine/base/text.h"
#include "engine/maps/ground.h"

namespace skerry::engine {
namespace {

/// A scatter that finds no room gives up after this many tries for each thing wanted.
constexpr int kTriesEach = 60;
// The furthest lean to either side, about x and z separately.
constexpr float kTumbleDegrees = 25;

}  // namespace

// The origin is mixed into the seed, so copies of a group differ from each other while the same
// line at the same place repeats itself. An origin at x 2, z 3 adds 65.
SpotLayout::SpotLayout(LineReader& in, const ScriptLine& line, const Spot& origin, const Ground* ground)
    : origin(origin),
      ground(ground),
      random(noise::mix(noise::seedOf(line.source.text()), roundToInt(origin.position.x * 31 + origin.position.z))) {
    scatter.filter.seed = noise::seedOf(line.source.text());
    while (!in.atEnd()) readOption(in);
    // scatterMarks dereferences the region, so it has to be there by now.
    if (scatter.count > 0 && !scatter.filter.region) in.fail("scatter needs a region: in X,Z RADIUS");
    // A line without any places still stands one thing, at the origin and on the ground.
    if (scatter.count == 0 && marks.empty()) marks.push_back({withY(kZero, std::nanf(""))});
}

void SpotLayout::readOption(LineReader& in) {
    // Scatter and ground options get the first look; the word is consumed below only when they
    // decline it.
    if (readScatterOption(in)) return;
    const std::string& word = in.word();
    if (word == "at") {
        for (const Vec3& point : readMapPoints(in, 1)) marks.push_back({point});
    } else if (word == "along") {
        readAlong(in);
    } else if (word == "repeat") {
        readRepeat(in);
    } else if (word == "around") {
        readAround(in);
    } else if (word == "mirror") {
        readMirror(in);
    } else if (word == "rot") {
        rotation = in.rotation();
    } else if (word == "scale") {
        scale = in.vec3();
    } else if (word == "size") {
        sizeRange = in.vec2();
    } else if (word == "lift") {
        lift = in.number();
    } else if (word == "spin" || word == "tumble") {
        spins = true;
        // The last of the two words decides: spin after tumble takes the leaning away again.
        tumbles = word == "tumble";
    } else if (word == "paint") {
        // Read into its own variable first, because the order in which function arguments are
        // evaluated is not fixed.
        const std::string& from = in.word();
        paints += format(" paint {} {}", from, in.word());
    } else {
        in.fail(format("unknown placement option \"{}\"", word));
    }
}

bool SpotLayout::readScatterOption(LineReader& in) {
    if (in.accept("scatter")) {
        scatter.count = in.count();
    } else if (in.accept("in")) {
        scatter.filter.region = Region::read(in);
    } else if (in.accept("apart")) {
        scatter.apart = in.number();
    } else if (in.accept("clear")) {
        scatter.clearance = in.number();
    } else if (in.accept("on")) {
        scatter.paints = split(in.word(), '|');
    } else {
        return scatter.filter.readOption(in);
    }
    return true;
}

/// Lays things end to end with their x axis along the path. `fit` makes them meet, whatever the length and the slope.
void SpotLayout::readAlong(LineReader& in) {
    // The lower limit protects the divisions by step below.
    const float step = std::max(in.number(), 0.1f);
    const std::vector<Vec3> path = readMapPoints(in, 2);
    const bool fits = in.accept("fit");
    for (size_t leg = 1; leg < path.size(); ++leg) {
        const Vec3 way = path[leg] - path[leg - 1];
        // Rounds to whole pieces, at least one. A leg of 11 metres with step 4 makes 3 pieces of
        // about 3.67 metres.
        const int count = std::max(1, roundToInt(length(flat(way)) / step));
        const auto pointAt = [&](float pieces) { return path[leg - 1] + way * (pieces / static_cast<float>(count)); };
        for (int i = 0; i < count; ++i) {
            // Marks the middle of each piece. Yaw counts from the z axis, so 90 is taken off to
            // turn a thing's x axis along the way: a leg toward x gets yaw 0.
            Mark& mark = marks.emplace_back(Mark{pointAt(static_cast<float>(i) + 0.5f), yawOf(flat(way)) - 90});
            if (!fits) continue;
            // Measured between the grounded ends of the piece. A level piece of 3.67 metres at
            // step 4 gets a stretch of about 0.92. Later repeats copy stretch and pitch as they
            // are.
            const Vec3 span = onGround(pointAt(static_cast<float>(i + 1))) - onGround(pointAt(static_cast<float>(i)));
            mark.stretch = length(span) / step;
            mark.pitch = std::atan2(span.y, length(flat(span))) * kRadToDeg;
        }
    }
}

void SpotLayout::multiply(int count, auto change) {
    if (marks.empty()) marks.push_back({withY(kZero, std::nanf(""))});
    // Copied because the loop grows marks, and so that only the earlier marks are multiplied. Two
    // marks and a count of 3 give 6; a second repeat makes a grid.
    const std::vector<Mark> originals = marks;
    for (int i = 1; i < count; ++i)
        for (const Mark& mark : originals) change(marks.emplace_back(mark), static_cast<float>(i));
}

void SpotLayout::readRepeat(LineReader& in) {
    const int count = in.count();
    const auto values = in.numbers(2, 3);
    const Vec3 step(values.front(), values.size() == 3 ? values[1] : 0, values.back());
    // An unset height stays not-a-number whatever is added, so such copies each find their own
    // ground.
    multiply(count, [step](Mark& mark, float i) { mark.position += step * i; });
}

void SpotLayout::readAround(LineReader& in) {
    const auto values = in.numbers(1, 2);
    // One value spreads the things over the full circle: 8 gives steps of 45 degrees. A second
    // value sets the step and leaves an arc.
    const float step = values.size() == 2 ? values[1] : 360 / values[0];
    multiply(floorToInt(values[0]), [step](Mark& mark, float i) {
        // Turned flat and given its height back, since an unset height would spread into x and z.
        mark.position = withY(euler(0, step * i, 0) * flat(mark.position), mark.position.y);
        mark.yaw += step * i;
    });
}

/// Mirrors the places only: the things themselves are neither flipped nor turned.
void SpotLayout::readMirror(LineReader& in) {
    for (char axis : in.word()) {
        if (axis != 'x' && axis != 'z') in.fail("mirror takes x or z");
        // Subtracting gives index 0 for x and 2 for z. The word xz mirrors twice and turns one
        // mark into four.
        multiply(2, [axis](Mark& mark, float) { mark.position[axis - 'x'] *= -1; });
    }
}

// A written height counts from the origin. An unset one takes the ground's height, or the origin's
// level without a ground.
Vec3 SpotLayout::onGround(Vec3 point) const {
    if (!std::isnan(point.y)) return origin.position + origin.rotation * point;
    const Vec3 place = origin.position + origin.rotation * flat(point);
    return ground ? withY(place, ground->field->heightAt(planOf(place))) : place;
}

bool SpotLayout::isFree(Vec2 point) const {
    if (!ground) return true;
    GroundFilter anywhere = scatter.filter;
    // The region is relative to the origin while this point is in the ground's space; scatterMarks
    // has tested it already.
    anywhere.region.reset();
    if (!anywhere.passes(*ground->field, point)) return false;

    const auto isTooNear = [&](const Region& region) {
        return region.mayReach(point, scatter.clearance) && region.distanceTo(point) < scatter.clearance;
    };
    const HeightField::Paint& here = ground->field->paintAt(point);
    if (!scatter.paints.empty() && std::ranges::count(scatter.paints, here.name) == 0) return false;
    // Naming a road's paint lifts the clearance from roads for points on it, but not the clearance
    // from taken places.
    const bool wantsRoad = !scatter.paints.empty() && here.isRoad;
    for (const HeightField::Paint& paint : ground->field->paints())
        if (paint.isRoad && !wantsRoad && isTooNear(*paint.filter.region)) return false;
    return std::ranges::none_of(ground->taken, isTooNear);
}

void SpotLayout::scatterMarks() {
    const Region& region = *scatter.filter.region;
    const Vec2 reach = region.reach();
    const size_t wanted = marks.size() + scatter.count;
    // Draws from the box about the region and rejects what does not fit, so a crowded region may
    // yield fewer than wanted. A count of 10 allows 600 tries.
    for (int tries = scatter.count * kTriesEach; tries > 0 && marks.size() < wanted; --tries) {
        // Braces fix the order of the two draws, x before z, which keeps the result repeatable.
        const Vec2 point = region.center + Vec2{random.between(-reach.x, reach.x), random.between(-reach.y, reach.y)};
        const Vec3 position(point.x, std::nanf(""), point.y);
        const auto crowds = [&](const Mark& other) { return distance(planOf(other.position), point) < scatter.apart; };
        if (region.distanceTo(point) > 0 || !isFree(planOf(onGround(position)))) continue;
        if (std::ranges::none_of(marks, crowds)) marks.push_back({position});
    }
}

std::vector<Spot> SpotLayout::spots() {
    if (scatter.count > 0) {
        scatterMarks();
        // Decided only now, because rot may be written before or after scatter.
        spins = spins || !rotation;
    }
    std::vector<Spot> spots;
    for (const Mark& mark : marks) {
        const float tilt = tumbles ? kTumbleDegrees : 0;
        const Vec3 whim{random.between(-tilt, tilt), spins ? random.between(0, 360) : 0, random.between(-tilt, tilt)};
        spots.push_back({
            .position = onGround(mark.position) + kUp * lift,
            .rotation = origin.rotation * euler(0, mark.yaw, mark.pitch) * euler(whim) * rotation.value_or(kNoRotation),
            .scale = scale * Vec3(mark.stretch, 1, 1) * random.between(sizeRange.x, sizeRange.y),
        });
    }
    return spots;
}

}  // namespace skerry::engine
