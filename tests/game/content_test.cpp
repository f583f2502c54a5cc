/*
 * Loads the game's content and reports each item that fails under its own name. One test parses
 * the YAML files and loads the clips and templates; the other builds the scenes and maps as
 * dormant scenes and tears them down again. Both keep a TestWorld alive throughout.
 */
#include "engine/content/content.h"

#include "engine/animation/clip.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

/// Not what other tests have put beside it.
bool isShipped(const std::string& path) {
    return std::filesystem::exists(Content::root() / path);
}

// Turns a throw into a non-fatal failure, so the caller's loop goes on and one run names all the
// broken files.
void expectLoads(const std::string& name, const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        ADD_FAILURE() << name << ": " << error.what();
    }
}

TEST(AllContent, EveryFileParsesAndEveryTemplateAndClipLoads) {
    const TestWorld world;
    for (const auto& path : Content::list("", ".yaml")) expectLoads(path, [&] { Content::yaml(path); });
    for (const auto& name : Clip::names()) expectLoads(name, [&] { Clip::find(name); });

    const Catalogue templates("template", {"templates", "kits", "ui"});
    for (const auto& name : templates.names()) {
        if (!isShipped(templates.fileOf(name))) continue;
        try {
            Templates::get(name);
        } catch (const ContentError& error) {
            // A piece of a window may refer to its surroundings; that is checked in the scenes that place it.
            if (!contains(error.what(), "unknown reference")) ADD_FAILURE() << name << ": " << error.what();
        }
    }
}

TEST(AllContent, EverySceneBuilds) {
    const TestWorld world;
    for (const char* folder : {"scenes", "maps"}) {
        for (const auto& path : Content::list(folder, ".yaml")) {
            if (!isShipped(path)) continue;
            Scene scene(std::filesystem::path(path).stem(), Scene::Kind::Dormant);
            expectLoads(path, [&] { SceneFiles::build(scene.name(), scene); });
            while (!scene.roots().empty()) scene.roots().back()->destroyNow();
        }
    }
}

}  // namespace
}  // namespace skerry::game
