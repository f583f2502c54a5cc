#pragma once

#include "engine/platform/bytes.h"
#include "game/prelude.h"

// All that the client tells the master host about the player and their device.

namespace skerry::game {

/// Three bytes: the platform, the language and the edition.
void writeClientKind(ByteWriter& out);
void writePlayerName(ByteWriter& out);
/// The stored clothes or skin, in the form of the running edition.
void writePlayerLook(ByteWriter& out);
/// The device's id, names and figures, and the player's gold.
void writeLocalUserInfo(ByteWriter& out);

}  // namespace skerry::game
