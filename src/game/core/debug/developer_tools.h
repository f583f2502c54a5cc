#pragma once

#include <string>

#include "game/prelude.h"

namespace skerry::game {

/// A panel for trying an OBJ file out in an arena.
class Test_SmallArenaOBJLoad : public Component {
public:
    std::string objPath;
    Vec3 posToLoad{629, 25.2f, 484.9f};
    bool bAddCol = true;

    void onDebugDraw() override;
    static void describe(Fields<Test_SmallArenaOBJLoad>& fields);

private:
    void load();
    void unload();

    std::string error;
    Ref<Object> loadedObject;
};

/// A button's way into the nearly empty scene in which one sees what memory the game has kept.
class BugFinder : public Component {
public:
    void Onclick() { Scenes::load("MemoryTest"); }

    static void describe(Fields<BugFinder>& fields) { fields.operation("Onclick", &BugFinder::Onclick); }
};

}  // namespace skerry::game
