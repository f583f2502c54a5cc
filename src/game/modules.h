#pragma once

namespace skerry::game {

/// The scene that the game starts in.
inline constexpr const char* kFirstScene = "MainMenu";

/// The edition that the command line asked for. `installGame` makes it the running one.
inline int launchEdition = 0;

/// Makes the whole game known to an installed engine. Call it once.
void installGame();

// Each folder registers its components in its module.cpp.

void installCore();
void installCharacters();
void installItems();
void installPlayer();
void installAppearance();
void installWorld();
void installBuilding();
void installVehicles();
void installModes();
void installNet();
void installInterface();

}  // namespace skerry::game
