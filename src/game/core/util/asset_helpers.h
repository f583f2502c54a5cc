#pragma once

#include <string>

#include "game/prelude.h"

namespace skerry::engine {
class Camera;
class RawImage;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

/// Draws objects once out of sight, so that their meshes reach the graphics memory before play begins.
class AssetGPULoader : public Component {
public:
    /// Null is ignored.
    void PreLoadObject(const Object* subject);
    void SnapshotObject(const Object& subject);

    void onDestroy() override;

    Ref<Object> cameraO;
    Ref<Camera> activeCamera;
    std::shared_ptr<Texture> _rt;

private:
    void createCameraIfNotPresent();
};

/// Shows what a camera sees in an image of the interface.
class RTToImage : public Component {
public:
    Ref<Camera> rtCamera;
    Ref<Object> targetAreaSize;  ///< The widget whose size the picture is made for.
    Ref<RawImage> targetRawImage;
    int areaW = 0;  ///< The picture's size in pixels.
    int areaH = 0;

    void SetupRT();

    void onCreate() override { SetupRT(); }
    static void describe(Fields<RTToImage>& fields);
};

/// An image that gets its picture from the web, through the image cache, when it is first shown.
class StreamableImage : public Component {
public:
    std::string Name;  ///< In the cache.
    std::string Link;
    Ref<RawImage> img;

    void OnShow();

    static void describe(Fields<StreamableImage>& fields);
};

}  // namespace skerry::game
