/*
 * Draws a small panel with a path field and two buttons that load an OBJ file into the scene or
 * remove it. One model is held at a time, and the last failure is shown in red until the next load
 * or unload clears it.
 */
#include "game/core/debug/developer_tools.h"

#include "engine/platform/files.h"
#include "engine/render/debug_gui.h"
#include "engine/render/renderer.h"
#include "game/core/util/obj_model.h"

namespace skerry::game {

void Test_SmallArenaOBJLoad::onDebugDraw() {
    DebugPanel panel = DebugPanel::bare({0, 0, 320, 104});
    panel.at({0, 0, 256, 32});
    panel.textField("##objPath", objPath);
    panel.at({0, 0, 256, 32});
    panel.label("Obj Path:");
    panel.at({256, 32, 64, 32});
    if (panel.button("Load File")) load();
    panel.at({256, 72, 64, 32});
    if (panel.button("Destroy File")) unload();
    if (!trim(error).empty()) {
        panel.at({0, 64, 320, 32});
        panel.label(error, Color::red);
    }
}

void Test_SmallArenaOBJLoad::describe(Fields<Test_SmallArenaOBJLoad>& fields) {
    fields.add("objPath", &Test_SmallArenaOBJLoad::objPath)
        .add("posToLoad", &Test_SmallArenaOBJLoad::posToLoad)
        .add("bAddCol", &Test_SmallArenaOBJLoad::bAddCol);
}

void Test_SmallArenaOBJLoad::load() {
    // Checked before unloading, so a mistyped path leaves the current model standing.
    if (!fileExists(objPath)) {
        error = "File doesn't exist.";
        return;
    }
    // This also clears the old error, so it has to come before a new one is set below.
    unload();
    loadedObject = importObjModel(objPath);
    // Obvious fault: a file that holds no model leaves nothing to move or give colliders; it says so instead.
    if (!loadedObject) {
        error = "The file holds no model.";
        return;
    }
    loadedObject->setPosition(posToLoad);
    if (bAddCol) {
        for (const Ref<MeshRenderer>& shape : loadedObject->getAllInChildren<MeshRenderer>(true)) {
            addMeshCollider(*shape->object());
        }
    }
    // Activation comes last, once the model is in position and has its colliders.
    loadedObject->setActive(true);
}

void Test_SmallArenaOBJLoad::unload() {
    if (loadedObject) loadedObject->destroy();
    error.clear();
}

}  // namespace skerry::game
