/*
 * Checks how a character's looks are chosen, stored and read back: garments hide or show parts of
 * the body, addons show one to a category, and the apparel menu takes gold and saves colours. The
 * early tests spawn one model in a bare TestWorld and call its component directly. The later ones
 * start a TestGame, drive its menus by script and then read the figure and the preferences. Where
 * an edition matters, launchEdition is set before the TestGame is built, so that it is in place
 * when the game starts.
 */
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/core/system_simply_data.h"
#include "game/modules.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/appearance/character_full_body_skins.h"
#include "game/player/appearance/content_character.h"
#include "game/ui/money/system_gold.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

// The part has to exist somewhere below the model, since what the lookup finds is used at once.
bool shows(const Component& model, std::string_view part) {
    return model.object()->findDescendant(part)->isActive();
}

TEST(Clothes, GarmentsDecideWhichSkinShows) {
    TestWorld world;
    const auto clothes = world.spawn<CharacterClothes>("{use: Human}");
    // Shirt 0 goes on first in each pass, so the checks prove that an index without a garment
    // undresses the figure: 255 ends as -1, just as -1 itself does.
    for (const int outside : {-1, 255}) {
        clothes->setShirt(0);
        clothes->setShirt(outside);
        EXPECT_EQ(clothes->curShirt, -1);
        EXPECT_TRUE(shows(*clothes, "bb_male_body") && !shows(*clothes, "Tee_High"));
    }

    clothes->setLegs(0);
    clothes->setLegs(1);  // The same trousers in another cloth.
    clothes->setShoes(0);
    EXPECT_TRUE(shows(*clothes, "Trousers_High"));
    EXPECT_FALSE(shows(*clothes, "underwear_tighty") || shows(*clothes, "Feet_High"));
    clothes->setShoes(-1);
    EXPECT_TRUE(shows(*clothes, "Feet_High"));
}

TEST(Clothes, AFarCharacterKeepsItsColoursOnItsPlainMeshes) {
    TestWorld world;
    world.spawn("{tag: MainCamera, Camera: {}}");
    const auto clothes = world.spawn<CharacterClothes>("{use: Human, at: [0, 0, 12]}");
    clothes->setShirt(0);
    clothes->setShirtColor(Color::red);
    // The swap to the plain meshes happens while the world runs, so the model gets 1.6 seconds at
    // its distance of 12 before the look.
    world.run(1.6f);
    ASSERT_TRUE(shows(*clothes, "Tee_Low") && !shows(*clothes, "Tee_High"));
    // The colour sits in the renderer's own overrides, and the plain mesh needs it as well, or a
    // red shirt would change colour with distance.
    EXPECT_EQ(clothes->object()->findChild("Tee_Low")->get<Renderer>()->overrides.getColor("_ClothColor"), Color::red);
}

TEST(Addons, OneShowsInEachCategoryAndOnlyGlassKeepsItsOpacity) {
    TestWorld world;
    const auto addons = world.spawn<CharacterAddons>("{use: Brompels}");
    // Item 1 is worn first so that 99, an index the category does not have, must take it off and
    // fall back to entry 0.
    addons->setAddon(0, 1, Color::red);
    addons->setAddon(0, 99, Color::red);
    EXPECT_EQ(addons->getCurrentAd(0), 0);
    EXPECT_FALSE(shows(*addons, "AddonTopHat"));

    const auto goggles = addons->object()->findDescendant("AddonGoggles")->get<Renderer>();
    goggles->materials = {Material::find("ChangableClearColorGlass"), Material::find("ChangableClearColor")};
    addons->setAddon(1, 2, Color::blue);
    const float seeThrough = goggles->materials[0]->color().a;
    EXPECT_LT(seeThrough, 1);
    // What is coloured after the glass in one go takes its opacity too.
    EXPECT_EQ(goggles->materials[1]->color(), Color::blue.withAlpha(seeThrough));
    // Material::find gives the shared material. Had that turned blue, everything else drawn with
    // it would have too, so the colour must go to a copy.
    EXPECT_EQ(Material::find("ChangableClearColor")->color(), Color::white);
}

TEST(Addons, AMovedMeshIsCopiedOnceWithoutItsVertexColours) {
    TestWorld world;
    const auto source = std::make_shared<Mesh>();
    source->name = "Grin";
    source->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    source->colors.assign(3, Color32(255, 0, 0, 0));
    source->uvs = {{0, 0}, {1, 0}, {0, 1}};
    source->submeshes = {{0, 1, 2}};
    // Builds a new model around the same source mesh each time and returns the mesh its renderer
    // ends up with, so two calls show whether models share one copy.
    const auto wear = [&] {
        const Ref<Object> model = world.spawn("{children: [{name: Grin}]}");
        const auto renderer = model->findChild("Grin")->add<SkinnedMeshRenderer>();
        renderer->mesh = source;
        const auto addons = model->add<CharacterAddons>();
        addons->cats = {
            AddonCategory{.name = "Mouths", .list = {Addon{}, Addon{.name = "Grin", .go = renderer->object()}}}};
        // Given an offset of one unit along z, the vertex at (1, 0, 0) ends at (1, 0, 1.3).
        addons->translateAddonsCategory(0, kForward);
        return renderer->mesh;
    };
    const std::shared_ptr<Mesh> moved = wear();
    ASSERT_NE(moved, source);
    EXPECT_TRUE(moved->colors.empty());
    // Mouths stand out further than the given offset.
    EXPECT_EQ(moved->positions[1], Vec3(1, 0, 1.3f));
    EXPECT_EQ(moved->uvs, source->uvs);
    EXPECT_EQ(moved->submeshes, source->submeshes);
    // The pointers are compared, not the contents: a second model has to reuse the first one's
    // copy.
    EXPECT_EQ(wear(), moved);
}

TEST(FullBodySkins, TheSkinIsReadBackFromTheBody) {
    TestWorld world;
    const auto skins = world.spawn<CharacterFullBodySkins>("{use: bunny}");
    // An id that names no skin reads back as -1 even straight after a good one: 6 reads 6, then 55
    // reads -1.
    for (const auto& [set, read] : {std::pair{6, 6}, {55, -1}, {2, 2}, {100, -1}}) {
        skins->SetSkin(set);
        EXPECT_EQ(skins->GetSkinId(), read) << set;
    }
    // A body without a texture shows the first skin that has none.
    skins->object()->findChild("Bunny_01")->get<SkinnedMeshRenderer>()->setMaterial(Material::standard());
    // The last id set was 100, which read as -1, so 10 can only come from the material now on the
    // body.
    EXPECT_EQ(skins->GetSkinId(), 10);
}

TEST(Apparel, EveryWearIsPaidForAndRecolouringWhatIsStoredIsFree) {
    TestGame game;
    // The two shirts take 30 of these 35 gold, which leaves the 5 checked at the end and too
    // little for the jeans.
    System_Gold::GiveGold(35, 0);
    game.play(R"(
        tap "AGREE"
        tap "APPAREL"
        tap "SHIRTS"
        tap "WearButton"
        expect "20 G" 3
        tap "HOODIE"
        tap "WearButton"
        expect "YOUR SHIRT HAS BEEN CHANGED"
        wait 4
        tap "SHIRTS"
        tap "HOODIE"
    )");
    const Rect grid = findObject("ColorGrid")->get<Widget>()->screenRect();
    // The point lies 0.9 across the grid and 0.1 up from its lower edge. The script takes
    // fractions of the screen, hence the division by its size.
    const Vec2 bottomRight = (grid.min() + grid.size() * Vec2(0.9f, 0.1f)) / Vec2(Screen::size);
    // A drag that ends where it began serves as a tap on a spot that has no name.
    game.play(format("drag {0} {1} {0} {1} 0.1", bottomRight.x, bottomRight.y));
    game.play(R"(
        tap "BackButton"
        tap "PANTS"
        tap "JEANS"
        tap "WearButton"
        expect "Not enough gold!"
        wait 4
        tap "BackButton"
    )");
    const auto figure = findObject("PresentationCharacter")->get<CharacterClothes>();
    EXPECT_EQ(System_Gold::GetGold(), 5);
    EXPECT_EQ(figure->getActiveTorso()->name, "Hoodie");
    // Jeans that could not be paid for must not stay on the figure.
    EXPECT_EQ(figure->getActiveLegs(), nullptr);
    EXPECT_EQ(System_SimplyData::GetInt("cloth_shirt_colorId"), 12);
    EXPECT_EQ(figure->lastColor_shirt, Color::bytes(158, 13, 8));
}

struct MainPage {
    int edition;
    std::vector<std::string> entries;
};

class ApparelOfEdition : public testing::TestWithParam<MainPage> {};

// Only a model with the addons component lists skins and addons, and then no garments.
TEST_P(ApparelOfEdition, ItsMainPageListsWhatItsModelWears) {
    launchEdition = GetParam().edition;
    TestGame game;
    game.play(R"(
        tap "AGREE"
        tap "APPAREL"
        wait 0.5
    )");
    std::vector<std::string> titles;
    // The search also finds items that are switched off, so these are filtered out. The order of
    // the titles counts in the comparison.
    for (const auto& item : findComponents<ClothViewItem>())
        if (item->object()->isActive()) titles.push_back(item->txt_title->text);
    EXPECT_EQ(titles, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Editions, ApparelOfEdition,
                         testing::Values(MainPage{0, {"CHARACTER", "SKIN COLOR", "SHIRTS", "PANTS", "SHOES"}},
                                         MainPage{1, {"CHARACTER", "SKINS", "HATS", "GLASSES", "BEARDS", "MOUTHS"}}));

/// What the first menu of a fresh install leaves in the preferences of an edition.
struct FirstPresentation {
    int edition;
    int model;
    int modelWasSet;
    int skin;
    float height;     ///< Below its spawn point.
    float yaw;        ///< In the world.
    float scale = 0;  ///< When it does not go by the model's own.
};

class PresentationOfEdition : public testing::TestWithParam<FirstPresentation> {};

TEST_P(PresentationOfEdition, StartsThePlayerInUnderwearAndItsOwnSkin) {
    const FirstPresentation& expected = GetParam();
    launchEdition = expected.edition;
    TestGame game;
    game.play("wait 0.5");
    const Ref<Object> figure = findObject("PresentationCharacter");
    ASSERT_TRUE(figure);
    EXPECT_NEAR(figure->localPosition().y, expected.height, 1e-4f);
    // The yaw becomes a direction, so no angle has to be wrapped: 180 gives (0, 0, -1) and 90
    // gives (1, 0, 0).
    EXPECT_LT(distance(figure->forward(),
                       Vec3(std::sin(glm::radians(expected.yaw)), 0, std::cos(glm::radians(expected.yaw)))),
              1e-4f);
    if (expected.scale > 0) EXPECT_NEAR(figure->localScale().y, expected.scale, 1e-5f);
    // Shirt 0 is a real garment, so a bare figure needs -1 stored here and not 0.
    for (const char* garment : {"cloth_shirt", "cloth_legs", "cloth_shoes"}) {
        EXPECT_EQ(System_SimplyData::GetInt(garment), -1) << garment;
    }
    EXPECT_EQ(System_SimplyData::GetInt("model_id"), expected.model);
    EXPECT_EQ(System_SimplyData::GetInt("was_model_id_set"), expected.modelWasSet);
    EXPECT_EQ(System_SimplyData::GetInt("skin_id"), expected.skin);
}

// The bunny edition starts brown; the many-part models always show their own skin.
INSTANTIATE_TEST_SUITE_P(
    Editions, PresentationOfEdition,
    testing::Values(FirstPresentation{0, 0, 0, 0, -1.5f, 180}, FirstPresentation{10, 5, 0, 8, -1.38f, 165, 2},
                    FirstPresentation{11, 10, 1, 100, -1.5f, 180}, FirstPresentation{13, 14, 1, 100, -1.5f, 180},
                    FirstPresentation{1, 1, 0, 0, 0, 180}, FirstPresentation{5, 0, 0, 0, -1.5f, 90}));

}  // namespace
}  // namespace skerry::game
