#pragma once

#include <string>

#include "game/building/stations/station.h"

namespace skerry::game {

/// Opens the sleep window. Nobody sleeps online.
class BedScript : public Station {
public:
    BedScript() : Station(0.5f, InteractionIconType::Airdrop) {}

    std::string GetHint() override { return "SLEEP"; }
    bool GetState() override;
    void OnLocalPlayerInteraction() override;
};

}  // namespace skerry::game
