#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/prelude.h"

namespace skerry::game {

/// A tree that shows a pooled model close up and a pooled picture from afar.
class SmartTree : public Component {
public:
    Ref<Object> detailVersion;
    Ref<Object> farVersion;
    Ref<Object> dInst;
    Ref<Object> fInst;
    int takenHits = 0;
    bool far = false;

    /// Detailed within that share of the fog's end distance.
    void updateSmartTree(float fogDistDelta, const Camera* cam);
    void setNear();
    void setFar();
    void onPlayerHit() {}

    void onCreate() override;
    void onStart() override { setFar(); }
    void onDestroy() override;
    static void describe(Fields<SmartTree>& fields);

private:
    void swapVersion(Ref<Object>& shown, Ref<Object>& next, const Ref<Object>& version);
};

/// Switches every `SmartTree` as the camera travels, and turns the billboards. One to a scene that has trees.
class BillboardsManager : public Component {
public:
    static inline std::vector<Ref<SmartTree>> bils;
    static inline float fogDistDelta = 0.5f;

    Vec3 prevPlayerPos{-99999, 9999, 9999};
    float minDistToUpdate = 5;
    float minDistToUpdateSquare = 0;

    static void doFullUpdate(const Camera* cam);

    void onStart() override { minDistToUpdateSquare = square(minDistToUpdate); }
    void onUpdate() override;
    static void describe(Fields<BillboardsManager>& fields);
};

/// Turns its +z to the camera, about the vertical only.
class BillboardYOriented : public Component {
public:
    static inline std::vector<Ref<BillboardYOriented>> allBillbs;
    static inline bool bDirty = false;
    static inline Vec3 lastCamEU;
    static inline Vec3 lastCamPos;

    static void updateAll(const Camera* cam);
    void setBilbRot(Quat q) { object()->setRotation(q); }

    void onEnable() override { bDirty = true; }
    void onStart() override;
    void onDestroy() override;
};

/// An author's tool: photographs a model from the side, and writes it as a PNG with a clear background.
/// It leaves the main camera and the model's materials changed.
class TreeToBillboard : public Component {
public:
    Ref<Object> objectToRender;
    int imageWidth = 128;
    int imageHeight = 128;

    void StartRend();
    /// An unlit copy.
    static std::shared_ptr<Material> convertMat(const Material& material);

    void onStart() override;
    static void describe(Fields<TreeToBillboard>& fields);

private:
    Task ConvertToImage();
    void frameObject(Camera& camera) const;
};

}  // namespace skerry::game
