#include <filesystem>

#include "engine/platform/application.h"
#include "engine/render/bitmap.h"
#include "support/test_world.h"

namespace skerry {
namespace {

using engine::Bitmap;
using engine::format;

// A script that takes pictures for the documentation must not go on as if a picture had been written.
TEST(SceneCommands, AShotIsWrittenAsItsNameSaysOrFails) {
    TestGame game;
    const std::filesystem::path folder = testing::TempDir();
    for (const char* name : {"menu.png", "menu.jpg"}) {
        const std::string file = (folder / name).string();
        std::filesystem::remove(file);
        game.play(format("shot {}", file));
        const auto picture = Bitmap::load(file);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(engine::Int2(picture->width, picture->height), engine::Screen::size) << name;
    }
    EXPECT_THROW(game.play(format("shot \"{}\"", (folder / "no such folder" / "menu.png").string())), CommandFailed);
}

}  // namespace
}  // namespace skerry
