/*
 * Writes surfaces that lie in model space into meshes in the space of one part. For drawn meshes,
 * a `PieceWriter` gathers a piece's bounds, face normals and styles first, then writes each face
 * with corners of its own, so that neighbours can differ in normal, colour and texture position.
 * The part's material list and skinning flag must be settled before baking, because submesh
 * numbers and vertex data follow them. Collision meshes take a shorter way that shares corners
 * between faces.
 */
#include "engine/models/mesh_baker.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/models/noise.h"
#include "engine/render/mesh.h"

namespace skerry::engine {
namespace {

/// Faces that meet at a sharper angle than this cosine keep their edge, even on a smooth shape.
constexpr float kCreaseCosine = 0.45f;
/// A face with at least this much y in its normal takes the `top` colour.
constexpr float kLooksUp = 0.75f;
/// The darkening reaches this share of a model's height, but no higher than a storey or so.
constexpr float kShadeShare = 0.7f;
constexpr float kHighestShade = 4;
// Serves three ends: the least area of a face, the squared distance within which two corners count
// as one (about 0.03 mm), and the smallest divisor when a texture is stretched over a piece.
constexpr float kNoArea = 1e-9f;

/// Writes one piece into a mesh.
class PieceWriter {
public:
    PieceWriter(const MeshBaker& baker, const Piece& piece, const Model::Part& part, const Mat4& fromModel, Mesh& mesh)
        : baker(baker), piece(piece), surface(piece.surface), part(part), fromModel(fromModel), mesh(mesh) {
        for (const Surface::Corner& corner : surface.corners) bounds.include(corner.position);
        for (const Surface::Face& face : surface.faces) areaNormals.push_back(surface.areaNormal(face));
        for (const ShapeStyle& style : piece.styles) looks.push_back(lookOf(style));
    }

    void write() {
        // Faces without area are passed over, since their normal cannot be brought to length 1.
        for (size_t i = 0; i < surface.faces.size(); ++i)
            if (length(areaNormals[i]) > kNoArea) writeFace(i);
    }

private:
    /// A style with its words looked up.
    struct Look {
        const ShapeStyle* style;
        Color foot, crown;
        std::optional<Color> top;
        BoneWeights weights;
        size_t submesh;
    };

    // The style's material must already be in the part's list, as its place there becomes the
    // submesh number. Without a fade the crown equals the foot, so the later blend changes
    // nothing.
    Look lookOf(const ShapeStyle& style) const {
        const Color color = style.resolve(style.color, *piece.line);
        return {
            .style = &style,
            .foot = color,
            .crown = style.fade.empty() ? color : style.resolve(style.fade, *piece.line),
            .top = style.top.empty() ? std::optional<Color>() : style.resolve(style.top, *piece.line),
            .weights = part.isSkinned ? weightsOf(style) : BoneWeights{},
            .submesh = static_cast<size_t>(std::ranges::find(part.materials, style.material) - part.materials.begin())};
    }

    // Shares are divided by their sum, so 1 and 3 become 0.25 and 0.75. A bone may be named in
    // full or by its ending after an underscore: "Arm" finds "Rig_Arm". If several fit, the first
    // in the baker's list wins.
    BoneWeights weightsOf(const ShapeStyle& style) const {
        float total = 0;
        for (const ShapeStyle::Weight& weight : style.skin) total += weight.share;
        BoneWeights weights;
        for (size_t i = 0; i < style.skin.size(); ++i) {
            const std::string& wanted = style.skin[i].bone;
            const auto bone = std::ranges::find_if(baker.bones, [&](const MeshBaker::Bone& candidate) {
                return candidate.name == wanted || candidate.name.ends_with("_" + wanted);
            });
            if (bone == baker.bones.end()) piece.line->source.fail(format("unknown bone \"{}\"", wanted));
            weights.bones[i] = static_cast<uint8_t>(bone - baker.bones.begin());
            weights.weights[i] = style.skin[i].share / total;
        }
        return weights;
    }

    // A surface with more parts than the piece has styles uses the last style for the rest. The
    // piece needs at least one style.
    const Look& lookAt(unsigned corner) const {
        return looks[std::min<size_t>(surface.corners[corner].part, looks.size() - 1)];
    }

    void writeFace(size_t index) {
        const Surface::Face& face = surface.faces[index];
        const Look& look = lookAt(std::ranges::min(face));  // A band of a loft belongs to the ring that begins it.
        const ShapeStyle& style = *look.style;
        const Vec3 normal = normalize(areaNormals[index]);
        // Drawn from the direction, so that the triangles of one flat side agree.
        const float tint = style.smooth ? 0 : style.tint * noise::signedUnit(piece.seed, noise::seedOf(normal, 0.05f));
        // The `vary` share uses one fixed number with the piece's seed, so it shifts the whole
        // piece alike, while the tint differs from side to side.
        const float brightness = 1 + tint + style.vary * noise::signedUnit(piece.seed, 0);

        // Taken before the corners are added, so that it is the number of this face's first
        // vertex.
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (unsigned corner : face) {
            const Vec3 point = surface.corners[corner].position;
            mesh.positions.push_back(transformPoint(fromModel, point));
            mesh.normals.push_back(normalized((style.smooth ? smoothNormal(point, normal) : normal) * normalMatrix));
            mesh.colors.emplace_back(colorAt(point, normal, look, brightness));
            mesh.uvs.push_back(style.uvRepeat ? uvAt(point, normal, *style.uvRepeat) : Vec2(0));
            // Weights come from each corner's own style, not from the face's, so a band between
            // two rings can bend from one bone to the next. Each vertex of a skinned part gets an
            // entry, which keeps this list in step with the positions.
            if (part.isSkinned) mesh.skin.push_back(lookAt(corner).weights);
        }
        Mesh::Indices& indices = mesh.submeshes[look.submesh];
        // Cuts the face into a fan around its first corner: four corners give 0, 1, 2 and 0, 2, 3.
        // This suits convex faces. Slivers without area are dropped here, even where the face as a
        // whole has some.
        for (uint32_t i = 2; i < face.size(); ++i) {
            if (length(surface.areaNormal({face[0], face[i - 1], face[i]})) > kNoArea)
                indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
    }

    // Compares places rather than corner numbers, so faces join smoothly even where the surface
    // stores a corner twice. Each face counts alike, whatever its size. Faces about 63 degrees or
    // more apart are left out: the sides of a cube, with a dot product of 0, stay sharp. The sum
    // is not of length 1; `writeFace` normalizes it after the change of space.
    Vec3 smoothNormal(Vec3 point, Vec3 faceNormal) const {
        const auto isHere = [&](unsigned corner) {
            return distanceSquared(surface.corners[corner].position, point) < kNoArea;
        };
        Vec3 sum;
        for (size_t i = 0; i < areaNormals.size(); ++i) {
            if (std::ranges::none_of(surface.faces[i], isHere) || length(areaNormals[i]) <= kNoArea) continue;
            if (const Vec3 other = normalize(areaNormals[i]); dot(other, faceNormal) > kCreaseCosine) sum += other;
        }
        return sum;
    }

    // The fade runs over the height of the piece, the darkening over that of the model. For a
    // model 10 high, the reach is the lesser of 7 and 4; with a `footShade` of 0.4, a point 1
    // above the foot loses 0.4 * 0.75 = 0.3 of its brightness. A model without height has no reach
    // and is not darkened, which also avoids dividing by zero. Alpha stays as the colour had it.
    Color colorAt(Vec3 point, Vec3 normal, const Look& look, float brightness) const {
        const Color color = look.top && normal.y > kLooksUp
                                ? *look.top
                                : lerp(look.foot, look.crown, inverseLerp(bounds.min.y, bounds.max.y, point.y));
        const float foot = baker.modelBounds.min.y;
        const float reach = std::min(baker.modelBounds.size().y * kShadeShare, kHighestShade);
        const float shade = reach > 0 ? baker.footShade * (1 - clamp01((point.y - foot) / reach)) : 0;
        return (color * (brightness * (1 - shade))).withAlpha(color.a);
    }

    /// Upright and unmirrored, as seen from outside.
    Vec2 uvAt(Vec3 point, Vec3 normal, float repeatEvery) const {
        // A positive repeat is a length in model space, so with 2 a point at x = 3 lands on 1.5,
        // and neighbouring pieces share one pattern. Otherwise the texture is stretched once over
        // the piece's bounds.
        const Vec3 p = repeatEvery > 0 ? point / repeatEvery : (point - bounds.min) / max(bounds.size(), kNoArea);
        const Vec3 strength = abs(normal);
        // Projects along the axis the normal follows most. A slope of exactly 45 degrees counts as
        // a side, not as a top.
        if (strength.y > strength.x && strength.y > strength.z) return {p.x, p.z};
        if (strength.x > strength.z) return {normal.x > 0 ? p.z : 1 - p.z, p.y};
        return {normal.z < 0 ? p.x : 1 - p.x, p.y};
    }

    const MeshBaker& baker;
    const Piece& piece;
    const Surface& surface;
    const Model::Part& part;
    const Mat4& fromModel;
    // A vector on the left of the inverse acts as if multiplied by the inverse transpose, which
    // keeps normals upright on their faces under uneven scale.
    const glm::mat3 normalMatrix = inverse(glm::mat3(fromModel));  ///< To multiply from the left.
    Mesh& mesh;
    Bounds bounds;
    std::vector<Vec3> areaNormals;
    std::vector<Look> looks;
};

}  // namespace

void listMaterials(std::span<const Piece> pieces, std::vector<std::string>& materials) {
    for (const Piece& piece : pieces)
        for (const ShapeStyle& style : piece.styles)
            if (std::ranges::count(materials, style.material) == 0) materials.push_back(style.material);
}

// One skinned style is enough to make the whole part skinned.
bool isSkinned(std::span<const Piece> pieces) {
    return std::ranges::any_of(pieces, [](const Piece& piece) {
        return std::ranges::any_of(piece.styles, [](const ShapeStyle& style) { return !style.skin.empty(); });
    });
}

std::shared_ptr<Mesh> MeshBaker::bake(std::span<const Piece> pieces, const Model::Part& part,
                                      const Mat4& partToModel) const {
    if (pieces.empty()) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    // A material gets its submesh even if no piece here uses it, so the near and far mesh of a
    // part can share one material list.
    mesh->submeshes.resize(part.materials.size());
    const Mat4 fromModel = inverse(partToModel);
    for (const Piece& piece : pieces) PieceWriter(*this, piece, part, fromModel, *mesh).write();
    // Takes a vertex from the part to the model and on into the bone's space. The order is that of
    // `bones`, which the bone numbers in the weights refer to.
    if (part.isSkinned)
        for (const Bone& bone : bones) mesh->bindPoses.push_back(inverse(bone.toModel) * partToModel);
    return mesh;
}

std::shared_ptr<Mesh> bakeCollision(std::span<const Piece> pieces, const Mat4& partToModel) {
    if (pieces.empty()) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    Mesh::Indices& indices = mesh->submeshes.emplace_back();
    const Mat4 fromModel = inverse(partToModel);
    for (const Piece& piece : pieces) {
        const Surface& surface = piece.surface;
        // Corner numbers in a surface start at 0 for each piece, so they are shifted by the
        // vertices already written.
        const auto first = static_cast<uint32_t>(mesh->positions.size());
        for (const Surface::Corner& corner : surface.corners)
            mesh->positions.push_back(transformPoint(fromModel, corner.position));
        for (const Surface::Face& face : surface.faces) {
            for (size_t i = 2; i < face.size(); ++i) {
                if (length(surface.areaNormal({face[0], face[i - 1], face[i]})) > kNoArea)
                    indices.insert(indices.end(), {first + face[0], first + face[i - 1], first + face[i]});
            }
        }
    }
    return mesh;
}

}  // namespace skerry::engine
