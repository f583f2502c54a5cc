/*
 * Rolls the contents of a piece of flotsam: some planks, and the draws of one row picked at
 * random. The counts gather in a map by type, which `roll` then reads in the order of `kListing`
 * to build the stacks and the matching text side by side.
 */
#include "game/items/flotsam_loot.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace skerry::game {
namespace {

using enum ItemType;

/// `times` a number from `least` up to but without `beyond`; a `beyond` of `least` gives `least` without a draw. A draw
/// of `None` gives nothing, but counts as a find.
struct Draw {
    ItemType type;
    int least;
    int beyond;
    int times = 1;
};

// Planks come on top, so a row may give at most four listed types to stay within `kMostStacks`.
const std::vector<Draw> kRows[] = {
    {{Scrap, 0, 3}, {Leaves, 0, 3}, {Potato, 0, 3}, {Rope, 0, 3}},
    {{Scrap, 1, 4}},
    {{Potato, 1, 3}, {Scrap, 0, 2}},
    {{Leaves, 1, 4}},
    {{Rope, 1, 3}},
    {{None, 1, 3}, {Scrap, 1, 2}},
    {{Fish, 1, 3}},
    {{Ammo_9mm, 1, 5, 5}},
    {{Ammo_Flamer, 1, 5, 15}},
    {{Bandage, 1, 3}, {FirstAidKit, 0, 2}},
    {{BottleOfWater, 0, 3}, {Bandage, 0, 1}},
    {{WP_Revolver, 1, 1}},
    {{ColaDrink, 0, 2}},
    {{Ammo_Shotgun, 5, 25}},
    {{Scrap, 0, 2}, {Leaves, 0, 2}, {Potato, 0, 2}, {Rope, 0, 2}, {None, 0, 2}},
};

/// Without one of these there is a piece of metal as a consolation.
constexpr ItemType kRealFinds[] = {FirstAidKit, Ammo_9mm, Bandage, Fish,        Rope,
                                   Potato,      Leaves,   Scrap,   Ammo_Flamer, None};

struct Wording {
    ItemType type;
    std::string_view word;
};

constexpr Wording kListing[] = {
    {WP_Revolver, "revolver"},
    {Ammo_9mm, "9mm bullets"},
    {Ammo_Shotgun, "shotgun bullets"},
    {Ammo_Flamer, "fuel"},
    {BottleOfWater, "water bottles"},
    {ColaDrink, "cola drinks"},
    {Bandage, "bandages"},
    {FirstAidKit, "medkits"},
    {Scrap, "metal"},
    {Plank, "wood"},
    {Leaves, "leaves"},
    {Potato, "potatoes"},
    {Rope, "ropes"},
    {Fish, "fish"},
};

std::map<ItemType, int> drawCounts() {
    const std::vector<Draw>& row = Random::pick(kRows);
    // One or two planks are certain, so the loot is never empty.
    std::map<ItemType, int> counts{{Plank, Random::range(1, 3)}};
    for (const Draw& draw : row) {
        const int drawn = draw.beyond == draw.least ? draw.least : Random::range(draw.least, draw.beyond);
        counts[draw.type] = draw.times * drawn;
    }
    // A revolver is not among the real finds, so its row also yields 1 metal.
    if (std::ranges::none_of(kRealFinds, [&](ItemType type) { return counts[type] > 0; })) counts[Scrap] = 1;
    return counts;
}

ItemType pickFish() {
    // Of the ten numbers 0 to 9, four give Fish and six Fish2.
    return Random::range(0, 10) >= 6 ? Fish : Fish2;
}

}  // namespace

FlotsamLoot FlotsamLoot::roll() {
    FlotsamLoot loot;
    std::map<ItemType, int> counts = drawCounts();
    for (const auto& [type, word] : kListing) {
        // `None` has no wording, so it is dropped here although it averted the consolation.
        const int count = counts[type];
        if (count == 0) continue;
        loot.stacks.push_back({type == Fish ? pickFish() : type, count});
        if (!loot.text.empty()) loot.text += ", ";
        loot.text += type == WP_Revolver ? format(" {}", word) : format("{} {}", count, word);
    }
    return loot;
}

}  // namespace skerry::game
