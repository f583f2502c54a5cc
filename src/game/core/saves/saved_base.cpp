/*
 * Turns a base into the bytes of its file and back. A single family of `transfer` overloads walks
 * the records, and the stream passed in, `Writer` or `Reader`, decides whether a field is written
 * or filled, so both directions share one field order. `encodeBase` writes the header itself and
 * then the body. `decodeBase` has to read the header first, because its version chooses between
 * the shared body and the old layout, and it checks the numbers last, once the whole base is
 * filled.
 */
#include "game/core/saves/saved_base.h"

#include <cmath>
#include <concepts>
#include <type_traits>

namespace skerry::game {
namespace {

constexpr float kOldScale = 2;        ///< The old layout stored positions at half size.
constexpr float kWorldExtent = 1e7f;  ///< No place, time or health that the game saves is larger.

// Each record's layout is stated once, in a `transfer` that both writes and reads it.

class Writer {
public:
    ByteWriter out;

    void value(int number) { out.i32(number); }
    void value(float number) { out.f32(number); }
    void value(bool flag) { out.boolean(flag); }
    void value(const std::string& text) { out.string(text); }
    void value(const LifeBar& bar) { bar.writeBinary(out); }
    void value(ItemType type) { out.i32(static_cast<int>(type)); }

    template <class T>
    void length(const std::vector<T>& list) {
        out.i32(std::ssize(list));
    }
};

class Reader {
public:
    ByteReader in;
    // Set by `readOldBody` before it reads anything; from then on each `ItemType` goes through the
    // conversion table.
    bool oldItemNumbers = false;
    // Kept before a negative count is raised to 0, and overwritten by the next list, so it must be
    // picked up right after the list it belongs to.
    int lastLength = 0;  ///< The last count read, as the file gives it.

    void value(int& number) { number = in.i32(); }
    void value(float& number) { number = in.f32(); }
    void value(bool& flag) { flag = in.boolean(); }
    void value(std::string& text) { text = in.string(); }
    void value(LifeBar& bar) { bar.readBinary(in); }
    /// A number that the game has no item for is kept: its pickup, part or station is then simply not made.
    void value(ItemType& type) {
        const int number = in.i32();
        type = oldItemNumbers ? OldRaftItemTypeConvert::oldToNew(number) : static_cast<ItemType>(number);
    }

    /// A negative count is an empty list.
    template <class T>
    void length(std::vector<T>& list) {
        lastLength = in.i32();
        // Raised to 0 before the cast, since -1 as an unsigned size would be enormous.
        const auto count = static_cast<std::size_t>(std::max(lastLength, 0));
        // An entry takes at least four bytes in the file, so with 40 bytes left a count of 10
        // passes and 11 throws. It must come before the resize, or a damaged count could ask for
        // gigabytes.
        if (count > in.remaining() / sizeof(int)) throw DataError("a list is longer than the rest of the file");
        list.resize(count);
    }
};

// Declared ahead because `fields` and `transfer` call each other for nested records.
template <class Stream, class... Values>
void fields(Stream& stream, Values&... values);

// Ends the recursion: chosen for the types that the stream has a `value` for.
template <class Stream, class T>
    requires requires(Stream& stream, T& plain) { stream.value(plain); }
void transfer(Stream& stream, T& plain) {
    stream.value(plain);
}

// `ItemType` is left out here and in the reader's twin because the streams have their own `value`
// for it, where old numbers are converted.
template <class Enum>
    requires(std::is_enum_v<Enum> && !std::same_as<Enum, ItemType>)
void transfer(Writer& stream, Enum& named) {
    stream.value(static_cast<int>(named));
}

template <class Enum>
    requires(std::is_enum_v<Enum> && !std::same_as<Enum, ItemType>)
void transfer(Reader& stream, Enum& named) {
    named = static_cast<Enum>(stream.in.i32());
}

template <class T>
void transfer(auto& stream, std::vector<T>& list) {
    // A reader resizes the list here and a writer only stores its size, so the loop below makes
    // the same number of passes in both directions.
    stream.length(list);
    for (T& entry : list) fields(stream, entry);
}

// No count is stored, so changing N moves everything that follows in the file.
template <class T, std::size_t N>
void transfer(auto& stream, std::array<T, N>& list) {
    for (T& entry : list) fields(stream, entry);
}

template <class T>
void transfer(auto& stream, std::optional<T>& maybe) {
    // A writer stores this flag as it is, while a reader overwrites it with the file's, so
    // `emplace` runs only for a set flag read into an empty optional.
    bool present = maybe.has_value();
    stream.value(present);
    if (present) fields(stream, maybe ? *maybe : maybe.emplace());
}

// clang-format off
void transfer(auto& s, Vec3& v) { fields(s, v.x, v.y, v.z); }
void transfer(auto& s, Quat& q) { fields(s, q.x, q.y, q.z, q.w); }
void transfer(auto& s, Cell& c) { fields(s, c.x, c.y, c.z); }
void transfer(auto& s, PartLink& l) { fields(s, l.start, l.end); }
void transfer(auto& s, ItemStack& i) { fields(s, i.type, i.count); }
void transfer(auto& s, InventorySlot& i) { fields(s, i.type, i.count, i.slotType); }
void transfer(auto& s, SavedBase::Pose& p) { fields(s, p.position, p.rotation); }
void transfer(auto& s, SavedBase::Part& p) { fields(s, p.type, p.cell, p.rotIndex, p.health, p.links); }
// Not a template, so it wins over the overload above when reading. Its field list must stay the
// same as that one's. The links come last, which leaves their count in `lastLength`: a stored -1
// gives no links and a `linkCount` of -1.
void transfer(Reader& s, SavedBase::Part& p) {
    fields(s, p.type, p.cell, p.rotIndex, p.health, p.links);
    p.linkCount = s.lastLength;
}

// A construct without a station adds no bytes.
void transfer(auto&, std::monostate&) {}
void transfer(auto& s, CookerRecord& c) { fields(s, c.state, c.cookingType, c.timeLeft); }
void transfer(auto& s, PurifierRecord& p) { fields(s, p.state, p.timeLeft); }
void transfer(auto& s, PlantRecord& p) { fields(s, p.type, p.timeLeft, p.totalTime); }
// clang-format on

void transfer(auto& s, PalmBoxRecord& p) {
    fields(s, p.state, p.axeHitsLeftToDestroyTree, p.totalGrowTime, p.nowGrowTime);
}

void transfer(auto& s, SavedBase::Player& p) {
    fields(s, p.position, p.cameraRotation, p.cameraPitch, p.cameraYaw, p.health, p.food, p.drink);
}

void transfer(auto& s, SavedBase::Pickup& p) {
    fields(s, p.pose, p.count, p.type, p.floating, p.droppedByPlayer, p.netCell);
}

void transfer(auto& s, SavedBase::Bot& b) {
    fields(s, b.pose, b.weapon, b.health, b.team, b.task, b.clothes, b.clothColors, b.skinColor);
}

// The type goes first because it decides whether contents and a station record follow.
void transfer(auto& s, SavedBase::Construct& c, bool withStation = true) {
    fields(s, c.type, c.pose);
    if (c.type == ItemType::Cn_Chest) fields(s, c.contents);
    if (!withStation) return;
    // What follows depends on the type alone, or the reader would lose its place.
    if (const StationRecord kind = stationRecordFor(c.type); kind.index() != c.station.index()) c.station = kind;
    // The variant already holds the right kind here, so a reader fills that record and a writer
    // stores it.
    std::visit([&](auto& record) { fields(s, record); }, c.station);
}

// The comma fold runs from left to right, so the order of the arguments is the order of the bytes.
template <class Stream, class... Values>
void fields(Stream& stream, Values&... values) {
    (transfer(stream, values), ...);
}

void transferBody(auto& stream, SavedBase& base) {
    fields(stream, base.hour, base.player, base.inventory, base.parts, base.pickups, base.constructs, base.bots);
}

// Fields that the old layout lacks keep their defaults, such as an hour of 12 and a part's health
// of 100.
void readOldBody(Reader& reader, SavedBase& base) {
    reader.oldItemNumbers = true;
    SavedBase::Player& player = base.player;
    // Read only to keep the place in the file; the values are dropped.
    std::array<float, 2> unusedNumbers{};
    fields(reader, player.position, player.cameraRotation, player.cameraPitch, player.cameraYaw, unusedNumbers,
           player.food, player.drink);
    // A stored x of 3 becomes 6. Part cells are taken as they are.
    player.position *= kOldScale;

    std::vector<ItemStack> items;
    int unusedNumber = 0;
    std::vector<int> unusedList;
    fields(reader, items, unusedNumber, unusedList);
    for (const auto [type, count] : items) base.inventory.push_back({.count = count, .type = type});

    // The count is read by hand because an old part ends after `rotIndex`; the shared `transfer`
    // would go on to take health and links from the bytes of the next part.
    reader.length(base.parts);
    for (SavedBase::Part& part : base.parts) fields(reader, part.type, part.cell, part.rotIndex);

    reader.length(base.constructs);
    for (SavedBase::Construct& construct : base.constructs) {
        // Among the old versions only 2 stores station records. In a lower one the next construct
        // follows at once, and a cooker keeps its default `station`.
        transfer(reader, construct, base.header.version == 2);
        construct.pose.position *= kOldScale;
    }
}

// NaN needs its own test, since it compares false with any limit. Infinity fails the second test,
// and exactly 1e7 still passes.
void checkInBounds(std::initializer_list<float> numbers) {
    for (const float number : numbers) {
        if (std::isnan(number) || std::abs(number) > kWorldExtent) throw DataError("a number is out of all bounds");
    }
}

void checkPoint(Vec3 p) {
    checkInBounds({p.x, p.y, p.z});
}

// The rotation is only held within bounds, not to unit length, so the all-zero default of
// `cameraRotation` passes.
void checkPose(const SavedBase::Pose& pose) {
    checkPoint(pose.position);
    checkInBounds({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w});
}

// `get_if` gives null for the other kinds, so at most one branch acts, and a construct without a
// station passes.
void checkStation(const StationRecord& station) {
    if (const auto* cooker = std::get_if<CookerRecord>(&station)) checkInBounds({cooker->timeLeft});
    if (const auto* purifier = std::get_if<PurifierRecord>(&station)) checkInBounds({purifier->timeLeft});
    if (const auto* palm = std::get_if<PalmBoxRecord>(&station))
        checkInBounds({palm->totalGrowTime, palm->nowGrowTime});
    if (const auto* plants = std::get_if<SeedBoxRecord>(&station)) {
        for (const PlantRecord& plant : *plants) checkInBounds({plant.timeLeft, plant.totalTime});
    }
}

void checkPlayer(const SavedBase::Player& player) {
    checkInBounds({player.cameraPitch, player.cameraYaw, player.health});
    checkPose({player.position, player.cameraRotation});
    for (const LifeBar& meter : {player.food, player.drink}) {
        // Must come before the test for room, because a NaN maximum is not `<= 0` and would slip
        // through it.
        checkInBounds({meter.max, meter.cur});
        // Obvious fault: a meter with no room would divide by nothing in every bar and readout that shows it.
        if (meter.max <= 0) throw DataError("a meter has no room");
    }
}

// Obvious fault: a NaN or endless number of a damaged file, once in the physics or the camera, poisons the whole
// world; so the numbers that are put to use are checked, and those only read past are not.
void checkNumbers(const SavedBase& base) {
    checkInBounds({base.hour});
    checkPlayer(base.player);
    for (const SavedBase::Part& part : base.parts) {
        for (const PartLink& link : part.links) {
            checkPoint(link.start);
            checkPoint(link.end);
        }
    }
    for (const SavedBase::Pickup& pickup : base.pickups) checkPose(pickup.pose);
    for (const SavedBase::Construct& construct : base.constructs) {
        checkPose(construct.pose);
        checkStation(construct.station);
    }
    for (const SavedBase::Bot& bot : base.bots) checkPoint(bot.pose.position);
}

}  // namespace

// Takes a copy because `transfer` works on mutable references and may replace a station that does
// not fit its type; the caller's base stays as it was.
Bytes encodeBase(SavedBase base) {
    Writer writer;
    // Writes the constant, not `base.header.version`, so a base read from an old file is stored in
    // the current layout. The order must match `decodeHeader`.
    writer.out.i32(RAFT_MAP_VERSION)
        .string(base.header.mapScene)
        .i32(base.header.terrainLevel)
        .i32(base.header.terrainSeed);
    transferBody(writer, base);
    return writer.out.data();
}

SavedBase decodeBase(ByteSpan file) {
    Reader reader{ByteReader(file)};
    SavedBase base;
    decodeHeader(reader.in, base.header);
    if (base.isOld()) {
        readOldBody(reader, base);
    } else {
        transferBody(reader, base);
    }
    // Runs after either layout, so old positions are checked at their doubled size.
    checkNumbers(base);
    return base;
}

void decodeHeader(ByteReader& reader, SavedBase::Header& header) {
    header.version = reader.i32();
    // In an old file the body follows the version directly. For version 2 the reader stops here
    // and the map and terrain fields keep the values that the caller passed in.
    if (header.version < RAFT_MAP_VERSION) return;
    header.mapScene = reader.string();
    header.terrainLevel = reader.i32();
    header.terrainSeed = reader.i32();
}

// Both directions use this to decide which record follows a construct, so giving another type a
// record changes the file layout and needs a new version.
StationRecord stationRecordFor(ItemType type) {
    switch (type) {
        case ItemType::Cn_Cooker: return CookerRecord{};
        case ItemType::Cn_WaterPurifier: return PurifierRecord{};
        case ItemType::Cn_PalmBox: return PalmBoxRecord{};
        case ItemType::Cn_SeedBox: return SeedBoxRecord{};
        default: return {};
    }
}

// The position in the table is the old number: 6 gives `WP_Harpoon` and 34 gives `Cn_Bed`, while
// -1 and 35 give `None`. The assertion guards only the length, so the order has to be kept by
// hand.
ItemType OldRaftItemTypeConvert::oldToNew(int oldId) {
    using enum ItemType;
    // clang-format off
    static constexpr ItemType convert[] = {
        /*  0 */ None, Plank, Barrel, Scrap, Leaves,
        /*  5 */ Hammer, WP_Harpoon, Rope, EmptyMug, FishingRod,
        /* 10 */ Spear, Cn_WaterPurifier, Cn_Cooker, Axe, SaltWaterMug,
        /* 15 */ DrinkableWaterMug, Fish, Fish_Cooked, Potato, Potato_Cooked,
        /* 20 */ Cn_SeedBox, Fish2, Fish2_Cooked, Seeds, Cn_PalmBox,
        /* 25 */ Crowbar, Nails, Torch, FloatingWoodenBox, Cn_Table,
        /* 30 */ Cn_Bench, Cn_Chair, Cn_StandingTorch, Cn_Chest, Cn_Bed,
    };
    // clang-format on
    static_assert(std::size(convert) == static_cast<std::size_t>(OldRaftItemType::TotalItemsCount));
    return oldId >= 0 && oldId < std::ssize(convert) ? convert[oldId] : None;
}

}  // namespace skerry::game
