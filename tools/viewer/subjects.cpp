/*
 * Puts subjects before the sheet's camera and photographs them: exhibits in an empty studio, whole
 * scenes from afar or from eye height, and windows of the interface. An exhibit is built on a
 * sleeping stand, stripped of components that need a running game, woken, measured and then shot
 * once per view or per pose of a clip. Scenes are loaded for real and run for one frame before
 * they are measured. All of these share one camera, so each way of showing sets the lens values
 * that it relies on. Exhibits and windows are removed after their pictures, so that they do not
 * show up in the next ones.
 */
#include "viewer/subjects.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/base/log.h"
#include "engine/content/objects.h"
#include "engine/maps/ground.h"
#include "engine/models/model.h"
#include "engine/physics/colliders.h"
#include "engine/platform/application.h"
#include "engine/render/light.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/ui/ui.h"
#include "game/characters/characters_manager.h"
#include "game/player/appearance/character_clothes.h"
#include "viewer/generated.h"

namespace skerry::viewer {
namespace {

constexpr float kFrameTime = 1.f / 60;
constexpr float kStudioFieldOfView = 25;
constexpr float kSeaSize = 4000;

// Tries the most exact meaning first: generated mesh, template, model, and last a part of a model
// file's name, so "kits/town" gives each model whose file contains that text. For a model only the
// part before the first space is looked up, but the full text is passed on.
std::vector<std::string> expand(const std::string& name) {
    if (isGenerated(name)) return generatedNames(name);
    if (Templates::has(name) || Models::has(name.substr(0, name.find(' ')))) return {name};
    std::vector<std::string> found = Models::names();
    std::erase_if(found, [&](const std::string& model) { return !contains(Models::fileOf(model), name); });
    if (found.empty()) throw ContentError(format("\"{}\" is no model, template or model file", name));
    return found;
}

/// Characters dress from the shared wardrobe, which holds their skin textures.
void openWardrobe() {
    // One wardrobe is enough for all exhibits. It is created outside the stand, so neither the
    // stripping nor the removal of an exhibit touches it.
    if (game::CharactersManager::instance || !Templates::has("CharactersManager")) return;
    instantiate(Templates::get("CharactersManager"))->setActive(true);
}

/// What may stay awake on a stand: what draws, and the clothes, which pick an outfit as they wake. Most other
/// components need a running game.
bool isShown(const Ref<Component>& component) {
    return component.as<Renderer>() || component.as<Collider>() || component.as<Animator>() ||
           component.as<game::CharacterClothes>();
}

Ref<Object> createExhibit(const std::string& name) {
    openWardrobe();
    const Ref<Object> stand = Object::create("Stand");
    // Asleep until the unwanted components are gone, so that none of them starts up without a game
    // around it.
    stand->setActive(false);
    if (isGenerated(name)) {
        createGenerated(name, *stand);
    } else if (Templates::has(name)) {
        instantiate(Templates::get(name), stand.get())->setActive(true);
    } else {
        Models::get(name).attachTo(*stand);
    }
    // Runs before the stand wakes; a component that should survive must be listed in isShown().
    for (const Ref<Component>& component : stand->getAllInChildren<Component>(true))
        if (!isShown(component)) component->destroyNow();
    stand->setActive(true);
    // Only after the stand is awake, because the clothes pick an outfit of their own as they wake,
    // and this choice has to come later.
    for (const auto& clothes : stand->getAllInChildren<game::CharacterClothes>()) {
        clothes->SetRandomClothes();
        clothes->SetSkinTexture(0);
    }
    return stand;
}

/// Makes a renderer show the mesh that was asked for, whatever the distance, and returns that mesh's triangles.
int pinMesh(auto& renderer, const StudioRequest& request, Bounds& bounds) {
    if (request.showsFarMesh && renderer.farMesh) renderer.mesh = renderer.farMesh;
    // With both flags set, the collider's mesh replaces the far mesh.
    if (const auto collider = renderer.template get<MeshCollider>(); request.showsColliders && collider) {
        const Mesh& solid = *collider->mesh();
        // Built as a new mesh, so the collider and other users of the old mesh are left alone.
        renderer.mesh = std::make_shared<Mesh>();
        const auto corner = [&](size_t i) { return solid.positions[solid.submeshes[0][i]]; };
        // Three indices make a triangle: 0, 1, 2, then 3, 4, 5. Each gets its own corners, so none
        // are shared between triangles.
        for (size_t i = 0; i < solid.submeshes[0].size(); i += 3)
            renderer.mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // However far the camera backs off, the renderer neither switches to its far mesh nor
    // disappears.
    renderer.farDistance = renderer.cullDistance = kInfinity;
    // What is not drawn counts neither as triangles nor towards the bounds, so the camera does not
    // make room for it.
    if (!renderer.mesh || !renderer.isEnabled()) return 0;
    bounds.include(renderer.mesh->bounds().transformed(renderer.object()->worldMatrix()));
    return renderer.mesh->triangleCount();
}

void showClip(Sheet& sheet, Object& body, const std::string& name, int poses) {
    const auto clip = Clip::find(name);
    if (!clip) throw ContentError(format("unknown clip \"{}\"", name));
    const Ref<Animator> own = body.getInChildren<Animator>();
    // A body without an animator gets one, so that plain skinned models can be posed too.
    const Ref<Animator> animator = own ? own : body.add<Animator>();
    for (int pose = 0; pose < poses; ++pose) {
        // With 4 poses the times are 0, 0.25, 0.5 and 0.75; the end, 1, is never shown.
        const float time = static_cast<float>(pose) / static_cast<float>(poses);
        animator->showClip(*clip, time);
        sheet.shoot(format("{} {:.2f}", name, time));
    }
}

void showExhibit(Sheet& sheet, const std::string& name, const StudioRequest& request) {
    const Ref<Object> exhibit = createExhibit(name);
    Bounds bounds;
    int triangles = 0;
    // Both kinds of renderer must be measured before the first picture, because the camera is
    // framed on the bounds of them all.
    for (const auto& renderer : exhibit->getAllInChildren<MeshRenderer>())
        triangles += pinMesh(*renderer, request, bounds);
    for (const auto& renderer : exhibit->getAllInChildren<SkinnedMeshRenderer>())
        triangles += pinMesh(*renderer, request, bounds);
    const Vec3 size = bounds.size();
    const float extent = std::max({size.x, size.y, size.z});
    for (const Vec2& view : request.views) {
        if (request.clips.empty()) {
            sheet.frame(bounds, view);
            sheet.shoot(format("{}  {}t  {:.2g} m", name, triangles, extent));
        } else {
            // Framed by the longest side instead of the body's outline, which changes as it moves:
            // an extent of 2 gives 1.2 by 2.2 by 1.2. It is set once per view, so all poses are
            // drawn at the same scale.
            sheet.frame(Bounds::around(bounds.center(), Vec3(0.6f, 1.1f, 0.6f) * extent), view);
            for (const std::string& clip : request.clips) showClip(sheet, *exhibit, clip, request.poses);
        }
    }
    exhibit->destroyNow();
}

Ref<Ground> largestGround() {
    const auto grounds = findComponents<Ground>();
    const auto width = [](const Ref<Ground>& ground) { return ground->field->corner(ground->field->cellCount()).x; };
    // Grounds are compared by the x of their last corner. The empty case is handled apart, because
    // std::ranges::max needs at least one element.
    return grounds.empty() ? Ref<Ground>() : std::ranges::max(grounds, {}, width);
}

void addSea(float level, Vec3 center) {
    Object& sea = *Object::create("Sea");
    // Centred on the ground in x and z, with only the height taken from the level.
    sea.setPosition(withY(center, level));
    sea.setLocalScale({kSeaSize, 1, kSeaSize});
    const auto renderer = sea.add<MeshRenderer>();
    renderer->mesh = Mesh::unitPlane();
    renderer->setMaterial(Material::find("WaterPro"));
}

/// What a picture of the whole scene should hold: all that is solid and dry.
Bounds solidBounds(const Ground* ground, float waterLevel) {
    Bounds bounds;
    for (const auto& collider : findComponents<MeshCollider>()) {
        // When there is a ground, only colliders beneath its object count, so that things
        // elsewhere do not widen the picture.
        if (ground && !collider->object()->isWithin(ground->object())) continue;
        // Points are kept down to 1 below the water: at level 5, those above 4. Without water the
        // level is minus infinity and every point counts.
        for (Vec3 point : collider->mesh()->positions)
            if (point = collider->object()->toWorldPoint(point); point.y > waterLevel - 1) bounds.include(point);
    }
    return bounds;
}

void showFromAfar(Sheet& sheet, const SceneRequest& request, const Ground* ground) {
    Camera& camera = sheet.camera();
    const Bounds bounds = solidBounds(ground, request.waterLevel.value_or(-kInfinity));
    // The camera stands so far back here that fog would cover the scene. It is turned on again for
    // the views from the ground.
    Environment::current().fog = false;
    camera.fieldOfView = kStudioFieldOfView;
    if (request.fromAbove) {
        // Pitch 90 looks straight down, and yaw 0 keeps +z at the top of the picture.
        sheet.frame(bounds, {0, 90});
        sheet.shoot(format("{}  {:.0f} x {:.0f} m", request.name, bounds.size().x, bounds.size().z));
    }
    for (const Vec2& view : request.aerialViews) {
        // Framed on 0.72 of the scene's size, so 200 m count as 144, which brings the camera
        // closer than fitting the whole box would.
        sheet.frame(Bounds::around(bounds.center(), bounds.size() * 0.72f), view);
        sheet.shoot(request.name);
    }
    Environment::current().fog = true;
}

void showFromEye(Sheet& sheet, const SceneRequest::Eye& eye, const Ground* ground, float waterLevel) {
    Vec3 foot(eye.point.x, 0, eye.point.y);
    // The point is in the ground's own coordinates, so the height is looked up first and the
    // result is then moved into the world. Without a ground the point is taken as a world position
    // at height 0.
    if (ground) foot = ground->object()->toWorldPoint(withY(foot, ground->field->heightAt(eye.point)));
    Camera& camera = sheet.camera();
    camera.fieldOfView = 60;
    camera.nearClip = 0.3f;
    // Nothing needs drawing beyond the distance where the fog is complete.
    camera.farClip = Environment::current().fogEnd;
    // The eye stands on the ground or on the water, whichever is higher: ground at 3, water at 5
    // and an eye height of 2 give 7.
    camera.object()->setPose(withY(foot, std::max(foot.y, waterLevel) + eye.height), euler(eye.pitch, eye.yaw, 0));
    sheet.shoot(format("{},{},{}", eye.point.x, eye.point.y, eye.yaw));
}

}  // namespace

void showInStudio(Sheet& sheet, const StudioRequest& request) {
    Camera& camera = sheet.camera();
    camera.studio = true;
    camera.clear = CameraClear::Color;
    camera.background = Color::hex(0xBCCBD6);
    camera.fieldOfView = kStudioFieldOfView;
    const Ref<Object> sun = Object::create("Sun");
    sun->setAngles({45, 160, 0});
    // No shadows, so that one part of an exhibit does not darken another.
    sun->add<Light>()->shadowStrength = 0;
    for (const std::string& given : request.names) {
        // expand() is called outside the try block, so a name that matches nothing ends the run,
        // while a single exhibit that fails is logged and skipped.
        for (const std::string& name : expand(given)) {
            try {
                showExhibit(sheet, name, request);
            } catch (const ContentError& error) {
                Log::error("{}", error.what());  // The rest of the sheet is still worth seeing.
            }
        }
    }
    sun->destroyNow();
    // Scenes and windows are drawn with the same camera later, and scenes need their sky back.
    camera.studio = false;
    camera.clear = CameraClear::Sky;
}

void showScene(Sheet& sheet, const SceneRequest& request) {
    Scenes::load(request.name);
    // Lets the loaded objects start before the ground is looked for and measured.
    Frame::run(kFrameTime);
    const Ref<Ground> ground = largestGround();
    // The sea has a renderer but no collider, so solidBounds() does not count its 4000 m as part
    // of the scene.
    if (request.waterLevel) addSea(*request.waterLevel, ground ? ground->object()->position() : kZero);
    showFromAfar(sheet, request, ground.get());
    for (const SceneRequest::Eye& eye : request.eyes)
        showFromEye(sheet, eye, ground.get(), request.waterLevel.value_or(-kInfinity));
}

void showWindow(Sheet& sheet, const std::string& name) {
    // Set before anything is built, so that the interface is laid out for the size of the picture.
    Screen::size = sheet.pictureSize();
    Scene& scene = Scenes::active();
    // Roots beyond this number belong to the window, and are destroyed from the back once it has
    // been shot.
    const size_t earlierRoots = scene.roots().size();
    if (SceneFiles::has(name)) {
        SceneFiles::build(name, scene);
    } else {
        const Ref<Object> original = Templates::get(name);
        // A template that brings its own canvas becomes a root; any other is placed under a new
        // UICanvas, as it could not be drawn without one.
        instantiate(original, original->get<Canvas>() ? nullptr : instantiate(Templates::get("UICanvas")).get());
    }
    const auto shoot = [&sheet] {
        // A frame has to run after each change, or the screenshot would show the state before it.
        Frame::run(kFrameTime);
        sheet.add(Window::screenshot());
    };
    // A window that starts closed, or on a canvas that starts hidden, would only show an empty screen as it starts.
    const auto shootOpened = [&shoot](Object& window) {
        window.setActive(true);
        shoot();
        // Closed again, so that it does not cover the next window.
        window.setActive(false);
    };
    const auto canvases = findComponents<Canvas>(true);
    // The starting state gets a picture only if an active canvas has an active child.
    if (std::ranges::any_of(canvases, [](const Ref<Canvas>& canvas) {
            return canvas->object()->isActiveSelf() &&
                   std::ranges::any_of(canvas->object()->childList(),
                                       [](const auto& child) { return child->isActiveSelf(); });
        }))
        shoot();
    for (const auto& canvas : canvases) {
        // A hidden canvas is shown once as a whole, without opening its closed windows one by one.
        if (!canvas->object()->isActiveSelf()) {
            shootOpened(*canvas->object());
            continue;
        }
        for (const Ref<Object>& window : canvas->object()->children())
            if (!window->isActiveSelf()) shootOpened(*window);
    }
    while (scene.roots().size() > earlierRoots) scene.roots().back()->destroyNow();
}

}  // namespace skerry::viewer
