#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace skerry::engine {

class DrawQueue;
struct Look;

/// Anything that a camera draws. Disabling the component hides it and leaves the rest of its object alone.
class Renderer : public Component {
public:
    /// Shared with whoever else uses them. A submesh without one of its own takes the last, or the standard material.
    std::vector<std::shared_ptr<Material>> materials;
    /// Tints and textures for this renderer alone. Unlike a material of its own, they cost no extra draw call.
    Properties overrides;
    bool castsShadows = true;

    /// Never null.
    const std::shared_ptr<Material>& sharedMaterial(std::size_t slot = 0) const;
    /// Replaces the first material.
    void setMaterial(std::shared_ptr<Material> material);
    /// A material that may be changed without touching others. It is copied once, and " (Instance)" added to its name.
    const std::shared_ptr<Material>& ownMaterial(std::size_t slot = 0);
    const std::vector<std::shared_ptr<Material>>& ownMaterials();

    /// In the world. Good while disabled too.
    virtual Bounds bounds() const = 0;

    /// Hands the triangles for one view to the queue.
    virtual void submit(DrawQueue& queue) = 0;
    /// Those of its materials, as it draws them.
    std::vector<const Texture*> textures() const;
    static const std::vector<Renderer*>& running();

    static void describe(Fields<Renderer>& fields);
    void onEnable() override;
    void onDisable() override;

protected:
    Look look(std::size_t slot = 0) const;

private:
    friend class DetailGroup;
    friend class DrawQueue;

    std::size_t listIndex = 0;
    bool hiddenByDetail = false;
};

/// Draws a rigid mesh. Those that have never moved are batched into one draw call for each material, and the others
/// are instanced; either way they can be tinted, hidden, moved and removed at will.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Mesh> farMesh;  ///< Drawn in place of `mesh` beyond `farDistance`, when there is one.
    float farDistance = 50;
    float cullDistance = kInfinity;

    Bounds bounds() const override;
    void submit(DrawQueue& queue) override;
    static void describe(Fields<MeshRenderer>& fields);

private:
    friend void combineStatic(Object& root);

    /// Where a mesh's vertices, already moved into the world, lie in the static batch.
    struct Baked {
        std::uint64_t meshRevision = 0;
        std::uint32_t batchGeneration = 0;
        std::uint32_t firstVertex = 0;
    };

    void notePose();
    void add(DrawQueue& queue, const Mesh& shown, bool isFar);

    Mat4 lastPose{0};
    Bounds lastBounds;
    std::uint64_t lastRevision = 0;
    std::array<Baked, 2> baked;  ///< Near and far.
    bool hasMoved = false;
};

/// Declares that everything below `root` has come to rest, so that it is batched even if it has moved before.
void combineStatic(Object& root);

/// Draws a mesh bent by bones. Any mesh with the same bones in the same order can be swapped in.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Mesh> farMesh;
    float farDistance = 25;
    float cullDistance = kInfinity;
    std::vector<Ref<Object>> bones;  ///< In the order of the mesh's `bindPoses`.

    /// A generous box around the bones.
    Bounds bounds() const override;
    void submit(DrawQueue& queue) override;
    static void describe(Fields<SkinnedMeshRenderer>& fields);
};

/// Shows one of several sets of renderers, by how much of the view's height they fill.
class DetailGroup : public Component {
public:
    struct Level {
        float screenHeight = 0;  ///< The least share at which this level is shown.
        std::vector<Ref<Renderer>> renderers;

        static void describe(Fields<Level>& fields);
    };

    std::vector<Level> levels;  ///< The most detailed first. Below the last, nothing is shown.
    int forcedLevel = -1;       ///< Always show this level; -1 for none.

    /// One level of all renderers on and below the object.
    void cullBelow(float screenHeight);
    /// The level for a view in which one metre at the object fills that share; `levels.size()` for none.
    std::size_t levelFor(float screenHeightOfAMetre) const;

    static void selectAll(const DrawQueue& queue);
    static void describe(Fields<DetailGroup>& fields);
    void onEnable() override;
    void onDisable() override;

private:
    void hideAll(bool hidden);
};

}  // namespace skerry::engine
