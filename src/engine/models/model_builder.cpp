/*
 * Builds a model by walking its script lines depth first and baking what was found. A `Context` is
 * handed down by value with the style, placement and current part, so siblings do not affect one
 * another. Nodes and bones open new parts, while other shapes leave pieces in the current part's
 * draft. Baking waits until the walk is over, as it needs all the bones and the full height of the
 * model. `model.parts` and `drafts` grow together and share their numbering.
 */
#include "engine/models/model_builder.h"

#include "engine/base/text.h"
#include "engine/models/mesh_baker.h"
#include "engine/models/noise.h"

namespace skerry::engine {
namespace {

/// Deeper than any honest model, so that one which uses itself is reported.
constexpr int kDeepestNesting = 48;
/// A far mesh may be off by this share of its distance: two pixels or so.
constexpr float kFarError = 0.004f;

// A name with "Left" has each one turned to "Right"; otherwise "Right" becomes "Left". A name with
// neither stays as it is.
std::string swapSides(const std::string& name) {
    return contains(name, "Left") ? replaceAll(name, "Left", "Right") : replaceAll(name, "Right", "Left");
}

// Splits a matrix into position, scale and rotation. A mirrored matrix has a negative determinant,
// and the mirroring goes into x: lengths 2, 1, 1 give a scale of -2, 1, 1, and dividing by it
// leaves a true rotation for `quat_cast`. Each axis needs a length above zero, and shear is not
// kept.
void setPose(Model::Part& part, const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    part.position = Vec3(matrix[3]);
    part.scale = {length(axes[0]) * signOf(glm::determinant(axes)), length(axes[1]), length(axes[2])};
    part.rotation = glm::quat_cast(glm::mat3(axes[0] / part.scale.x, axes[1] / part.scale.y, axes[2] / part.scale.z));
}

/// Walks a model's lines, collecting each part's pieces in model space, and then bakes them into meshes.
class ModelBuilder {
public:
    Model build(const ScriptLine& use) {
        const ModelShape request(use, {});
        // The definition's settings are read first and handed in when the use line is read again.
        const ModelSettings defined = ModelShape(Models::definition(request.name, use.source), {}).settings;
        model.settings = ModelShape(use, {}, defined).settings;
        // The root and its draft must exist before the walk, since a fresh context points at part
        // 0.
        model.parts.emplace_back();
        drafts.emplace_back();
        // The rig goes first, so its bones take the lowest bone numbers. Its drawn shapes are
        // passed over, but groups and nodes are still entered, as bones may lie within.
        if (!model.settings.rig.empty()) visit(Models::definition(model.settings.rig, use.source), {.bonesOnly = true});
        visit(use, {});
        bake();
        return std::move(model);
    }

private:
    /// Where in the model a line stands.
    struct Context {
        ShapeStyle style;
        Mat4 toModel{1};
        Vec3 flips = kOne;
        int part = 0;
        int depth = 0;
        uint32_t seed = 0;
        bool bonesOnly = false;
    };

    // What one part gathers until baking. Its pieces are in model space, and `toModel` is the
    // part's own pose there.
    struct Draft {
        Mat4 toModel{1};
        std::vector<Piece> drawn, far, solid;
    };

    void visit(const ScriptLine& line, const Context& outer) {
        if (outer.depth > kDeepestNesting) line.source.fail("the model uses itself");
        const ModelShape shape(line, outer.style);
        for (size_t i = 0; i < shape.copies.size(); ++i) {
            Context context = outer;
            context.style = shape.style;
            context.toModel = outer.toModel * shape.copies[i].matrix;
            // Flips multiply, so a mirrored copy within a mirrored copy is back to 1 and keeps its
            // names.
            context.flips = outer.flips * shape.copies[i].flips;
            // Mixing in the copy's number gives copies of one line different seeds.
            context.seed = noise::mix(outer.seed, static_cast<uint32_t>(i));
            ++context.depth;
            if (shape.kind == "group" || shape.kind == "use" || shape.kind == "node" || shape.kind == "bone") {
                enter(shape, context);
            } else if (!context.bonesOnly) {
                addPieces(shape, context);
            }
        }
    }

    void enter(const ModelShape& shape, Context context) {
        const bool isBone = shape.kind == "bone";
        // The part is added before the matrix is applied below, because `addPart` applies the
        // shape's matrix itself. In a rig walk a node makes no part, so its bones hang from the
        // part around it, though its pose still counts.
        if (isBone || (shape.kind == "node" && !context.bonesOnly)) context.part = addPart(shape, context);
        if (isBone) model.bones.push_back(context.part);
        // What stands inside a bone or pivot is still placed in the space around it. With a bone
        // at height 1 and a child bone at 1.5, the child's pose relative to its parent comes out
        // as 0.5.
        if (!isBone && !shape.isPivot) context.toModel *= shape.matrix();

        if (shape.kind == "use") visit(Models::definition(shape.name, shape.line.source), context);
        for (const ScriptLine& child : shape.line.children) visit(child, context);
    }

    int addPart(const ModelShape& shape, const Context& context) {
        // Mirroring it once more leaves the object an ordinary rotation; its mesh is what gets mirrored.
        const Mat4 toModel = context.toModel * shape.matrix() * poseMatrix(kZero, kNoRotation, context.flips);
        Model::Part& part = model.parts.emplace_back();
        part.name = context.flips.x < 0 ? swapSides(shape.name) : shape.name;
        part.parent = context.part;
        setPose(part, inverse(drafts[context.part].toModel) * toModel);
        drafts.push_back({.toModel = toModel});
        return static_cast<int>(model.parts.size()) - 1;
    }

    void addPieces(const ModelShape& shape, const Context& context) {
        if (shape.kind != "loft" && !shape.line.children.empty()) shape.line.source.fail(shape.kind + " takes no list");
        Draft& draft = drafts[context.part];
        const ShapeStyle& style = shape.style;
        // Comes before the test for `hidden`, so an unseen shape can still collide. Solid and far
        // pieces use the coarser surface.
        if (style.solid) draft.solid.push_back(makePiece(shape, context, false));
        if (style.hidden) return;
        if (!style.farOnly) draft.drawn.push_back(makePiece(shape, context, true));
        if (model.settings.farDistance > 0 && !style.nearOnly) {
            draft.far.push_back(makePiece(shape, context, false));
            // The piece is in model space by now, so the tolerance is a length there: a far
            // distance of 50 allows 0.2.
            draft.far.back().surface.simplify(model.settings.farDistance * kFarError);
        }
    }

    static Piece makePiece(const ModelShape& shape, const Context& context, bool fine) {
        Piece piece{.line = &shape.line,
                    .surface = shape.surface(fine),
                    .styles = shape.partStyles(),
                    .seed = noise::mix(context.seed, noise::seedOf(shape.line.source.text()))};
        if (shape.style.jitter > 0) piece.surface.jitter(shape.style.jitter, piece.seed);
        piece.surface.transform(context.toModel);
        // Parts under a mirror had their sides swapped in `addPart`, so the weights must ask for
        // the swapped names too.
        if (context.flips.x < 0) {
            for (ShapeStyle& style : piece.styles)
                for (ShapeStyle::Weight& weight : style.skin) weight.bone = swapSides(weight.bone);
        }
        return piece;
    }

    void bake() {
        MeshBaker baker{.footShade = model.settings.footShade};
        for (int bone : model.bones) baker.bones.push_back({model.parts[bone].name, drafts[bone].toModel});
        // The bounds must be complete before the first mesh is baked, because the shading at the
        // foot is measured over the whole model. Only near pieces count.
        for (const Draft& draft : drafts)
            for (const Piece& piece : draft.drawn)
                for (const Surface::Corner& corner : piece.surface.corners) baker.modelBounds.include(corner.position);

        for (size_t i = 0; i < drafts.size(); ++i) {
            const Draft& draft = drafts[i];
            Model::Part& part = model.parts[i];
            // Near and far pieces fill one list, so a material has the same submesh number in both
            // meshes. The list and `isSkinned` must be ready before `bake` reads them.
            listMaterials(draft.drawn, part.materials);
            listMaterials(draft.far, part.materials);
            part.isSkinned = !model.bones.empty() && isSkinned(draft.drawn);
            part.mesh = baker.bake(draft.drawn, part, draft.toModel);
            part.farMesh = baker.bake(draft.far, part, draft.toModel);
            part.collisionMesh = bakeCollision(draft.solid, draft.toModel);
        }
    }

    Model model;
    std::vector<Draft> drafts;  ///< One for each of the model's parts.
};

}  // namespace

Model buildModel(const ScriptLine& use) {
    return ModelBuilder().build(use);
}

}  // namespace skerry::engine
