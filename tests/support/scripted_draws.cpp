/*
 * Stands in for the shared random generator while an object of this class lives. Every draw
 * describes itself as text and goes through take, which logs it and hands out the next scripted
 * value. When take returns null, the draw method supplies a fallback itself, so a test that has
 * already failed can still run on.
 */
#include "support/scripted_draws.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"

namespace skerry {

using namespace engine;

namespace {

// The names must stay in the order of the alternatives in Value, as the variant's index selects
// them.
const char* kindOf(const ScriptedDraws::Value& value) {
    static constexpr const char* kNames[]{"int", "float", "circle point", "sphere point", "rotation"};
    return kNames[value.index()];
}

/// Where a draw at one end of a whole range lands; a reversed range counts down from `min`.
int endOf(int min, int max, ScriptedDraws::Ends ends) {
    // Equal bounds need their own case: the line below would turn [3, 3) into 4.
    if (ends == ScriptedDraws::Ends::Low || min == max) return min;
    return max > min ? max - 1 : max + 1;
}

}  // namespace

ScriptedDraws::ScriptedDraws(std::initializer_list<Value> values) : values(values) {
    Random::replace(this);
}

ScriptedDraws::ScriptedDraws(Ends ends) : ends(ends) {
    Random::replace(this);
}

ScriptedDraws::ScriptedDraws(std::vector<Value> values, Ends afterwards) : values(std::move(values)), ends(afterwards) {
    Random::replace(this);
}

ScriptedDraws::ScriptedDraws(std::initializer_list<Value> values, Ends afterwards) : values(values), ends(afterwards) {
    Random::replace(this);
}

ScriptedDraws::~ScriptedDraws() {
    // Puts no earlier source back, so two of these must not overlap in time.
    Random::replace(nullptr);
    if (left() > 0) ADD_FAILURE() << left() << " scripted draw(s) were never asked for, after " << log.size();
}

// Returns null when the script has run out or the next value is of another kind. The result points
// into the script, which does not change after construction.
template <class T>
const T* ScriptedDraws::take(const std::string& draw) {
    // Logged first, so that the log's size is the draw's number, counted from 1, in the messages
    // below.
    log.push_back(draw);
    if (next == values.size()) {
        if (!ends) ADD_FAILURE() << "draw " << log.size() << " (" << draw << ") was not scripted";
        return nullptr;
    }
    // A value of the wrong kind is used up as well, so the draws after it stay in step with the
    // script.
    const Value& value = values[next++];
    const T* scripted = std::get_if<T>(&value);
    if (!scripted) ADD_FAILURE() << "draw " << log.size() << " is " << draw << ", scripted as a " << kindOf(value);
    return scripted;
}

int ScriptedDraws::range(int min, int max) {
    const int* scripted = take<int>("int [" + std::to_string(min) + ", " + std::to_string(max) + ")");
    if (!scripted) {
        // The first answer given for a text wins. The text must match the logged one exactly, so
        // [0, 20) and [0, 21) are different draws.
        const auto answered = std::ranges::find(answers, log.back(), &std::pair<std::string, int>::first);
        return answered != answers.end() ? answered->second : endOf(min, max, ends.value_or(Ends::Low));
    }
    const bool inside =
        min == max ? *scripted == min : std::min(min, max) <= *scripted && *scripted < std::max(min, max);
    if (!inside) ADD_FAILURE() << "draw " << log.size() << " (" << log.back() << ") cannot give " << *scripted;
    return *scripted;
}

float ScriptedDraws::range(float min, float max) {
    const float* scripted = take<float>("float [" + toText(min) + ", " + toText(max) + "]");
    if (!scripted) return ends.value_or(Ends::Low) == Ends::Low ? min : max;
    // Unlike whole numbers, floats may reach both ends of their range.
    if (*scripted < std::min(min, max) || *scripted > std::max(min, max))
        ADD_FAILURE() << "draw " << log.size() << " (" << log.back() << ") cannot give " << *scripted;
    return *scripted;
}

Vec2 ScriptedDraws::inUnitCircle() {
    const Vec2* scripted = take<Vec2>("in circle");
    if (scripted) return *scripted;
    // Scaled to length 1, the low end is about (-0.707, -0.707), on the rim and not at a corner
    // outside the circle.
    return normalized(Vec2{1, 1}) * (ends.value_or(Ends::Low) == Ends::Low ? -1.f : 1.f);
}

Vec3 ScriptedDraws::inUnitSphere() {
    const Vec3* scripted = take<Vec3>("in sphere");
    if (scripted) return *scripted;
    return normalized(Vec3{1, 1, 1}) * (ends.value_or(Ends::Low) == Ends::Low ? -1.f : 1.f);
}

Vec3 ScriptedDraws::onUnitSphere() {
    const Vec3* scripted = take<Vec3>("on sphere");
    if (scripted) return *scripted;
    return normalized(Vec3{1, 1, 1}) * (ends.value_or(Ends::Low) == Ends::Low ? -1.f : 1.f);
}

Quat ScriptedDraws::rotation() {
    const Quat* scripted = take<Quat>("rotation");
    return scripted ? *scripted : kNoRotation;
}

}  // namespace skerry
