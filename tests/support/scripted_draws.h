#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/random.h"

namespace skerry {

/// Gives the shared generator's next draws in advance, in order, and logs every draw that is asked for with its
/// range. A draw of another kind than the next scripted value, a value outside the range asked for, a draw beyond
/// the script and a scripted value left unused each fail the test, so a rule that changes the number, order or range
/// of its draws cannot pass.
///
///     ScriptedDraws draws{7, 0.25f};   // R[0, 10) gives 7, then R[0, 1] gives 0.25
///     ...
///     EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 10)", "float [0, 1]"}));
///
/// With `Ends::Low` or `Ends::High` every draw gives the low or the high end of its range instead: min, or max - 1 for
/// whole numbers (max for floats). Points in a circle or sphere then lie on its rim along (-1, -1, -1) or (1, 1, 1),
/// and a rotation is none.
class ScriptedDraws final : public engine::DrawSource {
public:
    enum class Ends { Low, High };
    /// One scripted value: a whole number for a whole draw, a float for a float draw, a point for a point draw.
    using Value = std::variant<int, float, engine::Vec2, engine::Vec3, engine::Quat>;

    ScriptedDraws(std::initializer_list<Value> values);
    explicit ScriptedDraws(Ends ends);
    /// Scripted values, and then every later draw at one end of its range instead of failing.
    ScriptedDraws(std::initializer_list<Value> values, Ends afterwards);
    /// The same, for a script put together at run time.
    ScriptedDraws(std::vector<Value> values, Ends afterwards);
    ~ScriptedDraws() override;
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    /// Every draw asked for so far, as "int [0, 10)", "float [0.1, 0.2]", "in circle", "in sphere", "on sphere" or
    /// "rotation".
    const std::vector<std::string>& asked() const { return log; }
    /// Once the script has run out, every draw asked for as `draw` ("int [0, 20)") gives `value` instead of an end.
    void answer(std::string draw, int value) { answers.emplace_back(std::move(draw), value); }
    /// How many scripted values are still to come.
    std::size_t left() const { return values.size() - next; }

    int range(int min, int max) override;
    float range(float min, float max) override;
    engine::Vec2 inUnitCircle() override;
    engine::Vec3 inUnitSphere() override;
    engine::Vec3 onUnitSphere() override;
    engine::Quat rotation() override;

private:
    template <class T>
    const T* take(const std::string& draw);

    std::vector<Value> values;
    std::size_t next = 0;
    std::optional<Ends> ends;
    std::vector<std::string> log;
    std::vector<std::pair<std::string, int>> answers;
};

}  // namespace skerry
