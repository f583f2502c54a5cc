#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/core/system.h"
#include "game/prelude.h"

namespace skerry::engine {
class Texture;
}

namespace skerry::game {

/// Takes and finds the picture that the load window shows of each base.
class System_InGameScreenshoot : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static inline Ref<System_InGameScreenshoot> singleton;
    static inline std::filesystem::path ImgsPath;

    void Load() override;

    /// Stores what the main camera sees, at half the screen's size.
    void TakeMapScreenshoot(const std::string& baseName);
    /// Null when the base has no picture.
    static std::shared_ptr<Texture> GetMapScreenshoot(const std::string& baseName);
    /// Lets a renamed base keep its picture; one without a picture is left alone.
    static void RenameMapScreenshoot(const std::string& baseName, const std::string& newName);
    /// Null when the file is missing or is no picture.
    static std::shared_ptr<Texture> LoadImgFromFileExt(const std::filesystem::path& path);

private:
    void TakingMapScreenshoot();

    std::filesystem::path screenshootName;
};

/// A developer's aid that names high-resolution screenshots.
class screenshootek : public Component {
public:
    int resWidth = 2550;
    int resHeight = 3300;
    bool takeHiResShot = false;

    static std::string ScreenShotName(int width, int height);
    void TakeHiResShot() { takeHiResShot = true; }
    Task TakeScreenshoot();
};

}  // namespace skerry::game
