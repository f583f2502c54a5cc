/*
 * Turns the texts of a node tree into lines of tokens, and hands those tokens out from left to
 * right with their form checked. Parsing settles whether a token is a word or numbers, so reading
 * need only look at how many numbers it has. A reader holds a position in a line that it does not
 * own, and moves forward as its methods take tokens. A mismatch ends in `fail`, which reports
 * through the line's source node.
 */
#include "engine/models/script_line.h"

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace skerry::engine {
namespace {

constexpr std::string_view kHexPrefix = "0x";
constexpr float kLargestCount = 10'000;

// An empty result marks a word. `1,2.5` gives two numbers and `box` gives none, and a single piece
// that does not parse makes a word of the whole token.
std::vector<float> numbersIn(std::string_view token) {
    if (token.find_first_not_of("0123456789+-.,") != std::string_view::npos) return {};
    std::vector<float> numbers;
    for (const std::string& piece : split(token, ',')) {
        const auto number = parseFloat(piece);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

ScriptLine ScriptLine::parse(const Node& text, const Node& children) {
    ScriptLine line{.source = text, .children = parseList(children)};
    // Every second piece stood between quotes, which let a name hold spaces.
    bool quoted = false;
    // `obj "my rock" 2` splits into `obj `, `my rock` and ` 2`, and only the middle piece is kept
    // whole.
    for (const std::string& piece : split(text.text(), '"')) {
        for (const std::string& token : quoted ? std::vector{piece} : split(piece, ' '))
            if (!token.empty()) line.tokens.push_back({token, numbersIn(token)});
        quoted = !quoted;
    }
    return line;
}

std::vector<ScriptLine> ScriptLine::parseList(const Node& list) {
    std::vector<ScriptLine> lines;
    for (const Node& item : list.items()) {
        if (!item.isMap()) {
            lines.push_back(parse(item));
            continue;
        }
        for (const auto& [text, children] : item.entries()) lines.push_back(parse(item.withText(text), children));
    }
    return lines;
}

bool LineReader::accept(std::string_view word) {
    if (atEnd() || line.tokens[next].text != word) return false;
    ++next;
    return true;
}

const std::string& LineReader::word() {
    if (atEnd()) fail("the line ends too soon");
    return line.tokens[next++].text;
}

std::span<const float> LineReader::numbers(size_t least, size_t most) {
    const std::string& text = word();
    // `word` has already moved on, so the token is one behind. The returned span looks into the
    // line, which must outlive it.
    const std::vector<float>& found = line.tokens[next - 1].numbers;
    if (found.size() < least || found.size() > most) {
        const std::string wanted = least == most ? format("{}", least) : format("{} to {}", least, most);
        fail(format("expected {} number{}, not \"{}\"", wanted, most > 1 ? "s" : "", text));
    }
    return found;
}

int LineReader::count(int least) {
    const float value = number();
    // The range is checked before the cast, because a float that does not fit an int has no
    // defined conversion.
    if (value < static_cast<float>(least) || value > kLargestCount)
        fail(format("expected a count from {} to {}", least, kLargestCount));
    return static_cast<int>(value);
}

Vec2 LineReader::vec2() {
    const auto values = numbers(1, 2);
    return {values.front(), values.back()};
}

Vec3 LineReader::vec3() {
    const auto values = numbers(1, 3);
    if (values.size() == 2) fail("expected one number or three, not two");
    // Index `size / 2` is 0 for one number and 1 for three, so `2` gives 2,2,2.
    return {values.front(), values[values.size() / 2], values.back()};
}

Quat LineReader::rotation() {
    const bool isYaw = atNumbers() && line.tokens[next].numbers.size() == 1;
    return isYaw ? euler(0, number(), 0) : euler(vec3());
}

std::optional<Color> colorNamed(std::string_view word, const ScriptLine& line) {
    // Painting `rock*.9` with `sand*.8` leaves two factors, so each is taken off in turn.
    if (const size_t last = word.find_last_of("*@"); last != std::string_view::npos) {
        const auto color = colorNamed(word.substr(0, last), line);
        const auto factor = parseFloat(word.substr(last + 1));
        if (!color || !factor) return std::nullopt;
        // `@` replaces the alpha, while `*` puts back the one it found: `sand@.5*.8` is darker
        // sand whose alpha is still .5.
        return word[last] == '@' ? color->withAlpha(*factor) : (*color * *factor).withAlpha(color->a);
    }
    if (word.starts_with(kHexPrefix))
        return line.source.withText(std::string(word.substr(kHexPrefix.size()))).as<Color>();
    if (!Content::yaml("palette.yaml")[word]) return std::nullopt;
    return Content::color(word);
}

}  // namespace skerry::engine
