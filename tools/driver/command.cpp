/*
 * Parses one script line into a command, its words and its options, and gives handlers checked
 * access to them. The constructor takes tokens off the front of the line until it is empty or a
 * comment begins. The accessors convert text only when asked, and throw UsageError with a message
 * that quotes the offending part, so handlers need no checks of their own for missing or malformed
 * arguments.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "driver/driver.h"

namespace skerry {

using namespace engine;

namespace {

// A plain word has no key. In a pair, text holds the part after the equals sign.
struct Token {
    std::optional<std::string> key;
    std::string text;
};

/// Takes one word or pair off the front of a line that starts with one.
Token takeToken(std::string_view& line) {
    Token token;
    bool quoted = false;
    for (; !line.empty() && (quoted || !contains(" \t", line.substr(0, 1))); line.remove_prefix(1)) {
        if (line.front() == '"') {
            // Quotes are dropped and may open in the middle of a token, so name="My Base" is one
            // pair with the value My Base.
            quoted = !quoted;
        } else if (line.front() == '=' && !quoted && !token.key) {
            // The first unquoted equals sign splits the pair, and later ones are text: a=b=c has
            // the key a and the value b=c.
            token.key = std::exchange(token.text, {});
        } else {
            token.text += line.front();
        }
    }
    if (quoted) throw UsageError("a quote is not closed");
    return token;
}

}  // namespace

Command::Command(std::string_view line) {
    // Trimming before each token means that "#" starts a comment only at the start of a token; a#b
    // stays one word.
    for (line = trim(line); !line.empty() && !line.starts_with('#'); line = trim(line)) {
        Token token = takeToken(line);
        if (token.key) {
            // A repeated key keeps its last value.
            options[*token.key] = std::move(token.text);
        } else if (verb.empty()) {
            verb = std::move(token.text);
        } else {
            words.push_back(std::move(token.text));
        }
    }
    // A blank or comment line passes with an empty name, which Driver::run skips.
    if (verb.empty() && !options.empty()) throw UsageError("expected a command");
}

const std::string& Command::word(std::size_t index) const {
    if (index >= words.size()) throw UsageError(format("'{}' needs more arguments", verb));
    return words[index];
}

float Command::number(std::size_t index) const {
    const auto value = parseFloat(word(index));
    // The finite test refuses infinities and NaN, should the parser accept them.
    if (!value || !std::isfinite(*value)) throw UsageError(format("expected a number, not '{}'", word(index)));
    if (std::abs(*value) > kLargestNumber) {
        throw UsageError(
            format("'{}' takes numbers up to {}, not {}", verb, static_cast<int>(kLargestNumber), word(index)));
    }
    return *value;
}

int Command::wholeNumber(std::size_t index, int min, int max, int fallback) const {
    // The fallback is returned as it is, without the range check.
    if (index >= words.size()) return fallback;
    const auto value = parseInt(word(index));
    if (!value || *value < min || *value > max) {
        throw UsageError(format("'{}' takes a whole number from {} to {}, not {}", verb, min, max, word(index)));
    }
    return *value;
}

const std::string& Command::option(std::string_view key) const {
    const auto found = options.find(key);
    if (found == options.end()) throw UsageError(format("'{}' needs {}=", verb, key));
    return found->second;
}

std::string Command::option(std::string_view key, std::string_view fallback) const {
    return options.contains(key) ? option(key) : std::string(fallback);
}

int Command::wholeOption(std::string_view key, int fallback) const {
    // The fallback fills the optional, so the error below can only come from text that did not
    // parse.
    const auto value = options.contains(key) ? parseInt(option(key)) : fallback;
    if (!value) throw UsageError(format("{}= takes a whole number", key));
    return *value;
}

void Command::allowOptions(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : options) {
        if (std::ranges::count(keys, key) == 0) throw UsageError(format("'{}' has no option {}=", verb, key));
    }
}

}  // namespace skerry
