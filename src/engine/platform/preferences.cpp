/*
 * Keeps typed values in one in-memory map and carries them to and from a checksummed file. Getters
 * and setters touch only the map; a set that alters something marks the store as changed, and
 * `flush` later writes the whole map at once. `open` replaces the store before it parses, so a
 * file found damaged is set aside and leaves an empty map. The store is shared by all calls and
 * takes no lock, so they belong on one thread.
 */
#include "engine/platform/preferences.h"

#include <map>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/digest.h"

namespace skerry::engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file is this mark, the CRC-32 of the rest, then for each value its key, its type's tag and itself.
constexpr std::string_view kMark = "SKPF";
// These numbers are written to the file, so existing tags must keep their order and a new one goes
// at the end.
enum Tag : std::uint8_t { IntTag, FloatTag, StringTag };

struct Store {
    Values values;
    Path file;
    bool changed = false;
    bool failing = false;  ///< The last write failed; said once until one succeeds.
} store;

template <class T>
T get(std::string_view key, T fallback) {
    const auto found = store.values.find(key);
    const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void set(std::string_view key, Value value) {
    const auto found = store.values.find(key);
    // Variants are equal only when type and value both match: the int 1 replaced by the float 1 is
    // a change, the same int set again is not.
    if (found != store.values.end() && found->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed = true;
}

Value readValue(ByteReader& in) {
    switch (in.u8()) {
        case IntTag: return in.i32();
        case FloatTag: return in.f32();
        case StringTag: return in.string();
        default: throw DataError("A value has an unknown type");
    }
}

Bytes serialise(const Values& values) {
    ByteWriter body;
    for (const auto& [key, value] : values) {
        body.string(key);
        if (const auto* whole = std::get_if<int>(&value)) body.u8(IntTag).i32(*whole);
        if (const auto* real = std::get_if<float>(&value)) body.u8(FloatTag).f32(*real);
        if (const auto* text = std::get_if<std::string>(&value)) body.u8(StringTag).string(*text);
    }
    return ByteWriter().bytes(asBytes(kMark)).u32(crc32(body.data())).bytes(body.data()).data();
}

/// Moves the file to a name that no earlier damaged file has. If it cannot be moved, it is no longer written to.
void setAside(std::string_view reason) {
    // The empty path lets the loop run once; then it counts on while the name is taken, from
    // ".damaged-1" to ".damaged-2".
    Path aside;
    for (int n = 1; aside.empty() || fileExists(aside); ++n) aside = Path(store.file) += format(".damaged-{}", n);
    std::error_code error;
    std::filesystem::rename(store.file, aside, error);
    // Without a file name `flush` returns early, so the old file left in place is not overwritten.
    if (error) store.file.clear();
    Log::warning("Starting with fresh preferences ({}); the old ones are {}", reason,
                 error ? "left in place" : "in " + aside.string());
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}
float Preferences::getFloat(std::string_view key, float fallback) {
    return get(key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    return get(key, std::string(fallback));
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}
void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}
void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool Preferences::has(std::string_view key) {
    return store.values.contains(key);
}

void Preferences::open(const Path& file) {
    store = {.values = {}, .file = file};
    if (!fileExists(file)) return;
    try {
        parse(readFile(file).value_or(Bytes()));
    } catch (const DataError& error) {
        setAside(error.what());
    }
}

void Preferences::parse(ByteSpan bytes) {
    ByteReader in(bytes);
    if (asText(in.bytes(kMark.size())) != kMark) throw DataError("This is no preferences file");
    const std::uint32_t checksum = in.u32();
    // Mark and checksum take four bytes each, so the sum covers everything from offset 8 on.
    if (checksum != crc32(bytes.subspan(in.position()))) throw DataError("The checksum is wrong");

    // Filled apart from the store, so an error halfway leaves the store's values as they were.
    Values values;
    while (in.remaining() > 0) {
        // Read in its own statement because C++ does not fix the order in which arguments are
        // evaluated, and the key must leave the reader before its value.
        std::string key = in.string();
        values.insert_or_assign(std::move(key), readValue(in));
    }
    store.values = std::move(values);
}

void Preferences::flush() {
    if (!store.changed || store.file.empty()) return;
    // Statistics change in the middle of a fight, where waiting for the disk would be felt.
    const std::error_code error = writeFile(store.file, serialise(store.values), DiskSync::Skip);
    if (error && !store.failing) Log::warning("Cannot write {}: {}", store.file.string(), error.message());
    // Stays set after a failed write, so the next `flush` tries again.
    store.changed = bool(error);
    store.failing = bool(error);
}

}  // namespace skerry::engine
