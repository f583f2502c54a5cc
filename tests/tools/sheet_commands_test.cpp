#include <filesystem>

#include "engine/render/bitmap.h"
#include "support/test_world.h"

namespace skerry {
namespace {

using engine::Bitmap;
using engine::format;

TEST(SheetCommands, LayOverviewsOfMapsOutInRows) {
    TestGame game;
    EXPECT_THROW(game.play("overview"), CommandFailed);
    EXPECT_THROW(game.play("sheet unwritten.png"), CommandFailed);

    const std::filesystem::path folder = testing::TempDir();
    const std::string single = (folder / "island.png").string();
    const std::string sheet = (folder / "sheet.png").string();
    game.play(format("play map=FirstIsland mode=0 bots=1\noverview {}", single));
    const auto picture = Bitmap::load(single);
    ASSERT_TRUE(picture);
    // Framed on the dry land with the sea around it: both show in the picture.
    const auto isSea = [](engine::Color32 c) { return c.b > c.r + 40 && c.b > c.g; };
    int sea = 0;
    for (const auto& pixel : picture->pixels) sea += isSea(pixel);
    const auto share = static_cast<double>(sea) / static_cast<double>(picture->pixels.size());
    EXPECT_GT(share, 0.1);
    EXPECT_LT(share, 0.9);

    // Three pictures in two columns: two rows, with a gap between the pictures.
    game.play(format("picture {0}\noverview\npicture {0}\nsheet {1} 2", single, sheet));
    const auto whole = Bitmap::load(sheet);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, 2 * picture->width + 2);
    EXPECT_EQ(whole->height, 2 * picture->height + 2);
    EXPECT_THROW(game.play(format("sheet {}", sheet)), CommandFailed) << "the sheet starts anew once written";
    EXPECT_THROW(game.play(format("picture {}", sheet)), CommandFailed) << "a picture of another size";
}

}  // namespace
}  // namespace skerry
