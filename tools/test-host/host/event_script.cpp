/*
 * Parses a script into timed steps and plays them to the clients against the wall clock. The
 * constructor tries out each step on a blank client, so that mistakes in the text surface before
 * anything is played. It then wraps the server's event handler to record what clients send, in a
 * map shared with the steps that quote it. Call `update` repeatedly: it does nothing until a
 * client is playing, then runs whatever has come due.
 */
#include "test-host/host/event_script.h"

#include <sstream>

namespace skerry::host {
namespace {

// Splits at blanks outside quotes. Quotes may open in the middle of a token and are not kept: `2
// SE_ChatTextWhite text:"Hi all" # greet` gives `2`, `SE_ChatTextWhite` and `text:Hi all`.
std::vector<std::string> tokensOf(const std::string& line) {
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            // Only outside quotes, so a text may contain `#`.
            break;
        } else if (std::isspace(static_cast<unsigned char>(c)) && !quoted) {
            if (!token.empty()) tokens.push_back(std::exchange(token, {}));
        } else {
            token += c;
        }
    }
    // Lines are split one at a time, so a quoted text cannot run on to the next line.
    if (quoted) throw std::runtime_error("a text has no closing quote");
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

// The stream skips blanks before each part, so a quoted `"0, 2, 0"` reads the same as `0,2,0`.
Vec3 vectorOf(const std::string& text) {
    Vec3 value;
    char comma1 = 0, comma2 = 0;
    std::istringstream in(text);
    if (!(in >> value.x >> comma1 >> value.y >> comma2 >> value.z) || comma1 != ',' || comma2 != ',') {
        throw std::runtime_error("not three numbers: " + text);
    }
    return value;
}

/// Three halves of two bytes each.
constexpr std::size_t kHalvesLength = 6;

// Two digits make one byte: `0A0B` adds 10 and 11.
void addHex(Payload& payload, const std::string& digits) {
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) payload.u8(std::stoi(digits.substr(i, 2), nullptr, 16));
}

}  // namespace

EventScript::EventScript(GameServer& server, const std::string& text) : server(server) {
    std::istringstream lines(text);
    std::string line;
    // Counts blank and comment lines too, so that the number in a message matches the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            std::vector<std::string> tokens = tokensOf(line);
            if (tokens.empty()) continue;
            if (tokens.size() < 2) throw std::runtime_error("a step needs a wait and a kind");
            Step step{.wait = std::stof(tokens[0]), .kind = tokens[1], .line = number};
            step.fields.assign(tokens.begin() + 2, tokens.end());
            if (step.kind == "player") {
                if (step.fields.empty() || step.fields.size() > 3)
                    throw std::runtime_error("player ID [X,Y,Z [VEHICLE]]");
                // The result is thrown away; the call is made for the exceptions that unreadable
                // numbers raise.
                playerOf(step, GameServer::Client());
            } else if (step.kind == "physics" || enumFromName<ServerEvent>(step.kind)) {
                // Also a trial only. Nothing has been heard yet, so pieces of client events come
                // out as zeros, and an offset past the real payload shows up only when the step is
                // played.
                payloadOf(step, GameServer::Client());
            } else {
                throw std::runtime_error("no such event: " + step.kind);
            }
            steps.push_back(std::move(step));
        } catch (const std::exception& error) {
            throw std::runtime_error(format("line {} of the events: {}", number, error.what()));
        }
    }
    // Reached only when all lines have been read, so a script that throws leaves the server's
    // handler as it was.
    const auto hear = std::move(server.onEvent);
    // Captures the shared map and not `this`, so the handler stays valid even if the script is
    // destroyed before the server.
    server.onEvent = [hear, heard = lastHeard](GameServer::Client& client, const NetEventData& event) {
        fmt::print(stderr, "{} from {}: {}\n", nameOf(event.type), client.record.playerID, toHex(event.data));
        (*heard)[event.type] = event.data;
        // There may have been no handler before. The event is recorded first, so it is already in
        // the map when the rules react.
        if (hear) hear(client, event);
    };
}

void EventScript::update() {
    using Clock = std::chrono::steady_clock;
    // The reference client is looked up anew each time; if it leaves, the next one playing takes
    // its place and the clock runs on.
    const auto first = std::ranges::find_if(server.clients, &GameServer::Client::isPlaying);
    if (first == server.clients.end()) return;
    // Comes before the check for remaining steps, so changes are still printed after the script
    // has ended.
    watch(*first);
    if (next == steps.size()) return;
    const auto after = [](float seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    };
    // Set once, at the first update with a client playing.
    if (!due) due = Clock::now() + after(steps[next].wait);
    // Runs several steps in one call if they have all come due since the last one.
    while (next < steps.size() && Clock::now() >= *due) {
        // Moves on before the step is played, so a step that fails is skipped and not tried again.
        const Step& step = steps[next++];
        fmt::print(stderr, "Telling {} (line {})\n", step.kind, step.line);
        try {
            if (step.kind == "player") {
                const int id = std::stoi(step.fields[0]);
                // The old record goes first, so repeating an id moves that player instead of
                // doubling him. With the id alone, this removal is the whole step.
                std::erase_if(server.extras, [id](const PlayerRecord& extra) { return extra.playerID == id; });
                if (step.fields.size() > 1) server.extras.push_back(playerOf(step, *first));
            } else if (step.kind == "physics") {
                // Replaces the earlier block entirely; a step with no fields leaves it empty,
                // which turns it off.
                server.physics = payloadOf(step, *first).out.data();
            } else {
                // The constructor has refused unknown names, so the lookup yields a value. The
                // payload is complete before the event is queued, so one that throws sends
                // nothing.
                server.tellAll(*enumFromName<ServerEvent>(step.kind), payloadOf(step, *first));
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "Skipped line {}: {}\n", step.line, error.what());
        }
        // Counted from when the step was due, not from when it ran, so delays do not add up: with
        // waits of 1 and 2, the second is due at 3 even if the first ran at 1.4.
        if (next < steps.size()) *due += after(steps[next].wait);
    }
}

// Boils the state down to one line and prints it only when it differs from the last. The first
// byte of the physics block is taken as its number of records.
void EventScript::watch(const GameServer::Client& first) {
    const PlayerRecord& record = first.record;
    std::string seen = format("weapon {}, vehicle {}, physics records {}", record.weapon,
                              record.has(PF_InVehicle) ? std::to_string(record.vehicleID) : "none",
                              first.physics.empty() ? 0 : first.physics.front());
    if (seen != lastSeen) fmt::print(stderr, "State: {}\n", seen);
    lastSeen = std::move(seen);
}

PlayerRecord EventScript::playerOf(const Step& step, const GameServer::Client& first) {
    PlayerRecord player{.playerID = std::stoi(step.fields[0]), .health = 100};
    // The field is an offset: a client at (10, 0, 5) and `0,0,3` put the player at (10, 0, 8).
    if (step.fields.size() > 1) player.position = first.record.position + vectorOf(step.fields[1]);
    if (step.fields.size() > 2) {
        player.flags = PF_InVehicle;
        player.vehicleID = std::stoi(step.fields[2]);
    }
    return player;
}

Payload EventScript::payloadOf(const Step& step, const GameServer::Client& first) const {
    Payload payload;
    for (const std::string& field : step.fields) {
        // Splits at the first colon only, so later ones stay in the value: `text:"Time: 5"` keeps
        // `Time: 5`.
        const std::size_t colon = field.find(':');
        if (colon == std::string::npos) throw std::runtime_error("a field needs a type: " + field);
        addField(payload, field.substr(0, colon), field.substr(colon + 1), first);
    }
    return payload;
}

void EventScript::addField(Payload& payload, const std::string& type, const std::string& value,
                           const GameServer::Client& first) const {
    if (type == "u8") {
        payload.u8(std::stoi(value));
    } else if (type == "u16" || type == "i16") {
        payload.u16(std::stoi(value));
    } else if (type == "i32") {
        payload.i32(std::stoi(value));
    } else if (type == "f32") {
        payload.f32(std::stof(value));
    } else if (type == "half") {
        payload.half(std::stof(value));
    } else if (type == "text") {
        payload.text(value);
    } else if (type == "place") {
        payload.place(vectorOf(value));
    } else if (type == "halves") {
        payload.halves(vectorOf(value));
    } else if (type == "near") {
        // Uses the client's position at the moment the step is played.
        payload.place(first.record.position + vectorOf(value));
    } else if (type == "nearhalves") {
        payload.halves(first.record.position + vectorOf(value));
    } else if (type == "from") {
        payload.bytes(heardPiece(value, std::nullopt));
    } else if (type == "fromhalves") {
        ByteReader in(heardPiece(value, kHalvesLength));
        payload.place(BinaryUtils::readHalfVec(in));
    } else if (type == "hex") {
        addHex(payload, value);
    } else {
        throw std::runtime_error("no such field type: " + type);
    }
}

Bytes EventScript::heardPiece(const std::string& value, std::optional<std::size_t> fixedLength) const {
    // KIND:OFFSET[:LENGTH]; before anything is heard, zeros stand in.
    const std::size_t second = value.find(':');
    const auto kind = enumFromName<ClientEvent>(value.substr(0, second));
    if (!kind || second == std::string::npos) throw std::runtime_error("no such client event: " + value);
    const std::string rest = value.substr(second + 1);
    // The conversion stops at the colon, so `4:2` gives offset 4, and the next line takes length 2
    // from behind the colon.
    const std::size_t offset = std::stoul(rest);
    const std::size_t length = fixedLength ? *fixedLength : std::stoul(rest.substr(rest.find(':') + 1));
    const auto found = lastHeard->find(*kind);
    Bytes piece(length);
    if (found != lastHeard->end()) {
        // The piece must lie wholly within the payload: with 14 bytes heard, offset 12 and length
        // 4 would end at 16 and are refused.
        if (offset + length > found->second.size()) throw std::runtime_error("past the payload: " + value);
        std::copy_n(found->second.begin() + static_cast<std::ptrdiff_t>(offset), length, piece.begin());
    }
    return piece;
}

}  // namespace skerry::host
