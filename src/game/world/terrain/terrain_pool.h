#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "game/core/system_settings.h"
#include "game/prelude.h"

namespace skerry::game {

/// Brings the picture and the collider into line with edited heights.
void applyHeights(Terrain& terrain);
/// The topmost thing of those layers at a place on the map, looked for from 2000 m high down to `depth` below that.
std::optional<RayHit> castFromTheSky(float x, float z, LayerMask layers, float depth = 4000);

/// One terrain object that cells take turns with.
struct TerrainPoolObject {
    Ref<Object> childTerrainObject;
    std::shared_ptr<TerrainData> terrainData;
    Ref<Terrain> Terrain2;
    bool isFree = true;

    void prepareTerrainData();
};

class TerrainPool {
public:
    static inline std::vector<std::shared_ptr<TerrainPoolObject>> objs;

    /// Still marked free: the taker marks it.
    static std::shared_ptr<TerrainPoolObject> AllocTerrain();
    static void MarkAllPoolPatchesAsFree();
    static void RemoveAll();
};

/// Makes a fixed terrain's grass follow the setting.
class TerrainScript : public Component, public IListener_Settings {
public:
    Ref<Terrain> terr;

    void UpdateTerrain();

    void OnSettingsChanged(std::string_view name) override;
    void onStart() override;
    void onDisable() override { System_Settings::eventHandlers.RemoveHandler(this); }
    static void describe(Fields<TerrainScript>& fields) { fields.add("terr", &TerrainScript::terr); }
};

}  // namespace skerry::game
