#include "game/core/util/helpers.h"

namespace skerry::game {
namespace {

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isLetter(char c) {
    return isUpper(c) || isLower(c);
}

/// Whether a word begins at `letter`, given its neighbours.
bool beginsWord(char before, char letter, char after) {
    if (isUpper(letter)) return !isUpper(before) || isLower(after);
    return isLetter(before) && !isLetter(letter);
}

}  // namespace

std::string Helpers::FixSpacesInStr(std::string_view name) {
    for (const std::string_view prefix : {"WP_", "Cn_"}) {
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    }
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && beginsWord(name[i - 1], name[i], i + 1 < name.size() ? name[i + 1] : ' ')) spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

Ref<Object> TransformDeepChildExtension::FindDeepChild(const Object& aParent, std::string_view aName) {
    if (const Ref<Object> child = aParent.findChild(aName)) return child;
    for (const auto& child : aParent.childList()) {
        if (const Ref<Object> found = FindDeepChild(*child, aName)) return found;
    }
    return nullptr;
}

double MyVariousMathUtils::DotProduct(Point a, Point b, Point c) {
    return dot(b - a, c - b);
}

double MyVariousMathUtils::CrossProduct(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double MyVariousMathUtils::Distance(Point a, Point b) {
    return distance(a, b);
}

double MyVariousMathUtils::LineToPointDistance2D(Point a, Point b, Point c, bool isSegment) {
    // Obvious fault: read literally, a line through one point divides by zero; it is that point's distance.
    if (a == b || (isSegment && DotProduct(a, b, c) > 0)) return Distance(b, c);
    if (isSegment && DotProduct(b, a, c) > 0) return Distance(a, c);
    return std::abs(CrossProduct(a, b, c) / Distance(a, b));
}

float PID::UpdateFixed(float setPoint, float measured) {
    const float error = setPoint - measured;
    // Obvious fault: read literally, a frame of no time divides by zero, and the endless push poisons the physics.
    const float derivative = Time::delta() > 0 ? (error - lastError) / Time::delta() : 0;
    integral += error * Time::delta();
    lastError = error;
    return P * error + I * integral + D * derivative;
}

void PID::describe(Fields<PID>& fields) {
    fields.add("P", &PID::P).add("I", &PID::I).add("D", &PID::D);
}

}  // namespace skerry::game
