// Turns the plans in content/bases/plans.yaml into the enciphered saves that the game gives away. The build runs it.

#include <fmt/format.h>

#include <map>

#include "engine/content/content.h"
#include "engine/platform/files.h"
#include "game/core/saves/saved_base.h"
#include "game/core/system_main.h"

namespace {

using namespace skerry::game;

using Contents = std::map<std::string, int>;

struct Furnishing {
    ItemType item = ItemType::None;
    Vec3 at;
    float turn = 0;
    Contents holds;

    static void describe(Fields<Furnishing>& fields) {
        fields.add("item", &Furnishing::item)
            .add("at", &Furnishing::at)
            .add("turn", &Furnishing::turn)
            .add("holds", &Furnishing::holds);
    }
};

struct Plan {
    Vec2 corner;  ///< The x and z of the cell at the top left.
    std::vector<std::string> levels;
    std::vector<Furnishing> furnishings;

    static void describe(Fields<Plan>& fields) {
        fields.add("corner", &Plan::corner).add("levels", &Plan::levels).add("furnishings", &Plan::furnishings);
    }
};

/// The signs of stairs and the offsets to the sides of a cell in a drawing, for each rotation.
constexpr std::string_view kStairsSigns = "v<^>";
constexpr Int2 kSideOffsets[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

/// Cells are at the odd columns of the odd lines, with the walls between them.
void addLevel(SavedBase& base, const std::string& drawing, Cell corner) {
    std::vector<std::string> lines = split(drawing, '\n');
    // Taking a sign rubs it out, so that a wall between two cells is built once.
    const auto take = [&lines](Int2 at) {
        return at.y < std::ssize(lines) && at.x < std::ssize(lines[at.y]) ? std::exchange(lines[at.y][at.x], ' ') : ' ';
    };

    for (int row = 1; row < std::ssize(lines); row += 2) {
        for (int column = 1; column < std::ssize(lines[row]); column += 2) {
            const char sign = take({column, row});
            if (sign == ' ') continue;
            const auto add = [&](BuildableType type, int rotIndex = 0) {
                base.parts.push_back(
                    {.type = type, .cell = corner + Cell{column / 2, 0, -row / 2}, .rotIndex = rotIndex});
            };
            if (sign != 'o') add(BuildableType::Floor);
            if (sign == 'I') add(BuildableType::Pillar);
            for (int rotIndex = 0; rotIndex < kRotations; ++rotIndex) {
                if (sign == kStairsSigns[rotIndex]) add(BuildableType::Stairs, rotIndex);
                if (take(Int2{column, row} + kSideOffsets[rotIndex]) != ' ') add(BuildableType::Wall, rotIndex);
            }
        }
    }
}

SavedBase::Construct constructOf(const Furnishing& furnishing) {
    SavedBase::Construct construct{.type = furnishing.item, .pose = {furnishing.at, euler(0, furnishing.turn, 0)}};
    for (const auto& [name, count] : furnishing.holds)
        construct.contents.push_back({enumFromName<ItemType>(name).value(), count});
    return construct;
}

SavedBase baseOf(const Plan& plan) {
    SavedBase base;
    base.hour = 9;
    base.player = {.position = {0, 0.3f, 0},
                   .cameraRotation = kNoRotation,
                   .cameraYaw = 180,
                   .food = {.cur = 100},
                   .drink = {.cur = 100}};
    base.inventory = {{1, ItemType::WP_Harpoon, SlotType::Weapon1},
                      {1, ItemType::Hammer, SlotType::Weapon2},
                      {1, ItemType::WP_Wrench, SlotType::Weapon3}};
    for (int level = 0; level < std::ssize(plan.levels); ++level) {
        addLevel(base, plan.levels[level], {roundToInt(plan.corner.x), level, roundToInt(plan.corner.y)});
    }
    for (const Furnishing& furnishing : plan.furnishings) base.constructs.push_back(constructOf(furnishing));
    return base;
}

}  // namespace

int main() try {
    for (const auto& [name, description] : Content::yaml("bases/plans.yaml").entries()) {
        Plan plan;
        ReadContext context;
        Codec<Plan>::read(plan, description, context);
        const Path file = Content::root() / "bases" / (name + ".sav");
        if (const auto error = writeFile(file, System_Main::applyBaseCipher(encodeBase(baseOf(plan))))) {
            throw std::system_error(error, file.string());
        }
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
