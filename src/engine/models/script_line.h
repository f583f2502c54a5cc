#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace skerry::engine {

/// One line of a model, a ground or a placement, such as `box 1,2,3 at 0,1,0 plank`, with the lines listed under it.
struct ScriptLine {
    /// A word, or numbers joined by commas.
    struct Token {
        std::string text;
        std::vector<float> numbers;
    };

    Node source;  ///< For reporting faults.
    std::vector<Token> tokens;
    std::vector<ScriptLine> children;

    static ScriptLine parse(const Node& text, const Node& children = {});
    /// Reads a list whose items are texts, or maps from one text to another such list.
    static std::vector<ScriptLine> parseList(const Node& list);
};

/// Takes the tokens of a line from left to right. What is not as expected throws `ContentError`.
class LineReader {
public:
    explicit LineReader(const ScriptLine& line) : line(line) {}

    bool atEnd() const { return next == line.tokens.size(); }
    bool atNumbers() const { return !atEnd() && !line.tokens[next].numbers.empty(); }
    /// Takes the next token only if it is this word.
    bool accept(std::string_view word);

    const std::string& word();
    /// One token of `least` to `most` numbers.
    std::span<const float> numbers(size_t least, size_t most);
    float number() { return numbers(1, 1)[0]; }
    /// A whole number that is no less than `least`.
    int count(int least = 1);
    /// In these two, a single number stands for all.
    Vec2 vec2();
    Vec3 vec3();
    /// Euler angles, or a yaw.
    Quat rotation();

    /// All the tokens of `N` numbers up to the next word.
    template <int N>
    std::vector<glm::vec<N, float>> points(size_t least) {
        std::vector<glm::vec<N, float>> found;
        while (atNumbers() || found.size() < least) std::ranges::copy(numbers(N, N), &found.emplace_back().x);
        return found;
    }

    [[noreturn]] void fail(std::string_view problem) const { line.source.fail(problem); }

private:
    const ScriptLine& line;
    size_t next = 0;
};

/// The colour that a word such as `plank*.8` or `0xC08F55` names, if it names one.
std::optional<Color> colorNamed(std::string_view word, const ScriptLine& line);

}  // namespace skerry::engine
