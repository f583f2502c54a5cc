/*
 * The running edition decides here which objects stay, how interface colours and texts are altered
 * and how large characters and flotsam appear. The components act once, when their object starts,
 * while the static helpers work when called and keep no state of their own.
 */
#include "game/core/edition_looks.h"

#include "engine/ui/graphics.h"
#include "game/core/scenes/scene_play.h"
#include "game/items/item_pickup.h"
#include "game/ui/menu/ui_main_menu.h"

namespace skerry::game {
namespace {

// Each channel must differ by less than this on the 0 to 255 scale; a difference of exactly 15 is
// no match.
constexpr float kColorTolerance = 15;

struct Replacement {
    std::string_view from;
    std::string_view to;
};

// In this order: a short form that goes first leaves nothing for the longer ones that contain it.
constexpr auto kFilteredWords = std::to_array<Replacement>({
    {"big plombus", "Bunny"},
    {"plombus", "Bunny"},
    {"tarvian", ""},
    {"tarvia", ""},
    {"plombu", "Bunny"},
    {"plomb", "Bunny"},
    {"ze boat", ""},
    {"ze bote", ""},
    {"za boat", ""},
    {"za bote", ""},
    {"who sank ze boat", ""},
    {"who sank ze bote", ""},
    {"who sank za boat", ""},
    {"who sank za bote", ""},
    {"who sank the bote", ""},
    {"who sunk the bote", ""},
    {"hu sank the boat", ""},
    {"hu sunk the boat", ""},
});

constexpr std::array kFlotsam{ItemType::Plank, ItemType::Scrap, ItemType::Leaves, ItemType::Barrel,
                              ItemType::FloatingWoodenBox};

bool showsFlotsamLarger() {
    return isEdition(5, 8, 10);
}

}  // namespace

void GameSpecificObject::onStart() {
    if (isEdition(onlyForType)) return;
    setEnabled(false);
    object()->setActive(false);
    object()->destroy();
}

void GameSpecificObject::describe(Fields<GameSpecificObject>& fields) {
    fields.add("onlyForType", &GameSpecificObject::onlyForType);
}

void RemoveTarvoModelCredit::onStart() {
    txt = get<Text>();
    if (txt && !isEdition(1)) txt->text = replaceAll(txt->text, kCreditLine, "");
}

void GUIReskinner::updateSkinning() {
    if (!isEdition(12)) return;
    // Texts are graphics too, and are passed over so that lettering keeps its colour.
    for (const Ref<Graphic>& graphic : findComponents<Graphic>(true)) {
        if (!graphic.as<Text>()) graphic->color = translateColor(graphic->color);
    }
}

Color GUIReskinner::translateColor(Color color) {
    // The second brown is tried only if the first did not match, so a colour changes at most once.
    // For example, (100, 80, 60) is 33 away from the first in red but within 3 of the second, and
    // becomes (85, 195, 70). Both greens differ from both browns by at least 18 in red, which is
    // why a repeated pass finds nothing.
    if (!translateColor2(color, {67, 54, 37}, {0, 102, 55})) translateColor2(color, {103, 82, 57}, {85, 195, 70});
    return color;
}

bool GUIReskinner::translateColor2(Color& color, Int3 wanted, Int3 target) {
    const Vec3 difference = abs(color.rgb() * 255.f - Vec3(wanted));
    // Ambiguous: "less than 15 away" would recolour (80, 54, 37), which its example keeps; this follows the rule.
    if (!all(lessThan(difference, Vec3(kColorTolerance)))) return false;
    color = Color::bytes(target.r, target.g, target.b);
    return true;
}

std::string Censorship::censorText(std::string_view text) {
    return isEdition(1) ? std::string(text) : replaceAll(text, "Tarvo_Dust", "Dust");
}

std::string Censorship::censorTextForUsernamesAndTexts(std::string_view text) {
    if (UI_MainMenu::bIsReleased) return std::string(text);
    // The whole text is lowered so that the lower-case list matches any spelling, and it stays
    // lowered even where no word is found: "My Plombus" becomes "my Bunny", and "Hello" becomes
    // "hello".
    std::string filtered = toLower(text);
    for (const auto& [from, to] : kFilteredWords) filtered = replaceAll(filtered, from, to);
    return filtered;
}

float ScalesHelper::getCharScale(const Object* /*characterTemplate*/) {
    // Edition 8 has its factor in every mode, whereas edition 5 enlarges characters only when a
    // raft style is chosen.
    if (isEdition(8)) return 1.4f;
    return isEdition(5) && Scene_Play::pref_wantedRaftGameStyle != RaftGameStyle::None ? 1.35f : 1;
}

void ScalesHelper::fixWorldItemScale(const Ref<ItemPickup>& pickup) {
    if (!pickup || !showsFlotsamLarger() || std::ranges::count(kFlotsam, pickup->itemType) == 0) return;
    // The present scale is doubled, not set to a fixed size, so call this once per pickup: a
    // second call would make it four times as large.
    pickup->object()->setLocalScale(pickup->object()->localScale() * 2.f);
}

}  // namespace skerry::game
