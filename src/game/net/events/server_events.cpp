/*
 * Decodes the payload fields that need more than one plain read, and keeps the table that turns an
 * event kind and its bytes into an effect to run later.
 */
#include "game/net/events/server_events.h"

namespace skerry::game {

// Obvious fault: a NaN or an infinity from the server would spread through physics and timers; it reads as 0 or as
// the bound.
void wire::read(ByteReader& in, float& field) {
    constexpr float kLargest = 100'000;
    const float value = in.f32();
    field = std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

void wire::read(ByteReader& in, Vec3& field) {
    for (const int axis : {0, 1, 2}) read(in, field[axis]);
}

void wire::read(ByteReader& in, Color& field) {
    const ByteSpan rgb = in.bytes(3);
    field = Color::bytes(rgb[0], rgb[1], rgb[2]);
}

const ServerEventTable& ServerEventTable::instance() {
    // Built at the first call. The effects that `read` returns refer to callables stored in the
    // table, so it has to outlive them.
    static const ServerEventTable table = [] {
        ServerEventTable built;
        addPlayerEvents(built);
        addWorldEvents(built);
        return built;
    }();
    return table;
}

// Wraps the reader already registered for the kind, so it must come after `on`; a later `on` would
// drop the logging.
void ServerEventTable::logEachCopy(ServerEvent kind, std::string line) {
    auto& reader = readers.at(static_cast<std::size_t>(kind));
    reader = [line = std::move(line), readPayload = std::move(reader)](ByteReader& in) {
        Log::info("{}", line);
        return readPayload(in);
    };
}

std::function<void()> ServerEventTable::read(ServerEvent kind, ByteReader& in) const {
    const auto& reader = readers.at(static_cast<std::size_t>(kind));
    return reader ? reader(in) : nullptr;
}

}  // namespace skerry::game
