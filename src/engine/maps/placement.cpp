/*
 * Creates objects and stands them at the spots that a SpotLayout reads from each line. A Site
 * finds the nearest ground, and spots are worked out in that ground's space. Standing an object
 * turns its spot into a world pose and, on a ground, adds its footprint to the ground's taken
 * list, which scatters keep clear of. The order of lines therefore matters: a scatter sees only
 * what was stood before it.
 */
#include "engine/maps/placement.h"

#include "engine/base/text.h"
#include "engine/content/objects.h"
#include "engine/maps/ground.h"
#include "engine/maps/spot_layout.h"
#include "engine/models/model.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh.h"

namespace skerry::engine {
namespace {

/// Stands things under one parent. Spots are in the space of the nearest ground above it, or else in its own.
class Site {
public:
    explicit Site(Object* parent)
        : parent(parent),
          ground(parent ? parent->getInParent<Ground>().get() : nullptr),
          space(ground ? ground->object() : parent) {}

    /// The parent's own place, from which the points of its lines count.
    Spot origin() const {
        // Covers a null parent too, so both pointers are set below.
        if (space == parent) return {};
        return {space->toLocalPoint(parent->position()), conjugate(space->rotation()) * parent->rotation()};
    }

    SpotLayout readLayout(LineReader& in, const ScriptLine& line, const Spot& from) const {
        return {in, line, from, ground};
    }

    void stand(Object& object, const Spot& spot) const {
        // Scale and rotation combine with the object's own, so a template keeps the size and turn
        // it was made with.
        object.setLocalScale(object.localScale() * spot.scale);
        const Quat rotation = spot.rotation * object.localRotation();
        if (space) {
            object.setPose(space->toWorldPoint(spot.position), space->rotation() * rotation);
        } else {
            object.setPose(spot.position, rotation);
        }
        // Must follow setPose, because the footprint is taken from the object's world position.
        if (ground) takeFootprint(object, spot);
    }

    void placeLines(std::span<const ScriptLine> lines, const Spot& from) const {
        for (const ScriptLine& line : lines) {
            LineReader in(line);
            const std::vector<std::string> choices = split(in.word(), '|');
            SpotLayout layout = readLayout(in, line, from);
            // Seeded by the text alone, so a child line draws its names in the same order in each
            // copy of its group.
            noise::Sequence random(noise::seedOf(line.source.text()));
            // The spots are all worked out before the first object stands, so things scattered by
            // one line do not see each other's footprints.
            for (const Spot& spot : layout.spots()) {
                const std::string& name = choices[random.below(choices.size())];
                if (name == "group") {
                    placeLines(line.children, spot);
                } else {
                    stand(create(name, layout.modelOptions(), line), spot);
                }
            }
        }
    }

private:
    Object& create(const std::string& name, const std::string& modelOptions, const ScriptLine& line) const {
        // Paint options are for models, so a line that has them passes over a template of the same
        // name.
        if (modelOptions.empty() && Templates::has(name)) return *instantiate(Templates::get(name), parent);
        if (!Models::has(name)) line.source.fail(format("\"{}\" is neither a template nor a model", name));
        Object& object = *Object::create(name, parent);
        Models::get(line.source.withText(name + modelOptions)).attachTo(object);
        return object;
    }

    void takeFootprint(const Object& object, const Spot& spot) const {
        const auto collider = object.get<MeshCollider>();
        if (!collider || !collider->mesh()) return;
        const Bounds& bounds = collider->mesh()->bounds();
        Region& footprint = ground->taken.emplace_back();
        footprint.kind = Region::Kind::Rectangle;
        footprint.center = planOf(space->toLocalPoint(object.toWorldPoint(bounds.center())));
        footprint.halfSize = planOf(bounds.extents() * object.localScale());
        footprint.xAxis = normalized(planOf(spot.rotation * kRight));
    }

    Object* parent;
    // Must stay declared before space, whose initialiser reads it. Null when there is no ground
    // above the parent.
    Ground* ground;
    Object* space;
};

}  // namespace

void placeCopies(const Node& text, Object* parent, const std::function<Object&()>& build) {
    const Site site(parent);
    for (const ScriptLine& line : ScriptLine::parseList(text)) {
        LineReader in(line);
        for (const Spot& spot : site.readLayout(in, line, site.origin()).spots()) site.stand(build(), spot);
    }
}

void placeProps(Object& parent, const Node& lines) {
    const Site site(&parent);
    site.placeLines(ScriptLine::parseList(lines), site.origin());
}

}  // namespace skerry::engine
