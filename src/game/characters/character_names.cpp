/*
 * Builds random bot names from two fixed tables, one of given names and one of family names. The
 * public styles combine words drawn by getRandomWord or getRandomString with an optional number,
 * and nothing records the names handed out, so duplicates can occur.
 */
#include "game/characters/character_names.h"

#include <array>
#include <span>

#include "game/prelude.h"

namespace skerry::game {
namespace {

constexpr std::array<std::string_view, 13> firstNames{"Ada",  "Bruno", "Carmen", "Dag",  "Elin", "Felix", "Greta",
                                                      "Hugo", "Ines",  "Jonas",  "Kira", "Leo",  "Maya"};

constexpr std::array<std::string_view, 26> lastNames{"Abbott", "Berg",   "Costa",  "Dahl",  "Ekman", "Ferro",  "Grant",
                                                     "Holm",   "Ibarra", "Jansen", "Kovac", "Lund",  "Marlow", "Novak",
                                                     "Okafor", "Pike",   "Quinn",  "Rossi", "Sato",  "Thorne", "Ulrich",
                                                     "Varga",  "Weller", "Xavier", "Young", "Zeller"};

// Slightly favours the first choice, with 51 values out of about a hundred.
bool firstOfTwo() {
    return Random::range(0, 100) < 51;
}

/// What people put after their names: a year of birth, long or short, or any number.
int randomSuffix() {
    switch (Random::range(0, 3)) {
        case 0: return Random::range(1970, 2000);
        case 1: return Random::range(70, 99);
        default: return Random::range(0, 1000);
    }
}

}  // namespace

std::string CharacterNames::getRandomNameAnyStyle() {
    switch (Random::range(0, 3)) {
        case 0: return getRandomWord();
        case 1: return getRandomNameOfficialStyle();
        // As the default, this also takes any value besides 0 and 1, so a name always comes back.
        default: return getRandomNameNickStyle();
    }
}

std::string CharacterNames::getRandomNameNickStyle() {
    const int suffix = randomSuffix();
    const std::string word = getRandomWord();
    return (firstOfTwo() ? word : toLower(word)) + std::to_string(suffix);
}

std::string CharacterNames::getRandomNameOfficialStyle() {
    // Drawn in a statement of its own, because C++ leaves the order of the operands of + open;
    // this fixes which draw comes first. The tables allow 13 * 26 = 338 such names.
    const std::string family = getRandomString(lastNames);
    return family + " " + getRandomString(firstNames);
}

std::string CharacterNames::getRandomWord() {
    return firstOfTwo() ? getRandomString(firstNames) : getRandomString(lastNames);
}

// Copies the pick into a string of its own. The list must not be empty, as there would be nothing
// to pick.
std::string CharacterNames::getRandomString(std::span<const std::string_view> s) {
    return std::string(Random::pick(s));
}

}  // namespace skerry::game
