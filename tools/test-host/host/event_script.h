#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "test-host/host/game_server.h"

namespace skerry::host {

/// Server events told to every client at set times, so that a person or a scripted drive can watch their effects. The
/// clock starts when the first client is playing. One step a line, `#` starts a comment:
///
///     WAIT SE_Kind FIELD...     the event, WAIT seconds after the step before
///     WAIT physics FIELD...     the physics block of every later state; with no fields, none
///     WAIT player ID X,Y,Z [VEHICLE]   a player whom no client is behind, that far from the first client, at full
///                                      health and in that vehicle if one is named; `WAIT player ID` takes him away
///
/// A field is `u8:N`, `u16:N`, `i16:N`, `i32:N`, `f32:X`, `half:X`, `text:"WORDS"`, `place:X,Y,Z` (three f32),
/// `halves:X,Y,Z`, `near:X,Y,Z` and `nearhalves:X,Y,Z` (the first client's position plus that), `hex:0A0B`, or a
/// piece of the last client event of a kind that the server has heard, which lets a step answer it:
/// `from:CE_Kind:OFFSET:LENGTH` copies those bytes of its payload, `fromhalves:CE_Kind:OFFSET` reads three halves there
/// and writes them as three f32.
class EventScript {
public:
    /// Throws `std::runtime_error` for a line that it cannot read, naming the line.
    EventScript(GameServer& server, const std::string& text);

    /// Goes by the wall clock, whatever the server's pace. Also prints every client event that the server hears, and
    /// changes of the first client's vehicle, weapon and physics records.
    void update();

private:
    struct Step {
        float wait = 0;
        std::string kind;
        std::vector<std::string> fields;
        int line = 0;
    };

    Payload payloadOf(const Step& step, const GameServer::Client& first) const;
    void addField(Payload& payload, const std::string& type, const std::string& value,
                  const GameServer::Client& first) const;
    /// The bytes of the last client event of a kind that `value` points at, `fixedLength` long or as long as it says.
    Bytes heardPiece(const std::string& value, std::optional<std::size_t> fixedLength) const;
    static PlayerRecord playerOf(const Step& step, const GameServer::Client& first);

    /// Prints what the first client's state says that the events give no sign of.
    void watch(const GameServer::Client& first);

    GameServer& server;
    std::vector<Step> steps;
    std::string lastSeen;
    std::shared_ptr<std::map<ClientEvent, Bytes>> lastHeard = std::make_shared<std::map<ClientEvent, Bytes>>();
    std::size_t next = 0;
    std::optional<std::chrono::steady_clock::time_point> due;
};

}  // namespace skerry::host
