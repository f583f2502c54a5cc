#pragma once

#include "game/core/edition.h"

// How the editions differ in their characters.

namespace skerry::game {

inline bool usesBlockyCharacters() {
    return isEdition(2);
}
inline bool usesFyndleCharacters() {
    return isEdition(3);
}
inline bool usesSciFiCharacters() {
    return isEdition(6);
}
inline bool usesBunnies() {
    return isEdition(10);
}
/// Big-headed creatures in place of people.
inline bool usesCartoonCharacters() {
    return isEdition(1, 10, 12);
}
/// Every weapon is a wand, and every shot a spell.
inline bool usesWands() {
    return isEdition(13);
}
inline bool hasSmallParachutes() {
    return isEdition(5);
}
/// Nobody drowns.
inline bool hasHarmlessWater() {
    return isEdition(9);
}

}  // namespace skerry::game
