#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class Mesh;
}  // namespace skerry::engine

namespace skerry::game {

struct Addon {
    std::string name;
    Ref<Object> go;  ///< Empty for the entry that means none.

    void showAddon() const;
    void hideAddon() const;

    static void describe(Fields<Addon>& fields);
};

struct AddonCategory {
    std::string name;
    std::vector<Addon> list;  ///< Entry 0 means that nothing is worn.
    int current = 0;

    static void describe(Fields<AddonCategory>& fields);
};

/// Hats, beards, glasses and the like: children of the model, of which one in each category shows.
/// An operation on a category that does not exist does nothing.
class CharacterAddons : public Component {
public:
    static constexpr int kHeadWear = 0;

    std::vector<AddonCategory> cats;
    bool bPlombHack = false;  ///< The face of this model is further forward than the addons were made for.
    /// Moved copies of addon meshes by the mesh they were made from, shared by every character.
    static inline std::map<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>> processedMeshes;

    /// An addon that does not exist gives entry 0.
    void setAddon(int category, int which, Color c);
    /// -1 for a category that does not exist.
    int getCurrentAd(int cat) const;
    std::string getAddonName(int cat, int which) const;
    bool hasAddon(int cat, int which) const;
    /// The local player's stored choices.
    void setupPlayerAddons();
    void clearHelmetAddon();
    void setupRandomAddons();
    bool setupRandomAddonInCategory(int cat);
    void disableAllAddons();
    void disableAddonsFromCategory(int category);
    void destroyAllAddonsObject();

    /// Only an addon that is showing can say yes.
    bool isAddonSupportingColors(int cat, int ad) const;
    static bool canChangeColor(const Object* addon);
    static void tryChangeColor(const Object* addon, Color c);

    /// Swaps in copies of the skinned addon meshes that are moved by `v`. A mesh is moved once for all characters.
    void translateAddons(Vec3 v);
    void translateAddonsCategory(int cat, Vec3 v);

    static void describe(Fields<CharacterAddons>& fields);
    void onCreate() override { disableAllAddons(); }
    void onStart() override;

private:
    int categoryCount() const { return static_cast<int>(cats.size()); }
    bool hasCategory(int cat) const { return cat >= 0 && cat < categoryCount(); }
};

}  // namespace skerry::game
