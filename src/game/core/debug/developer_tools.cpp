#include "game/core/debug/developer_tools.h"

#include "engine/platform/files.h"
#include "engine/render/debug_gui.h"
#include "game/core/util/obj_model.h"

namespace skerry::game {

void Test_SmallArenaOBJLoad::onDebugDraw() {
    DebugPanel panel("OBJ", {0, 0});
    panel.textField("Obj Path:", objPath);
    if (panel.button("Load File")) load();
    panel.sameLine();
    if (panel.button("Destroy File")) unload();
    if (!error.empty()) panel.label(error, Color::red);
}

void Test_SmallArenaOBJLoad::describe(Fields<Test_SmallArenaOBJLoad>& fields) {
    fields.add("objPath", &Test_SmallArenaOBJLoad::objPath)
        .add("posToLoad", &Test_SmallArenaOBJLoad::posToLoad)
        .add("bAddCol", &Test_SmallArenaOBJLoad::bAddCol);
}

void Test_SmallArenaOBJLoad::load() {
    if (!fileExists(objPath)) {
        error = "File doesn't exist.";
        return;
    }
    unload();
    loadedObject = importObjModel(objPath);
    if (!loadedObject) {
        error = "The file holds no model.";
        return;
    }
    loadedObject->setPosition(posToLoad);
    if (bAddCol) {
        for (const auto& shape : loadedObject->childList()) addMeshCollider(*shape);
    }
    loadedObject->setActive(true);
}

void Test_SmallArenaOBJLoad::unload() {
    if (loadedObject) loadedObject->destroy();
    error.clear();
}

}  // namespace skerry::game
