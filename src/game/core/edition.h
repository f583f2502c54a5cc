#pragma once

namespace skerry::game {

/// The number of an edition, 0 to 20.
using ProjectType = int;

enum class AdsType { None, Veyra, Quillon };

/// One code base is 21 editions of the game. This says which one is running; it is fixed at start-up.
struct CurrentProjectType {
    static inline ProjectType type = 0;
    static inline AdsType adsType = AdsType::Veyra;
};

/// Whether the running edition is one of those given.
template <class... Numbers>
bool isEdition(Numbers... editions) {
    return ((CurrentProjectType::type == editions) || ...);
}

}  // namespace skerry::game
