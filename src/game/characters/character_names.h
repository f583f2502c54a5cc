#pragma once

#include <span>
#include <string>
#include <string_view>

namespace skerry::game {

/// Makes up names for bots.
class CharacterNames {
public:
    static std::string getRandomNameAnyStyle();
    /// Like "marlow83".
    static std::string getRandomNameNickStyle();
    /// Like "Marlow Ida".
    static std::string getRandomNameOfficialStyle();
    /// A given name or a family name.
    static std::string getRandomWord();
    static std::string getRandomString(std::span<const std::string_view> s);
};

}  // namespace skerry::game
