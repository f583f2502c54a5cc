/*
 * Keeps one JPEG for each base in a folder below the data folder, with the base's name as the file
 * name. `Load` has to run first, because it sets `ImgsPath`, from which the picture paths are
 * built. Taking a picture renders the main camera into that file, and the static methods find,
 * load or move it by the same name. Apart from that, a small helper names screenshots by size and
 * local time.
 */
#include "game/core/saves/system_in_game_screenshoot.h"

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"

namespace skerry::game {
namespace {

constexpr int kQuality = 75;
constexpr int kSamples = 2;

// The ending is added as text, so a dot in the name survives: "a.b" becomes "a.b.jpg".
Path pictureOf(const std::string& baseName) {
    return System_InGameScreenshoot::ImgsPath / (baseName + ".jpg");
}

}  // namespace

void System_InGameScreenshoot::Load() {
    ISystem::Load();
    singleton = this;
    ImgsPath = Application::options.dataDir / "mapimgs";
    std::error_code ignored;  // Without the folder there are no pictures, and that is all.
    std::filesystem::create_directories(ImgsPath, ignored);
}

void System_InGameScreenshoot::TakeMapScreenshoot(const std::string& baseName) {
    // Obvious fault: a typed name such as "../x" would write outside the pictures' folder; it writes nothing, as the
    // empty one does.
    if (!isPlainFileName(baseName) || !Camera::main()) return;
    screenshootName = pictureOf(baseName);
    TakingMapScreenshoot();
}

// Needs `screenshootName` set and a main camera present, both of which `TakeMapScreenshoot` sees
// to. Failed rendering and failed writing are only logged, so neither stops the caller.
void System_InGameScreenshoot::TakingMapScreenshoot() {
    try {
        // A screen of 800 by 600 gives a picture of 400 by 300.
        const Bytes jpeg = Camera::main()->capture(Screen::size / 2, kSamples).encodeJpeg(kQuality);
        if (const std::error_code error = writeFile(screenshootName, jpeg, DiskSync::Skip)) {
            Log::warning("Could not write {}: {}", screenshootName.string(), error.message());
        }
    } catch (const GraphicsError& error) {
        Log::warning("Could not take the base's picture: {}", error.what());
    }
}

std::shared_ptr<Texture> System_InGameScreenshoot::GetMapScreenshoot(const std::string& baseName) {
    // Obvious fault: nor is a typed name let read a picture from outside the folder.
    return isPlainFileName(baseName) ? LoadImgFromFileExt(pictureOf(baseName)) : nullptr;
}

void System_InGameScreenshoot::RenameMapScreenshoot(const std::string& baseName, const std::string& newName) {
    // `ImgsPath` is empty until `Load` has run, and the paths would then be relative to the
    // working folder.
    if (ImgsPath.empty() || !isPlainFileName(baseName) || !isPlainFileName(newName)) return;
    std::error_code error;
    // Without a picture `error` stays clear and nothing is logged. A failed move is logged and not
    // reported, so the base keeps its new name.
    if (fileExists(pictureOf(baseName))) std::filesystem::rename(pictureOf(baseName), pictureOf(newName), error);
    if (error) Log::warning("Could not move the picture of {}: {}", baseName, error.message());
}

std::shared_ptr<Texture> System_InGameScreenshoot::LoadImgFromFileExt(const Path& path) {
    std::optional<Bitmap> picture = Bitmap::load(path);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

std::string screenshootek::ScreenShotName(int width, int height) {
    const LocalDate now = Time::localDate();
    // The padded fields run from year to second, so names of one size sort by time.
    return format("screen_{}x{}_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", width, height, now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
}

Task screenshootek::TakeScreenshoot() {
    co_await nextFrame();
}

}  // namespace skerry::game
