#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace skerry::game {

class Helpers {
public:
    /// The name of an item type as it is shown: "Cn_WaterPurifier" reads "Water Purifier".
    static std::string FixSpacesInStr(std::string_view name);
};

class TransformDeepChildExtension {
public:
    /// The child of that name or else, child by child, the first one found in the same way further down.
    static Ref<Object> FindDeepChild(const Object& aParent, std::string_view aName);
};

class ListExtra {
public:
    /// Cuts the tail off, or appends copies of `fill` until the list has `size` elements.
    template <typename T>
    static void Resize(std::vector<T>& list, std::size_t size, const T& fill = T{}) {
        if (size > list.capacity()) list.reserve(size);
        list.resize(size, fill);
    }
};

class MyVariousMathUtils {
public:
    using Point = glm::dvec2;

    /// (b - a) . (c - b)
    static double DotProduct(Point a, Point b, Point c);
    /// (b - a) x (c - a)
    static double CrossProduct(Point a, Point b, Point c);
    static double Distance(Point a, Point b);
    /// From `c` to the line through `a` and `b`, or to the segment between them.
    static double LineToPointDistance2D(Point a, Point b, Point c, bool isSegment);
    static double LineToPointDistance2D(double ax, double ay, double bx, double by, double cx, double cy,
                                        bool isSegment) {
        return LineToPointDistance2D({ax, ay}, {bx, by}, {cx, cy}, isSegment);
    }
};

/// A proportional, integral and derivative controller.
class PID : public Component {
public:
    float P = 0;
    float I = 0;
    float D = 0;
    float integral = 0;
    float lastError = 0;

    /// The correction for this frame or physics step.
    float UpdateFixed(float setPoint, float measured);

    static void describe(Fields<PID>& fields);
};

}  // namespace skerry::game
