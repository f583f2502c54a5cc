/*
 * Draws whatever the command line names into one picture file. The options are parsed into one
 * structure, gaps are filled with defaults that depend on what was asked for, and then the studio
 * subjects, windows and scenes are added to a single sheet in that order. The exit status is 0
 * only if the sheet was drawn without an exception and without a logged error. The engine has to
 * be installed before the game and before any drawing, and it is shut down after a failure too.
 */
#include <CLI/CLI.hpp>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/modules.h"
#include "engine/platform/application.h"
#include "engine/render/quality.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "game/modules.h"
#include "viewer/subjects.h"

namespace skerry::viewer {
namespace {

// Yaw and pitch in degrees. Yaw 180 sees the front and 270 the right side, so 215 is a
// three-quarter view, from 18 degrees above.
constexpr Vec2 kFrontView{215, 18};
constexpr Vec2 kAerialView{25, 32};

// An empty size and 0 columns mean that the user gave none; fillDefaults() may then choose them.
struct Options {
    std::string output = "sheet.png";
    std::string size;
    int columns = 0;
    StudioRequest studio;
    SceneRequest scene;  ///< How each of the scenes is seen.
    std::vector<std::string> scenes;
    std::vector<std::string> windows;
};

// Splits text such as "10,20,90" and returns all its numbers, which may be more than `least`. A
// bad piece or too few numbers throw a CLI::ValidationError, which the parser reports when it
// comes from an option's callback.
std::vector<float> numbersOf(const std::string& text, char separator, size_t least) {
    std::vector<float> numbers;
    for (const std::string& piece : split(text, separator)) {
        const auto number = parseFloat(piece);
        if (!number) throw CLI::ValidationError(text + " is not a list of numbers");
        numbers.push_back(*number);
    }
    if (numbers.size() < least) throw CLI::ValidationError(format("{} needs {} numbers", text, least));
    return numbers;
}

// "10,20,90,2,15" stands at x 10 and z 20, looks along yaw 90 from a height of 2, with pitch 15.
// Without the last two numbers the eye keeps its own defaults.
SceneRequest::Eye eyeOf(const std::string& text) {
    const std::vector<float> numbers = numbersOf(text, ',', 3);
    SceneRequest::Eye eye{.point = {numbers[0], numbers[1]}, .yaw = numbers[2]};
    if (numbers.size() > 3) eye.height = numbers[3];
    if (numbers.size() > 4) eye.pitch = numbers[4];
    return eye;
}

// Numbers after the second are ignored.
Vec2 pairOf(const std::string& text, char separator = ',') {
    const std::vector<float> numbers = numbersOf(text, separator, 2);
    return {numbers[0], numbers[1]};
}

void describeOptions(CLI::App& app, Options& options) {
    const auto repeatable = [&app](std::string name, std::string help, std::function<void(const std::string&)> take) {
        // trigger_on_parse() calls `take` for each occurrence as it is read, so repeated options
        // add up in their lists.
        app.add_option_function(std::move(name), take, std::move(help))->trigger_on_parse();
    };
    app.add_option(
        "names", options.studio.names,
        "Models, templates, model files such as kits/town, or generated[/KIND] for the meshes built at run time");
    app.add_option("-o,--output", options.output, "The picture to write");
    app.add_option("--size", options.size, "WxH of each picture on the sheet");
    app.add_option("--columns", options.columns);
    repeatable("--view", "YAW,PITCH of the camera: 180,0 sees a model's front, 270,0 its right side",
               [&options](const std::string& text) { options.studio.views.push_back(pairOf(text)); });
    repeatable("--clip", "Pose the named bodies by this clip",
               [&options](const std::string& name) { options.studio.clips.push_back(name); });
    app.add_option("--poses", options.studio.poses, "Pictures of each clip");
    app.add_flag("--far", options.studio.showsFarMesh, "Show far meshes");
    app.add_flag("--solid", options.studio.showsColliders, "Show mesh colliders");
    repeatable("--window", "A template or a scene of the interface",
               [&options](const std::string& name) { options.windows.push_back(name); });
    repeatable("--scene", "A scene or a map, seen by --top, --view and --eye; several share one sheet",
               [&options](const std::string& name) { options.scenes.push_back(name); });
    app.add_option("--water", options.scene.waterLevel, "Flood the scene to this level");
    app.add_flag("--top", options.scene.fromAbove, "Straight from above, with +z up");
    repeatable("--eye", "X,Z,YAW[,HEIGHT[,PITCH]] on the scene's ground",
               [&options](const std::string& text) { options.scene.eyes.push_back(eyeOf(text)); });
}

void fillDefaults(Options& options) {
    SceneRequest& scene = options.scene;
    // Copied before the studio's default is filled in below; otherwise each scene would also be
    // drawn from kFrontView.
    scene.aerialViews = options.studio.views;
    // Asking for --top, --eye or --view replaces the default aerial picture rather than adding to
    // it.
    if (!scene.fromAbove && scene.eyes.empty() && scene.aerialViews.empty()) scene.aerialViews = {kAerialView};
    if (options.studio.views.empty()) options.studio.views = {kFrontView};
    // Each clip then fills one row: with 4 poses, the first four pictures are the first clip seen
    // from the first view.
    if (options.columns == 0 && !options.studio.clips.empty()) options.columns = options.studio.poses;
    // Windows and scenes alone get wide pictures; as soon as a studio name is given, all pictures
    // on the sheet are 300x300.
    if (options.size.empty()) options.size = options.studio.names.empty() ? "960x540" : "300x300";
}

/// False when something was wrong with the content.
bool drawSheet(const Options& options) {
    bool faultless = true;
    // Some errors are only logged so that the rest of the sheet can be drawn, and this is how they
    // still reach the exit status.
    const int receiver = Log::addReceiver([&](const LogLine& line) { faultless &= line.kind < LogKind::Error; });
    Quality::setLevel(Quality::count() - 1);
    // At least 1 pixel each way, so "0x200" becomes 1 by 200. The text is parsed only here, so a
    // bad size is reported by main's catch and not by the option parser.
    Sheet sheet(max(Int2(pairOf(options.size, 'x')), 1));
    showInStudio(sheet, options.studio);
    for (const std::string& name : options.windows) showWindow(sheet, name);
    for (const std::string& name : options.scenes) {
        // A copy, because all scenes share the same views and differ only in name.
        SceneRequest request = options.scene;
        request.name = name;
        showScene(sheet, request);
    }
    // Logged while the receiver is still listening, so that a picture that cannot be written also
    // makes the run fail.
    if (!sheet.compose(options.columns).save(options.output)) Log::error("cannot write {}", options.output);
    Log::removeReceiver(receiver);
    return faultless;
}

}  // namespace
}  // namespace skerry::viewer

int main(int argc, char** argv) {
    using namespace skerry;
    viewer::Options options;
    CLI::App app("Draws models, templates, clips, windows and maps into one contact sheet.");
    viewer::describeOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    viewer::fillDefaults(options);

    const auto dataDir = std::filesystem::temp_directory_path() / "skerry-viewer";
    // Assigned before installEngine(), so the engine starts with a data directory of the viewer's
    // own.
    std::filesystem::create_directories(engine::Application::options.dataDir = dataDir);
    bool succeeded = false;
    try {
        engine::installEngine();
        game::installGame();
        succeeded = viewer::drawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    engine::Scenes::clear();
    engine::Frame::shutDown();
    return succeeded ? 0 : 1;
}
